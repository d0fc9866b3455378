/*
 * Runs the frameless "Sipariş Ekle" dialog, which shows one product's prices and warehouse states
 * and writes the customer's basket line from the typed quantity, discount, price, note and special
 * price. SiparisEkle fills the shared TStokBilgi record, asks its questions, and refuses a zero
 * list price before the dialog exists. On the first show FormShow fills the boxes and hides them
 * by the grid mirror, the user rights and the properties. The discount and price boxes recompute
 * each other when left. "Sepete Ekle" runs FormCloseQuery, which checks in a fixed order, may
 * round to a carton, and inserts or updates the line through satiriYaz.
 */
#include "frmSiparisEkle.h"

#include "SepetIslemleri.h"

#include "MiktarKontrol.h"

#include "common/frmResim.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "stock/StokBilgi.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Goes through para::kurus before formatting, so prices from the record are shown in the same
// money format as the edited amounts, with the currency suffix added.
QString tl(double v)
{
    return para::tutarYaz(para::kurus(v)) + QStringLiteral(" TL");
}

// Converts a percentage into the fixed-point discount unit with sepet::kIskontoBasamak digits; a
// value para::birimOlarak cannot convert becomes 0, which means no discount.
std::int64_t iskontoBirimi(double yuzde)
{
    return para::birimOlarak(yuzde, sepet::kIskontoBasamak).value_or(0);
}

// NoFocus keeps these display boxes out of the tab order, so Tab moves only between the boxes the
// user can edit.
QLineEdit *saltOkunur(QWidget *parent, const char *ad)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// The object name is set only when one is given, so only the named labels can be found with
// findChild; unnamed ones are plain captions.
QLabel *etiket(const QString &metin, QWidget *parent, const char *ad = nullptr)
{
    auto *l = new QLabel(metin, parent);
    if (ad)
        l->setObjectName(QLatin1String(ad));
    return l;
}

// Each item's data is its state code, which durumSec looks up with findData. The "3MAL" entry has
// empty text, so only its icon shows.
QComboBox *durumKutusu(QWidget *parent, const char *ad)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(ad));
    // Each entry holds the code stored as item data, the caption, and the icon file name under
    // :/sepet/. A code missing from this table makes durumSec leave the box with no current item.
    const struct { const char *kod; const char *metin; const char *ikon; } durumlar[] = {
        {"1VAR", "Var", "durum_var"},        {"5YOK", "Yok", "durum_yok"},
        {"2KRT", "Kritik", "durum_kritik"},  {"3YOL", "Tedarik Sürecinde", "durum_yolda"},
        {"4SU", "Sipariş İle", "durum_siparis"}, {"3ARA", "Arayınız..", "durum_arayiniz"},
        {"3MAL", "", "durum_malkabul"}};
    for (const auto &d : durumlar)
        c->addItem(QIcon(QStringLiteral(":/sepet/%1.png").arg(QLatin1String(d.ikon))), QString::fromUtf8(d.metin),
                   QLatin1String(d.kod));
    // shown, never chosen: the states come from the product
    c->setFocusPolicy(Qt::NoFocus);
    // Mouse events pass through to the widget below, so the popup never opens; with NoFocus, the
    // box cannot be changed from the keyboard either.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    return c;
}

} // namespace

// Asks the two callbacks by the grid's column design names. A warehouse is shown when either its
// state column or its balance column is visible: StokDurumu1 hidden with Bakiye1 shown still gives
// depo1 = true. The main warehouse has only a caption here, no visibility flag. The lambdas hold
// the callbacks by reference, which is fine because they are used only inside this call.
SiparisEkleGorunum SiparisEkleGorunumu(const std::function<bool(const QString &)> &gorunur,
                                       const std::function<QString(const QString &)> &baslik)
{
    auto g = [&](const char *kolon) { return gorunur(QLatin1String(kolon)); };
    auto b = [&](const char *kolon) { return baslik(QLatin1String(kolon)); };
    SiparisEkleGorunum s;
    s.listeFiyati = g("grdAramaViewListeFiyati");
    s.netFiyat = g("grdAramaViewNetMaliyet");
    s.kdvliNetFiyat = g("grdAramaViewKDVDahilMaliyet");
    s.depo1 = g("grdAramaViewStokDurumu1") || g("grdAramaViewBakiye1");
    s.depo2 = g("grdAramaViewStokDurumu2") || g("grdAramaViewBakiye2");
    s.fabrika = g("grdAramaViewFabrikaStok");
    s.depoBaslik = b("grdAramaViewStokDurumu");
    s.depo1Baslik = b("grdAramaViewStokDurumu1");
    s.depo2Baslik = b("grdAramaViewStokDurumu2");
    s.fabrikaBaslik = b("grdAramaViewFabrikaStok");
    return s;
}

// Builds the whole form. It stores references to the database, user, properties and stock record,
// so all of them must outlive the dialog. Because the window has no frame, the mouse handlers
// below provide dragging. The default picture viewer is installed last, and a test can replace it
// afterwards.
TfrmSiparisEkle::TfrmSiparisEkle(const db::Database &db, const TProgramUser &user,
                                 const TProperties &properties, TStokBilgi &stokBilgi, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
    , m_stok(stokBilgi)
{
    setObjectName(QStringLiteral("frmSiparisEkle"));
    setWindowTitle(QStringLiteral("Sipariş Ekle"));
    setMinimumSize(580, 300);

    // The styled frame draws the border the frameless window lacks; the outer layout has zero
    // margins so the frame fills the dialog.
    auto *cerceve = new QFrame(this);
    cerceve->setFrameShape(QFrame::StyledPanel);
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(cerceve);
    auto *ana = new QVBoxLayout(cerceve);

    lblSepet = etiket(QStringLiteral("Sepete Ürün Ekleme"), cerceve, "lblSepet");
    // A font given in pixels has no point size (-1); its real size is what the title grows from.
    QFont baslik = lblSepet->font();
    // A 9-point default font gives a 13-point bold title.
    baslik.setPointSizeF(QFontInfo(baslik).pointSizeF() + 4);
    baslik.setBold(true);
    lblSepet->setFont(baslik);
    lblSepet->setStyleSheet(QStringLiteral("color:#1F3B8C"));
    ana->addWidget(lblSepet);

    auto *izgara = new QGridLayout;
    // satir is the grid row; the last widget of each row takes satir++, so a new row must end the
    // same way or it will overlap the next one.
    int satir = 0;
    lblStokKodu = etiket(QStringLiteral("Stok Kodu  :"), cerceve, "lblStokKodu");
    edtStokKodu = saltOkunur(cerceve, "edtStokKodu");
    izgara->addWidget(lblStokKodu, satir, 0);
    izgara->addWidget(edtStokKodu, satir, 1);
    izgara->addWidget(etiket(QStringLiteral("Min. Sipariş :"), cerceve), satir, 2);
    edtMinSiparis = saltOkunur(cerceve, "edtMinSiparis");
    izgara->addWidget(edtMinSiparis, satir++, 3);
    lblStokAdi = etiket(QString(), cerceve, "lblStokAdi");
    lblStokAdi->setWordWrap(true);
    izgara->addWidget(etiket(QStringLiteral("Stok Adı  :"), cerceve), satir, 0);
    // The product name spans columns 1 to 3 and wraps, so long names break onto more lines instead
    // of widening the dialog.
    izgara->addWidget(lblStokAdi, satir++, 1, 1, 3);

    lblListeFiat = etiket(QStringLiteral("Liste Fiyatı :"), cerceve, "lblListeFiat");
    numListeFiat = saltOkunur(cerceve, "numListeFiat");
    lblNetFiat = etiket(QStringLiteral("Net Fiyat :"), cerceve, "lblNetFiat");
    numNetFiat = saltOkunur(cerceve, "numNetFiat");
    lblKDVliNetFiyat = etiket(QStringLiteral("KDV'li Net Fiyat :"), cerceve, "lblKDVliNetFiyat");
    numKDVliNetFiyat = saltOkunur(cerceve, "numKDVliNetFiyat");
    izgara->addWidget(lblListeFiat, satir, 0);
    izgara->addWidget(numListeFiat, satir, 1);
    izgara->addWidget(lblNetFiat, satir, 2);
    izgara->addWidget(numNetFiat, satir++, 3);
    izgara->addWidget(lblKDVliNetFiyat, satir, 0);
    izgara->addWidget(numKDVliNetFiyat, satir++, 1);

    auto *durumlar = new QHBoxLayout;
    // Takes the member pointers by reference and assigns them, so pnlDepo/cmbDurum,
    // pnlDepo1/cmbDurum1 and pnlDepo2/cmbDurum2 are set after the three calls below. Each column
    // is a caption panel above a state box.
    auto durumSutunu = [&](QLabel *&panel, const char *panelAdi, QComboBox *&kutu, const char *kutuAdi) {
        auto *s = new QVBoxLayout;
        panel = etiket(QString(), cerceve, panelAdi);
        panel->setAlignment(Qt::AlignCenter);
        panel->setStyleSheet(QStringLiteral("background:#DDE4F0; padding:2px"));
        kutu = durumKutusu(cerceve, kutuAdi);
        s->addWidget(panel);
        s->addWidget(kutu);
        durumlar->addLayout(s);
    };
    durumSutunu(pnlDepo, "pnlDepo", cmbDurum, "cmbDurum");
    durumSutunu(pnlDepo1, "pnlDepo1", cmbDurum1, "cmbDurum1");
    durumSutunu(pnlDepo2, "pnlDepo2", cmbDurum2, "cmbDurum2");
    {
        auto *s = new QVBoxLayout;
        pnlFabrika = etiket(QString(), cerceve, "pnlFabrika");
        pnlFabrika->setAlignment(Qt::AlignCenter);
        pnlFabrika->setStyleSheet(QStringLiteral("background:#DDE4F0; padding:2px"));
        cmbDurumFabrika = new QComboBox(cerceve);
        cmbDurumFabrika->setObjectName(QStringLiteral("cmbDurumFabrika"));
        cmbDurumFabrika->addItem(QIcon(QStringLiteral(":/sepet/fabrika.png")), QStringLiteral("Var"), QStringLiteral("1"));
        cmbDurumFabrika->addItem(QStringLiteral("Yok"), QStringLiteral("0"));
        cmbDurumFabrika->setFocusPolicy(Qt::NoFocus);
        cmbDurumFabrika->setAttribute(Qt::WA_TransparentForMouseEvents);
        s->addWidget(pnlFabrika);
        s->addWidget(cmbDurumFabrika);
        durumlar->addLayout(s);
    }
    // The four state columns share one grid row spanning all four grid columns.
    izgara->addLayout(durumlar, satir++, 0, 1, 4);

    izgara->addWidget(etiket(QStringLiteral("Miktar  :"), cerceve), satir, 0);
    numMiktar = new QLineEdit(cerceve);
    numMiktar->setObjectName(QStringLiteral("numMiktar"));
    // The text is still parsed by sepet::MiktarCoz on save; this limit only stops longer input.
    numMiktar->setMaxLength(9);
    izgara->addWidget(numMiktar, satir, 1);
    pnlKoli = etiket(QString(), cerceve, "pnlKoli");
    izgara->addWidget(pnlKoli, satir++, 2, 1, 2);

    lblCepIsk = etiket(QStringLiteral("Cep İskonto  :"), cerceve, "lblCepIsk");
    edtCepIsk = new QLineEdit(cerceve);
    edtCepIsk->setObjectName(QStringLiteral("edtCepIsk"));
    lblFiyat = etiket(QStringLiteral("Fiyat :"), cerceve, "lblFiyat");
    numFiyat = new QLineEdit(cerceve);
    numFiyat->setObjectName(QStringLiteral("numFiyat"));
    izgara->addWidget(lblCepIsk, satir, 0);
    izgara->addWidget(edtCepIsk, satir, 1);
    izgara->addWidget(lblFiyat, satir, 2);
    izgara->addWidget(numFiyat, satir++, 3);

    lblNOT = etiket(QStringLiteral("Not  :"), cerceve, "lblNOT");
    edtNot = new QLineEdit(cerceve);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    edtNot->setMaxLength(35);
    lblOzelFiyat = etiket(QStringLiteral("Özel Fiyat :"), cerceve, "lblOzelFiyat");
    numOzelFiyat = new QLineEdit(cerceve);
    numOzelFiyat->setObjectName(QStringLiteral("numOzelFıyat"));
    izgara->addWidget(lblNOT, satir, 0);
    izgara->addWidget(edtNot, satir, 1);
    izgara->addWidget(lblOzelFiyat, satir, 2);
    izgara->addWidget(numOzelFiyat, satir++, 3);

    lblPuan = etiket(QStringLiteral("Puan :"), cerceve, "lblPuan");
    edtPuan = saltOkunur(cerceve, "edtPuan");
    lblPuanDeger = etiket(QStringLiteral("Puan Degeri :"), cerceve, "lblPuanDeger");
    edtPuanDeger = saltOkunur(cerceve, "edtPuanDeger");
    izgara->addWidget(lblPuan, satir, 0);
    izgara->addWidget(edtPuan, satir, 1);
    izgara->addWidget(lblPuanDeger, satir, 2);
    izgara->addWidget(edtPuanDeger, satir++, 3);
    ana->addLayout(izgara);

    auto *dugmeler = new QHBoxLayout;
    pnlResim = new QPushButton(QIcon(QStringLiteral(":/sepet/resim.png")), QStringLiteral("Resim"), cerceve);
    pnlResim->setObjectName(QStringLiteral("pnlResim"));
    dugmeler->addWidget(pnlResim);
    dugmeler->addStretch();
    btnSepeteEkle = new QPushButton(QStringLiteral("Sepete Ekle"), cerceve);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    // As the default button, it is pressed when Enter is hit in a line edit of the dialog, so
    // Enter saves.
    btnSepeteEkle->setDefault(true);
    btnSepeteEkle->setMinimumWidth(140);
    btnIptal = new QPushButton(QStringLiteral("İptal"), cerceve);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    dugmeler->addWidget(btnSepeteEkle);
    dugmeler->addWidget(btnIptal);
    ana->addLayout(dugmeler);

    connect(btnSepeteEkle, &QPushButton::clicked, this, &TfrmSiparisEkle::btnSepeteEkleClick);
    // Closing with Rejected writes nothing; SiparisEkle then returns false.
    connect(btnIptal, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // editingFinished comes on Return or when the focus leaves, so each box updates the other one
    // as soon as the user moves on.
    connect(edtCepIsk, &QLineEdit::editingFinished, this, &TfrmSiparisEkle::edtCepIskExit);
    connect(numFiyat, &QLineEdit::editingFinished, this, &TfrmSiparisEkle::numFiyatExit);
    // The special price is shown back as it will be stored ("1.250" becomes "1.250,00").
    connect(numOzelFiyat, &QLineEdit::editingFinished, this, [this] {
        // Only a readable, non-empty text is reformatted; an unreadable one stays as typed so that
        // tutarlariOku rejects it on save with its message.
        const para::OkunanSayi fiyat = para::tutarOku(numOzelFiyat->text());
        if (fiyat && !fiyat.bos)
            numOzelFiyat->setText(para::tutarYaz(*fiyat.birim));
    });
    // The click goes through resimGoster, so a replaced viewer is used; an empty function makes
    // the button do nothing.
    connect(pnlResim, &QPushButton::clicked, this, [this] {
        if (resimGoster)
            resimGoster(m_stok.StokKodu, m_stok.StokAdi);
    });
    // The default viewer opens TfrmResim modally with the code and name and blocks until it is
    // closed.
    resimGoster = [this](const QString &kod, const QString &ad) {
        TfrmResim resim(m_db, this);
        resim.setWindowTitle(QStringLiteral("Stok Resim"));
        resim.sStok = kod;
        resim.sIsim = ad;
        resim.exec();
    };
}

// A code that no item carries gives index -1, leaving the box with no current item rather than
// showing a wrong state.
void TfrmSiparisEkle::durumSec(QComboBox *kutu, const QString &deger)
{
    kutu->setCurrentIndex(kutu->findData(deger));
}

// The base class runs first; FormShow guards itself, so showing the dialog again does not reset
// what the user typed.
void TfrmSiparisEkle::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Stores the cursor's offset from the window's top-left corner, so dragging keeps the point that
// was grabbed under the cursor. The frameless window has no title bar to drag.
void TfrmSiparisEkle::mousePressEvent(QMouseEvent *event)
{
    m_surukleme = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TfrmSiparisEkle::mouseMoveEvent(QMouseEvent *event)
{
    // Only a drag with the left button moves the window; the position is the cursor minus the
    // offset stored on press.
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_surukleme);
}

// The order of the steps matters. Step 2 reads the factory box that durumSec has just set. Steps 6
// and 8 read the record after SepetKotrol, so they show it as SepetKotrol leaves it. Step 10 runs
// after step 6 has filled the discount box.
void TfrmSiparisEkle::FormShow()
{
    if (m_gosterildi)
        return;
    // The flag is set before any work is done, so a later show returns at once.
    m_gosterildi = true;

    edtStokKodu->setText(m_stok.StokKodu);
    numListeFiat->setText(tl(m_stok.ListeFiat));
    numNetFiat->setText(tl(m_stok.NetFiat));
    numKDVliNetFiyat->setText(tl(m_stok.KdvliNetFiyat));
    durumSec(cmbDurum, m_stok.StokDurum);
    durumSec(cmbDurum1, m_stok.StokDurum1);
    durumSec(cmbDurum2, m_stok.StokDurum2);
    // FabrikaDurum becomes "1" or "0" to match the item data. Any other number leaves no current
    // item, and step 2 then hides the factory column.
    durumSec(cmbDurumFabrika, QString::number(m_stok.FabrikaDurum));

    // 1. the product grid's visible columns decide what the dialog shows
    lblListeFiat->setVisible(gorunum.listeFiyati);
    numListeFiat->setVisible(gorunum.listeFiyati);
    lblNetFiat->setVisible(gorunum.netFiyat);
    numNetFiat->setVisible(gorunum.netFiyat);
    lblKDVliNetFiyat->setVisible(gorunum.kdvliNetFiyat);
    numKDVliNetFiyat->setVisible(gorunum.kdvliNetFiyat);
    pnlDepo1->setVisible(gorunum.depo1);
    cmbDurum1->setVisible(gorunum.depo1);
    pnlDepo2->setVisible(gorunum.depo2);
    cmbDurum2->setVisible(gorunum.depo2);
    // The main warehouse panel is always visible; only its caption comes from the grid.
    pnlDepo->setText(gorunum.depoBaslik);
    pnlDepo1->setText(gorunum.depo1Baslik);
    pnlDepo2->setText(gorunum.depo2Baslik);

    // 2. factory state
    const bool fabrika = cmbDurumFabrika->currentData().toString() == QLatin1String("1") && gorunum.fabrika;
    pnlFabrika->setText(gorunum.fabrikaBaslik);
    pnlFabrika->setVisible(fabrika);
    cmbDurumFabrika->setVisible(fabrika);

    // 3. points boxes carry no value
    lblPuan->setVisible(m_properties.PuanUygulamasi);
    edtPuan->setVisible(m_properties.PuanUygulamasi);
    lblPuanDeger->setVisible(m_properties.PuanDeger);
    edtPuanDeger->setVisible(m_properties.PuanDeger);

    // 4. line note and special price
    const bool not_ = m_user.isSalesRep() || m_properties.KalemNot;
    lblNOT->setVisible(not_);
    edtNot->setVisible(not_);
    lblOzelFiyat->setVisible(m_user.IsOzelFiyat);
    numOzelFiyat->setVisible(m_user.IsOzelFiyat);

    // 5. the basket line, announced when the product comes from a list
    m_stok.SepetKotrol();

    // 6. boxes from the record
    edtCepIsk->setText(sepet::IskontoYaz(iskontoBirimi(m_stok.CepIsk)));
    lblStokAdi->setText(m_stok.StokAdi);
    edtNot->setText(m_stok.SatirNot);
    numOzelFiyat->setText(para::tutarYaz(para::kurus(m_stok.OzelFiyat)));
    edtMinSiparis->setText(QString::number(m_stok.MinSiparis));
    // The quantity starts at the minimum order when MinSiparisGelsin is set, otherwise at 0; step
    // 8 replaces it for a line already in the basket.
    numMiktar->setText(QString::number(m_properties.MinSiparisGelsin ? m_stok.MinSiparis : 0));
    pnlKoli->setText(QStringLiteral("Koli Adedi: %1").arg(m_stok.KoliAdedi));
    // The carton note is shown only for cartons of more than one piece.
    pnlKoli->setVisible(m_stok.KoliAdedi > 1);
    pnlResim->setVisible(m_stok.Image == 1);

    // 7. out of stock in the main warehouse
    if (m_stok.StokDurum == QLatin1String("5YOK"))
        cmbDurum->setStyleSheet(QStringLiteral("QComboBox{background:#FF0000;color:white}"));

    // 8. a line already in the basket
    if (!m_stok.Yeni) {
        // Titles, button text and a red quantity box mark an update. The stored quantity is
        // rounded to the nearest whole number, so 2.6 shows as 3.
        lblSepet->setText(QStringLiteral("Siparişi Güncelle"));
        btnSepeteEkle->setText(QStringLiteral("Sepeti Güncelle"));
        numMiktar->setStyleSheet(QStringLiteral("QLineEdit, QLineEdit:focus{background:#FF0000;color:white}"));
        numMiktar->setText(QString::number(qlonglong(std::llround(m_stok.SiparisMiktar))));
    }

    // 9. extra discount for sales reps allowed to give one
    const bool iskonto = m_stok.IskontoKisit > 0 && m_user.isSalesRep() && m_user.CepIsk;
    lblCepIsk->setVisible(iskonto);
    edtCepIsk->setVisible(iskonto);
    lblFiyat->setVisible(iskonto);
    numFiyat->setVisible(iskonto);
    lblStokKodu->setText(iskonto ? QStringLiteral("Stok Kodu  : (%1)").arg(m_stok.IskontoKisit)
                                 : QStringLiteral("Stok Kodu  :"));

    // 10. price after the extra discount
    edtCepIskExit();

    // 11.
    numMiktar->setFocus();
    // Selecting the prefilled quantity lets the first keystroke replace it.
    numMiktar->selectAll();
}

// A text the box refuses is left as typed; "Sepete Ekle" names what is wrong with it.
void TfrmSiparisEkle::edtCepIskExit()
{
    // Computes the price from the net price and the discount. It is also called at the end of
    // FormShow, so the price box starts consistent with the record's discount even when it is
    // hidden.
    const para::OkunanSayi iskonto = sepet::IskontoOku(edtCepIsk->text());
    if (!iskonto)
        return;
    // An unreadable discount returns early above, leaving the price box unchanged.
    numFiyat->setText(para::tutarYaz(sepet::IskontoluFiyat(m_stok.NetFiat, *iskonto.birim)));
}

// The inverse of edtCepIskExit: derives the discount from a typed price. An empty or unreadable
// price, or one FiyattanIskonto gives no discount for, leaves both boxes as they are.
void TfrmSiparisEkle::numFiyatExit()
{
    const para::OkunanSayi fiyat = para::tutarOku(numFiyat->text());
    if (!fiyat || fiyat.bos)
        return;
    const auto iskonto = sepet::FiyattanIskonto(m_stok.NetFiat, *fiyat.birim);
    if (!iskonto)
        return;
    // The price is reformatted only once a discount exists for it, so both boxes change together.
    numFiyat->setText(para::tutarYaz(*fiyat.birim));
    edtCepIsk->setText(sepet::IskontoYaz(*iskonto));
}

// Always returns false so that callers can return its result directly. Focus and selection put the
// user on the text to correct.
bool TfrmSiparisEkle::kutuReddet(QLineEdit *kutu, const QString &mesaj)
{
    kutu->setFocus();
    kutu->selectAll();
    UyariGoster(mesaj, Dikkat);
    return false;
}

// isVisibleTo(this) asks whether a box would be shown, which also works before the dialog is
// shown, when the tests drive it without exec(). Hidden boxes leave the caller's record defaults
// in place. The price is handled first because numFiyatExit rewrites the discount box that is read
// next.
bool TfrmSiparisEkle::tutarlariOku(std::int64_t *iskonto, double *ozelFiyat)
{
    // A price typed and not yet left stands for the discount it gives.
    if (numFiyat->isVisibleTo(this) && numFiyat->isModified()) {
        const para::OkunanSayi fiyat = para::tutarOku(numFiyat->text());
        if (!fiyat || fiyat.bos)
            return kutuReddet(numFiyat, fiyat.bos ? QStringLiteral("Lütfen fiyatı giriniz.") : fiyat.hata);
        // Rewrites the discount box from the typed price, so the discount read just below is the
        // one this price gives.
        numFiyatExit();
    }
    if (edtCepIsk->isVisibleTo(this)) {
        const para::OkunanSayi okunan = sepet::IskontoOku(edtCepIsk->text());
        if (!okunan)
            return kutuReddet(edtCepIsk, okunan.hata);
        *iskonto = *okunan.birim;
    }
    if (numOzelFiyat->isVisibleTo(this)) {
        const para::OkunanSayi okunan = para::tutarOku(numOzelFiyat->text());
        if (!okunan)
            return kutuReddet(numOzelFiyat, okunan.hata);
        *ozelFiyat = para::tl(*okunan.birim);
    }
    // Reached only when every shown box was readable.
    return true;
}

// The dialog closes with OK only when every check passed and the line was written; otherwise it
// stays open on the box that needs attention.
void TfrmSiparisEkle::btnSepeteEkleClick()
{
    if (FormCloseQuery())
        done(QDialog::Accepted);
}

// The button is off while the checks run, so a click during one of the question boxes cannot start
// a second write. The local guard turns it back on at every return. The steps run in order:
// quantity, amounts, stock question, minimum multiple, discount limit, carton rounding, write.
bool TfrmSiparisEkle::FormCloseQuery()
{
    btnSepeteEkle->setEnabled(false);
    struct Etkinlestir {
        QPushButton *b;
        ~Etkinlestir() { b->setEnabled(true); }
    } etkinlestir{btnSepeteEkle};

    // 1. the quantity: a clear message for anything but a whole number in range
    QString hata;
    // A result of zero or less is a refusal, with the reason left in hata.
    const int miktar = sepet::MiktarCoz(numMiktar->text(), &hata);
    if (miktar <= 0) {
        numMiktar->setFocus();
        numMiktar->selectAll();
        UyariGoster(hata, Dikkat);
        return false;
    }
    // the amounts typed, read before anything is asked
    std::int64_t iskonto = iskontoBirimi(m_stok.CepIsk);
    // The record's special price goes through para::kurus and back, so it is held at the same
    // precision as one read from the box.
    double ozelFiyat = para::tl(para::kurus(m_stok.OzelFiyat));
    if (!tutarlariOku(&iskonto, &ozelFiyat))
        return false;
    // 2. more than in stock: the user decides
    if (miktar > m_stok.StokMiktar
        && !SorguGoster(QStringLiteral("Elimizde sipariş adedi kadar bulunmamaktadır. Sipariş Eklensin mi?")))
        return false;
    // 3. multiples of the minimum quantity
    if (!sepet::MinimumKatiMi(miktar, m_stok.MinSiparis)) {
        // Unlike step 1, the text is not selected, so the user can change the typed quantity in
        // place.
        numMiktar->setFocus();
        UyariGoster(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), Dikkat);
        return false;
    }
    // 4. discount limit
    if (m_user.CepIskKisit && sepet::IskontoSiniriAsar(iskonto, m_stok.IskontoKisit)) {
        // The limit applies only to users with CepIskKisit set; with a limit of 15, the message
        // names 15.
        UyariGoster(QStringLiteral("En Fazla Yapabileceğiniz iskonto %1 dır.").arg(m_stok.IskontoKisit), Dikkat);
        return false;
    }
    // 5. carton rounding
    int yazilacak = miktar;
    // A positive result is the rounded quantity offered to the user; declining keeps the typed
    // quantity in yazilacak.
    const int koli = sepet::KoliYuvarlama(miktar, m_stok.KoliAdedi, m_stok.MinSiparis);
    if (koli > 0
        && SorguGoster(QStringLiteral("Ürünün Kolisi %1 %2 Koliye tamamlamak istermisiniz..")
                           .arg(m_stok.KoliAdedi)
                           .arg(m_stok.Birim))) {
        // a rounding past the stock asks the stock question again, for the new quantity
        if (koli > m_stok.StokMiktar && miktar <= m_stok.StokMiktar
            && !SorguGoster(QStringLiteral("Elimizde sipariş adedi kadar bulunmamaktadır. Sipariş Eklensin mi?")))
            return false;
        // Reached only when the user accepted the rounding and, when it exceeds the stock,
        // accepted that too.
        yazilacak = koli;
    }
    // 6./7. write the line
    if (!satiriYaz(yazilacak, sepet::IskontoYuzde(iskonto), ozelFiyat))
        return false;
    // Stored only after a successful write, so yazilanMiktar stays 0, or keeps the last write,
    // when a save fails.
    m_yazilanMiktar = yazilacak;
    return true;
}

// The note comes from the box only when it is shown; otherwise the record's note is kept as it is.
// Yeni chooses between inserting a line and updating the one at KayitNumarasi.
bool TfrmSiparisEkle::satiriYaz(int miktar, double iskonto, double ozelFiyat)
{
    const QString satirNot = edtNot->isVisibleTo(this) ? edtNot->text() : m_stok.SatirNot;
    // The quantity is passed as a double and the discount as a percentage, converted from its
    // fixed-point unit by the caller.
    const sepet::SepetSatiri satir{m_stok.StokKodu, double(miktar), iskonto, satirNot, ozelFiyat};
    const bool yazildi = m_stok.Yeni ? sepet::SepetSatiriEkle(m_db, m_user, satir)
                                     : sepet::SepetSatiriGuncelle(m_db, m_user, m_stok.KayitNumarasi, satir);
    if (!yazildi) {
        // The line was ordered, deleted or written elsewhere meanwhile: the dialog stays open on
        // the line as it is now, so the next save inserts or changes the right one.
        UyariGoster(sepet::SatirDegistiMesaji(), Dikkat);
        m_stok.SepetKotrol();
    }
    return yazildi;
}

// Puts the code and the source on the shared record before BilgiGetir reads the product. Each
// refusal returns false before the dialog is built. The pending-order question is asked only with
// SiparisUyarisi, and for the user's customer code.
bool SiparisEkle(SiparisEkleOrtami &ortam, const QString &sStokkodu, const QString &sGonderimYeri)
{
    TStokBilgi &stok = ortam.stokBilgi;
    stok.StokKodu = sStokkodu;
    stok.GonderimYeri = sGonderimYeri;
    if (!stok.BilgiGetir()) {
        UyariGoster(QStringLiteral("Ürün bilgisi bulunamadı: %1").arg(sStokkodu), Dikkat);
        return false;
    }
    // The product's own warning is asked only when it has text; answering No stops here.
    if (!stok.Uyari.isEmpty() && !SorguGoster(stok.Uyari))
        return false;
    if (ortam.properties.SiparisUyarisi) {
        const double bekleyen = stok.SiparisKontrol(ortam.user.CariKodu);
        if (bekleyen > 0
            && !SorguGoster(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede %1 adet bulunmakta. "
                                           "Tekrar sipariş geçmek istiyormusunuz...")
                                .arg(SayiMetni(bekleyen))))
            return false;
    }
    // The zero check uses the list price, whichever price columns the grid shows.
    if (sepet::FiyatSifirMi(stok.ListeFiat)) {
        UyariGoster(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."), Dikkat);
        return false;
    }
    TfrmSiparisEkle dlg(ortam.db, ortam.user, ortam.properties, stok, ortam.parent);
    dlg.gorunum = ortam.gorunum;
    // The dialog lives on the stack, so calistir must finish with it before it returns. Only
    // Accepted counts as a written line.
    const int sonuc = ortam.calistir ? ortam.calistir(dlg) : dlg.exec();
    return sonuc == QDialog::Accepted;
}
