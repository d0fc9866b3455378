/*
 * Shows one web order, picked by SiparisNo, for approval: header and account boxes, its lines in a
 * grid with footer sums, the stored totals, and the inputs for transfer to the ERP. On first show
 * FormShow loads the header through ap_SiparisGetir and the lines through ap_SiparisDetayKalem,
 * then the customer's account and the order's margin grade. The actions are a transfer through
 * SiparisAktarimi (denetle, then aktar), an accounting approval and a withdrawal by conditional
 * update, and deleting or editing a line. Both line changes are followed by actAltHesapExecute,
 * which rewrites the header totals, and by kalemleriYenile, which reloads. Every handler runs
 * through guvenli, so errors end in the program's error report.
 */
#include "frmSiparisDetay.h"

#include "frmSepetStokGuncel.h"

#include "common/HataYakalayici.h"
#include "common/grid/GridView.h"
#include "common/grid/TurkishNumberFormat.h"
#include "core/Messages.h"
#include "core/Para.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>

// Shown when a conditional update finds no waiting order to change.
const QString kSiparisDegismisMesaji =
    QStringLiteral("Sipariş bu arada aktarılmış ya da geri çekilmiş; işlem yapılmadı..");

namespace {

// Money with two decimals; the part after ';' is the pattern for negative values.
const QString kPara = QStringLiteral(",0.00;-,0.00");

// Every display box is read-only; a width of zero keeps Qt's default minimum width.
QLineEdit *kutu(QWidget *parent, int genislik = 0)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    if (genislik > 0)
        e->setMinimumWidth(genislik);
    return e;
}

// Money boxes are wider and right-aligned, so their decimals line up.
QLineEdit *paraKutusu(QWidget *parent)
{
    QLineEdit *e = kutu(parent, 110);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return e;
}

GridLayout kalemDuzeni()
{
    GridLayout l;
    // Sorting is off, so the lines keep the order the procedure returns.
    l.sortable = false;
    l.columns = {
        GridColumn::of("SIRA", "Sira", 40),
        GridColumn::of("stok_kodu", "Stok Kodu", 110),
        GridColumn::of("stok_adi", "Ürün Adı", 200),
        GridColumn::of("sp_not", "Not", 80),
        GridColumn::of("marka", "Marka", 90),
        GridColumn::of("URETICI_KODU", "Üretici Kodu", 95),
        GridColumn::of("RAF_KODU", "Raf Kodu", 70),
        GridColumn::of("brutfiyat", "Brüt Fiyatı", 100, true, kPara),
        GridColumn::of("miktar", "Miktar", 60, true, QStringLiteral(",0")),
        GridColumn::of("genel_isk1", "Genel 1 %", 72),
        GridColumn::of("genel_isk2", "Genel 2 %", 72),
        GridColumn::of("genel_isk3", "Genel 3 %", 72),
    };
    // Six line-discount columns, isk1 to isk6, appended after the general discounts.
    for (int i = 1; i <= 6; ++i)
        l.columns << GridColumn::of(QStringLiteral("isk%1").arg(i), QStringLiteral("İsk%1 %").arg(i), 50);
    l.columns << GridColumn::of("netfiyat", "Net Fiyat", 90, true, QStringLiteral(",0.000;-,0.000"))
              << GridColumn::of("nettoplam", "Net Toplam", 110, true, kPara)
              << GridColumn::of("stok_bakiye", "Stok Bakiye", 110);
    // The footer adds up the lines' gross amount, the amount after every discount and its VAT,
    // the three figures the bottom totals are made of, each under the column nearest to it.
    const auto toplam = [&l](const char *kolon, const char *alan, const char *metin = "") {
        // Looks the column up by the field name given in the list above, then sums a different
        // field of each line under it.
        GridColumn *c = l.column(QString::fromLatin1(kolon));
        c->summary = GridColumn::Sum;
        c->summaryField = QString::fromLatin1(alan);
        c->summaryFormat = QStringLiteral("#,##0.00");
        c->summaryText = QString::fromUtf8(metin);
    };
    toplam("brutfiyat", "tutar");
    toplam("nettoplam", "iskonto_yapilmis_tutar");
    toplam("stok_bakiye", "kdv_tutar", "KDV %1");
    return l;
}

QString sevkTipi(const QString &kod)
{
    // N and A get their full names; any other code, including an empty one, is shown unchanged.
    if (kod == QLatin1String("N"))
        return QStringLiteral("NORMAL SEVKİYAT");
    if (kod == QLatin1String("A"))
        return QStringLiteral("ACİL SEVKİYAT");
    return kod;
}

} // namespace

TFrmSiparisDetay::TFrmSiparisDetay(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                                   erp::KernelFactory erp, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
    , m_erp(std::move(erp))
{
    // Opens maximized. The layout is built before the reply box is cleared, because the box only
    // exists after arayuzuKur.
    setWindowTitle(QStringLiteral("Sipariş Detay"));
    setWindowState(windowState() | Qt::WindowMaximized);
    arayuzuKur();
    edtCevap->clear();
}

void TFrmSiparisDetay::arayuzuKur()
{
    auto *ana = new QVBoxLayout(this);

    // --- top: header and finance --------------------------------------------------------------
    auto *ust = new QHBoxLayout;
    auto *grpBilgi = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
    auto *bilgi = new QGridLayout(grpBilgi);
    edtSipNo = kutu(grpBilgi);
    edtCariKodu = kutu(grpBilgi);
    edtCariIsim = kutu(grpBilgi, 260);
    edtTarih = kutu(grpBilgi);
    edtPlasiyermi = kutu(grpBilgi);
    edtPlasiyer = kutu(grpBilgi);
    edtSevkTipi = kutu(grpBilgi);
    edtSevk = kutu(grpBilgi);
    edtSube = kutu(grpBilgi);
    edtDepo = kutu(grpBilgi);
    mmNot = new QTextEdit(grpBilgi);
    mmNot->setReadOnly(true);
    mmNot->setMaximumHeight(70);
    // Puts the label in column c and the box in column c + 1, so the header uses column pairs 0–1
    // and 2–3, with the note spanning rows 1 to 4 in column 4.
    const auto satir = [&](int r, int c, const QString &etiket, QWidget *w) {
        bilgi->addWidget(new QLabel(etiket, grpBilgi), r, c);
        bilgi->addWidget(w, r, c + 1);
    };
    satir(0, 0, QStringLiteral("Sipariş No"), edtSipNo);
    satir(1, 0, QStringLiteral("Cari Kodu"), edtCariKodu);
    satir(2, 0, QStringLiteral("Cari İsim"), edtCariIsim);
    satir(3, 0, QStringLiteral("Tarih"), edtTarih);
    satir(0, 2, QStringLiteral("Plasiyer"), edtPlasiyermi);
    satir(1, 2, QStringLiteral("Plasiyer Kodu"), edtPlasiyer);
    satir(2, 2, QStringLiteral("Sevkiyat Tipi"), edtSevkTipi);
    satir(3, 2, QStringLiteral("Sevk"), edtSevk);
    auto *subeDepo = new QHBoxLayout;
    subeDepo->addWidget(edtSube);
    subeDepo->addWidget(edtDepo);
    bilgi->addWidget(new QLabel(QStringLiteral("Şube / Depo "), grpBilgi), 4, 2);
    bilgi->addLayout(subeDepo, 4, 3);
    bilgi->addWidget(new QLabel(QStringLiteral("Not:"), grpBilgi), 0, 4);
    bilgi->addWidget(mmNot, 1, 4, 4, 1);
    bilgi->setColumnStretch(4, 1);
    ust->addWidget(grpBilgi, 1);

    grpFinans = new QGroupBox(QStringLiteral("Finans"), this);
    auto *finans = new QFormLayout(grpFinans);
    edtBorc = paraKutusu(grpFinans);
    edtAlacak = paraKutusu(grpFinans);
    edtBakiye = paraKutusu(grpFinans);
    edtPuan = kutu(grpFinans);
    edtPuan->setAlignment(Qt::AlignCenter);
    btnRehber = new QPushButton(QStringLiteral("..."), grpFinans);
    btnRehber->setToolTip(QStringLiteral("Borç Yaşlandırma Listesi"));
    btnRehber->setFixedWidth(30);
    finans->addRow(QStringLiteral("Borç"), edtBorc);
    finans->addRow(QStringLiteral("Alacak"), edtAlacak);
    finans->addRow(QStringLiteral("Bakiye"), edtBakiye);
    auto *puan = new QHBoxLayout;
    puan->addWidget(edtPuan);
    puan->addWidget(btnRehber);
    finans->addRow(QStringLiteral("PUAN"), puan);
    ust->addWidget(grpFinans);
    ana->addLayout(ust);

    // --- the lines ----------------------------------------------------------------------------
    cxGrid1DBTableView1 = new GridView(this);
    cxGrid1DBTableView1->setGridLayout(kalemDuzeni());
    cxGrid1DBTableView1->setColors(GridColors::fromProperties(m_properties));
    // Returning false leaves a line in the default style; only a positive isk4 paints the
    // background.
    cxGrid1DBTableView1->gridModel()->setStyleProvider(
        [](const db::ResultSet &rs, int satir, int, GridModel::CellStyle &stil) {
            // A line with a fourth discount was priced by hand: it stands out for the approver.
            if (rs.toDouble(satir, QStringLiteral("isk4")) <= 0)
                return false;
            stil.background = QColor(0xFF, 0x8A, 0x8A);
            return true;
        });
    ppSatir = new QMenu(this);
    mnSatirSil = ppSatir->addAction(QStringLiteral("Satir Sil"));
    connect(mnSatirSil, &QAction::triggered, this, [this] { guvenli([this] { mnSatirSilClick(); }); });
    cxGrid1DBTableView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested point is in viewport coordinates, so it is mapped from the viewport to find
    // the screen position of the menu.
    connect(cxGrid1DBTableView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { ppSatir->popup(cxGrid1DBTableView1->viewport()->mapToGlobal(p)); });
    connect(cxGrid1DBTableView1, &QAbstractItemView::doubleClicked, this,
            [this] { guvenli([this] { cxGrid1DBTableView1DblClick(); }); });
    ana->addWidget(cxGrid1DBTableView1, 1);

    // --- bottom: totals, actions, ERP and reply -----------------------------------------------
    auto *alt = new QHBoxLayout;
    auto *grpToplam = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    auto *toplam = new QFormLayout(grpToplam);
    edtBrut = paraKutusu(grpToplam);
    edtIskonto = paraKutusu(grpToplam);
    edtAraToplam = paraKutusu(grpToplam);
    edtKdv = paraKutusu(grpToplam);
    edtGenelToplam = paraKutusu(grpToplam);
    toplam->addRow(QStringLiteral("Brüt Tutar"), edtBrut);
    toplam->addRow(QStringLiteral("İskonto"), edtIskonto);
    toplam->addRow(QStringLiteral("Ara Toplam"), edtAraToplam);
    toplam->addRow(QStringLiteral("KDV"), edtKdv);
    toplam->addRow(QStringLiteral("Genel Toplam"), edtGenelToplam);
    alt->addWidget(grpToplam);

    auto *dugmeler = new QVBoxLayout;
    btnMuhasebeOnay = new QPushButton(QStringLiteral("Muhasebe Onay"), this);
    btnSiparisSil = new QPushButton(QStringLiteral("Siparişi Sil"), this);
    // The approval button and the sales-rep picker start hidden; FormShow shows them according to
    // the settings.
    btnMuhasebeOnay->setVisible(false);
    btnMuhasebeOnay->setMinimumWidth(120);
    btnSiparisSil->setMinimumWidth(120);
    dugmeler->addWidget(btnMuhasebeOnay);
    dugmeler->addWidget(btnSiparisSil);
    dugmeler->addStretch();
    alt->addLayout(dugmeler);

    auto *grpNetsis = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"), this);
    auto *netsis = new QFormLayout(grpNetsis);
    edtSiparisNo = new QLineEdit(grpNetsis);
    edtSiparisNo->setMaxLength(15);
    dtSipTarih = new QDateEdit(grpNetsis);
    dtSipTarih->setCalendarPopup(true);
    dtSipTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edtSeriNo = new QLineEdit(grpNetsis);
    edtSeriNo->setMaxLength(1);
    edtSeriNo->setMaximumWidth(30);
    chkBasim = new QCheckBox(QStringLiteral("Basım"), grpNetsis);
    auto *seri = new QHBoxLayout;
    seri->addWidget(edtSeriNo);
    seri->addWidget(chkBasim);
    seri->addStretch();
    lblPlasiyerKodu = new QLabel(QStringLiteral("Plasiyer Kodu"), grpNetsis);
    cmbPlasiyerKodu = new QComboBox(grpNetsis);
    cmbPlasiyerKodu->setMinimumWidth(190);
    netsis->addRow(QStringLiteral("Sipariş No"), edtSiparisNo);
    netsis->addRow(QStringLiteral("Tarih"), dtSipTarih);
    netsis->addRow(QStringLiteral("Seri"), seri);
    netsis->addRow(lblPlasiyerKodu, cmbPlasiyerKodu);
    lblPlasiyerKodu->setVisible(false);
    cmbPlasiyerKodu->setVisible(false);
    alt->addWidget(grpNetsis);

    auto *grpCevap = new QGroupBox(QStringLiteral("Cevap"), this);
    auto *cevap = new QVBoxLayout(grpCevap);
    edtCevap = new QTextEdit(grpCevap);
    edtCevap->setAcceptRichText(false);
    cevap->addWidget(edtCevap);
    // Longer replies do not fit the column they are stored in.
    connect(edtCevap, &QTextEdit::textChanged, this, [this] {
        const QString metin = edtCevap->toPlainText();
        if (metin.size() > 280) {
            edtCevap->setPlainText(metin.left(280));
            edtCevap->moveCursor(QTextCursor::End);
        }
    });
    grpCevap->setMaximumHeight(170);
    alt->addWidget(grpCevap, 1);

    btnNetsisAktarim = new QPushButton(QStringLiteral("Netsis'e Aktar"), this);
    btnNetsisAktarim->setMinimumSize(150, 90);
    QFont f = btnNetsisAktarim->font();
    f.setBold(true);
    // pointSizeF is -1 for a font set in pixels; only a font in points is enlarged, by 30%.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * 1.3);
    btnNetsisAktarim->setFont(f);
    alt->addWidget(btnNetsisAktarim);
    ana->addLayout(alt);

    connect(btnNetsisAktarim, &QPushButton::clicked, this, [this] { guvenli([this] { actTicariExecute(); }); });
    connect(btnMuhasebeOnay, &QPushButton::clicked, this, [this] { guvenli([this] { actMuhasebeOnayExecute(); }); });
    connect(btnSiparisSil, &QPushButton::clicked, this, [this] { guvenli([this] { actSiparisSilExecute(); }); });
    // The ageing report opens only when a hook is installed and a header is loaded, with the
    // order's customer.
    connect(btnRehber, &QPushButton::clicked, this, [this] {
        guvenli([this] {
            if (yaslandirmaRaporu && !m_baslik.isEmpty())
                yaslandirmaRaporu(m_baslik.str(0, QStringLiteral("cari_kodu")));
        });
    });
}

void TFrmSiparisDetay::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The order loads only once, on the first show; later shows, for example after a child dialog
    // closes, keep what is on screen.
    if (!m_yuklendi)
        guvenli([this] { FormShow(); });
}

// A non-std exception is passed on as std::current_exception, so it too reaches the error report.
void TFrmSiparisDetay::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        hata::HataBildir(e);
    } catch (...) {
        hata::HataBildir(std::current_exception());
    }
}

bool TFrmSiparisDetay::FormShow()
{
    // Marked as loaded before anything can fail, so a failed load is not retried on the next show.
    m_yuklendi = true;
    dtSipTarih->setDate(QDate::currentDate());
    chkBasim->setChecked(m_properties.IsPrintCheck);
    edtSeriNo->setText(m_properties.SeriNo);
    try {
        const db::Params no{{QStringLiteral("siparis_no"), SiparisNo}};
        m_baslik = m_db.query(QStringLiteral("exec ap_SiparisGetir :siparis_no"), no);
        m_kalemler = m_db.query(QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no"), no);
        // The grid gets the lines even when FormShow then returns false because either result is
        // empty; in that case the header and account boxes stay empty.
        cxGrid1DBTableView1->setResultSet(m_kalemler);
        if (m_kalemler.isEmpty() || m_baslik.isEmpty())
            return false;
        fSubeKodu = int(m_baslik.toInt(0, QStringLiteral("SUBE_KODU")));
        baslikGoster();
        finansGoster();
    } catch (const std::exception &e) {
        // When the connection loss has already been reported, no second message is shown.
        if (hata::BaglantiKopmasiniBildir(e))
            return false;
        UyariGoster(QStringLiteral("Sipariş Açılamadı : ") + hata::HataMetni(e), Dikkat);
        return false;
    }
    btnSiparisSil->setVisible(true); // no deployment here hides the withdrawal
    btnMuhasebeOnay->setVisible(m_properties.MuhasebeOnay);
    if (m_properties.IsPlasiyerChange) {
        // This query is outside the try block, so a failure here reaches guvenli after the header
        // is already shown.
        const db::ResultSet p = m_db.query(QStringLiteral("EXEC ap_GetPlasiyer"));
        cmbPlasiyerKodu->clear();
        for (int r = 0; r < p.rowCount(); ++r)
            cmbPlasiyerKodu->addItem(p.str(r, QStringLiteral("PLASIYER_KODU")) + QStringLiteral(" - ")
                                         + p.str(r, QStringLiteral("PLASIYER_ACIKLAMA")),
                                     p.str(r, QStringLiteral("PLASIYER_KODU")));
        // When the card's sales rep is not in the list, findData gives -1 and nothing is selected.
        // aktarimGirdisi then reads an empty code.
        const int kart = cmbPlasiyerKodu->findData(m_baslik.str(0, QStringLiteral("kart_plasiyer_kodu")));
        cmbPlasiyerKodu->setCurrentIndex(kart);
        cmbPlasiyerKodu->setVisible(true);
        lblPlasiyerKodu->setVisible(true);
    }
    // The boxes shown above join the layout at once, not only at the next event round.
    layout()->activate();
    return true;
}

void TFrmSiparisDetay::baslikGoster()
{
    // s reads a header field as text; para formats a header number with kPara.
    const auto s = [this](const char *alan) { return m_baslik.str(0, QString::fromLatin1(alan)); };
    const auto para = [this](const char *alan) {
        return TurkishNumberFormat::format(kPara, m_baslik.toDouble(0, QString::fromLatin1(alan)));
    };
    edtSipNo->setText(s("siparis_no"));
    edtCariKodu->setText(s("cari_kodu"));
    edtCariIsim->setText(s("cari_isim"));
    const QDateTime tarih = m_baslik.toDateTime(0, QStringLiteral("tarih"));
    // A value that does not parse as a date and time is shown as its raw text.
    edtTarih->setText(tarih.isValid() ? tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : s("tarih"));
    edtPlasiyermi->setText(s("plasiyermi"));
    edtPlasiyer->setText(s("plasiyer_kodu"));
    mmNot->setText(s("siparis_not"));
    edtSevkTipi->setText(sevkTipi(s("SEVKTIPI")));
    edtSevk->setText(s("SEVKFIRMA"));
    edtSube->setText(s("SUBE_KODU"));
    edtDepo->setText(s("DEPO_KODU"));
    edtBrut->setText(para("brut_toplam"));
    edtIskonto->setText(para("iskonto"));
    edtAraToplam->setText(para("aratoplam"));
    edtKdv->setText(para("kdv"));
    edtGenelToplam->setText(para("genel_toplam"));
}

// Grades the margin percent in 5-point steps: 0 or below is H, up to 5 is G, up to 10 F, and so on
// to B up to 30; above 30 is A. For example, 12 passes 5 and 10 and stops at 15, giving E.
QString TFrmSiparisDetay::PuanNotu(double marj)
{
    if (marj <= 0)
        return QStringLiteral("H");
    const char *notlar = "GFEDCB";
    for (int i = 0; i < 6; ++i)
        if (marj <= 5.0 * (i + 1))
            return QString(QLatin1Char(notlar[i]));
    return QStringLiteral("A");
}

void TFrmSiparisDetay::finansGoster()
{
    // The account the order posts to; a customer without movements owes and has nothing.
    const db::ResultSet b = m_db.query(
        QStringLiteral("SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC "
                       ",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK "
                       " from tblcahar where cari_kod=:cari_kod"),
        {{QStringLiteral("cari_kod"), m_baslik.str(0, QStringLiteral("kayit_carikodu"))}});
    const double borc = b.isEmpty() ? 0 : b.toDouble(0, QStringLiteral("TBORC"));
    const double alacak = b.isEmpty() ? 0 : b.toDouble(0, QStringLiteral("TALACAK"));
    edtBorc->setText(TurkishNumberFormat::format(kPara, borc));
    edtAlacak->setText(TurkishNumberFormat::format(kPara, alacak));
    // The balance is the size of the gap in whole kuruş, without its sign: debt 1500.25 and credit
    // 200.10 give |150025 − 20010| = 130015, shown as 1300.15.
    edtBakiye->setText(TurkishNumberFormat::format(kPara, double(std::llabs(std::llround(borc * 100) - std::llround(alacak * 100))) / 100));
    puanGoster();
}

void TFrmSiparisDetay::puanGoster()
{
    // Net total against purchase cost over the order's lines, joined to the stock card for the
    // first purchase price.
    const db::ResultSet p = m_db.query(
        QStringLiteral("select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam"
                       " from tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no"
                       "   and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu"),
        {{QStringLiteral("siparis_no"), QString::number(SiparisNo)}});
    const double net = p.isEmpty() ? 0 : p.toDouble(0, QStringLiteral("nettoplam"));
    const double alis = p.isEmpty() ? 0 : p.toDouble(0, QStringLiteral("alistoplam"));
    // An order without a net total has no margin: graded as the lowest, never divided by zero.
    edtPuan->setText(PuanNotu(net > 0 ? (net - alis) * 100 / net : 0));
}

// Collects the transfer settings from the program properties and the ERP login from the user.
orders::AktarimAyarlari TFrmSiparisDetay::aktarimAyarlari() const
{
    orders::AktarimAyarlari a;
    a.muhasebeOnay = m_properties.MuhasebeOnay;
    a.seriOtomatik = m_properties.SeriOtomatik;
    a.kdvDahil = m_properties.KdvDahil;
    a.plasiyerDegisir = m_properties.IsPlasiyerChange;
    a.projeAktif = m_properties.ProjeAktif;
    a.projeKodu = m_properties.ProjeKodu;
    a.ekBayrak = false; // the deployment that flags its ERP documents is not this one
    a.erpGirisi.company = m_properties.AktarimSirketi;
    a.erpGirisi.databaseUser = m_properties.NetsisVeritabaniKullanici();
    a.erpGirisi.databasePassword = m_properties.NetsisVeritabaniSifre();
    a.erpGirisi.user = m_user.TicarisetUser;
    a.erpGirisi.password = m_user.TicarisetPassword;
    return a;
}

// Everything the user entered for the transfer. The plasiyer code is the combo's data, not its
// visible text.
orders::AktarimGirdisi TFrmSiparisDetay::aktarimGirdisi() const
{
    orders::AktarimGirdisi g;
    g.siparisNo = SiparisNo;
    g.erpNo = edtSiparisNo->text();
    g.seri = edtSeriNo->text();
    g.belgeTarihi = dtSipTarih->date();
    g.plasiyerKodu = cmbPlasiyerKodu->currentData().toString();
    g.cevap = edtCevap->toPlainText();
    g.basim = chkBasim->isChecked();
    return g;
}

void TFrmSiparisDetay::actTicariExecute()
{
    const orders::SiparisAktarimi aktarim(m_db, m_user.KullaniciKodu, aktarimAyarlari(), m_erp,
                                          [](const QString &metin, int tur) { UyariGoster(metin, tur); });
    const orders::AktarimGirdisi girdi = aktarimGirdisi();
    const orders::AktarimSonucu kontrol = aktarim.denetle(girdi);
    // A missing ERP number only moves the focus; any other refusal shows its message and nothing
    // is asked.
    if (kontrol.durum == orders::AktarimDurumu::NumaraEksik) {
        edtSiparisNo->setFocus();
        return;
    }
    if (kontrol.durum != orders::AktarimDurumu::Hazir) {
        UyariGoster(kontrol.mesaj, Dikkat);
        return;
    }
    if (!SorguGoster(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"))) {
        // Declining the question closes the dialog as rejected, not just the question.
        reject();
        return;
    }
    orders::AktarimSonucu sonuc;
    try {
        sonuc = aktarim.aktar(girdi);
    } catch (const orders::AktarimHatasi &e) {
        // The ERP document may exist already: its number stays in the box for the next attempt.
        if (!e.erpNo().isEmpty())
            edtSiparisNo->setText(e.erpNo());
        hata::HataBildir(e);
        return;
    }
    // Success writes the ERP number back, reports, and after an optional print warning may offer
    // merging into a dispatch note. A transfer done by someone else meanwhile closes the dialog as
    // accepted.
    switch (sonuc.durum) {
    case orders::AktarimDurumu::Aktarildi:
        break;
    case orders::AktarimDurumu::NumaraEksik:
        edtSiparisNo->setFocus();
        return;
    case orders::AktarimDurumu::CekirdekYok:
        return; // the ERP link has shown its own message
    case orders::AktarimDurumu::ZatenAktarilmis:
        UyariGoster(sonuc.mesaj, Dikkat);
        accept();
        return;
    default:
        UyariGoster(sonuc.mesaj, Dikkat);
        return;
    }
    edtSiparisNo->setText(sonuc.erpNo);
    UyariGoster(sonuc.mesaj, Olumlu);
    if (!sonuc.baskiHatasi.isEmpty())
        UyariGoster(sonuc.baskiHatasi, Dikkat);
    // The merge is offered only when dispatch notes are enabled, the user agrees and a merge hook
    // is installed. The dialog closes as accepted in every case.
    if (m_properties.IsIrsaliye
        && SorguGoster(QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?"))
        && siparisBirlestirme)
        siparisBirlestirme(m_baslik.str(0, QStringLiteral("cari_kodu")));
    accept();
}

bool TFrmSiparisDetay::bekleyeniGuncelle(const QString &sql, const QString &kullanici)
{
    // Only an order that still waits is changed: one transferred or withdrawn meanwhile by someone
    // else keeps its state, and the user learns why nothing happened.
    const int degisen = m_db.exec(sql, {{QStringLiteral("onaylayan"), kullanici},
                                        {QStringLiteral("siparis_no"), SiparisNo}});
    if (degisen == 0) {
        UyariGoster(kSiparisDegismisMesaji, Dikkat);
        return false;
    }
    return true;
}

void TFrmSiparisDetay::actMuhasebeOnayExecute()
{
    // Only an order still waiting for accounting approval (muhasebe_onay H) is handled; otherwise
    // the click does nothing.
    if (m_baslik.isEmpty() || m_baslik.str(0, QStringLiteral("muhasebe_onay")) != QLatin1String("H"))
        return;
    // With ageing enabled, the customer's ageing report is shown before the user is asked.
    if (m_properties.Yaslandirma && yaslandirmaRaporu)
        yaslandirmaRaporu(m_baslik.str(0, QStringLiteral("cari_kodu")));
    if (!SorguGoster(QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...")))
        return;
    bekleyeniGuncelle(QStringLiteral("update tb_siparis set muhasebe_onay='E',onaylayan=:onaylayan"
                                     " where siparis_no=:siparis_no and onaylanmis='H' and muhasebe_onay='H'"),
                      m_user.KullaniciKodu);
    // Both actions close the dialog as accepted, whatever bekleyeniGuncelle returns.
    accept();
}

void TFrmSiparisDetay::actSiparisSilExecute()
{
    if (!SorguGoster(QStringLiteral("Sipariş Silinecek Eminmisiniz")))
        return;
    // Withdrawal marks the order S with user and time; its rows are kept.
    bekleyeniGuncelle(QStringLiteral("update tb_siparis set onaylanmis='S',ONAYLAYAN =:onaylayan,ONAY_TARIH =GETDATE()"
                                     " where siparis_no=:siparis_no and onaylanmis='H'"),
                      m_user.KullaniciKodu);
    accept();
}

void TFrmSiparisDetay::actAltHesapExecute()
{
    if (m_baslik.isEmpty())
        return;
    // The general discounts as one factor, bound as a number so that neither the locale's decimal
    // separator nor integer division can change it.
    const double g1 = m_baslik.toDouble(0, QStringLiteral("genel_isk1o"));
    const double g2 = m_baslik.toDouble(0, QStringLiteral("genel_isk2o"));
    const double g3 = m_baslik.toDouble(0, QStringLiteral("genel_isk3o"));
    // For example, general discounts of 10, 5 and 0 give f = 0.9 × 0.95 × 1 = 0.855.
    const double f = (1 - g1 / 100) * (1 - g2 / 100) * (1 - g3 / 100);
    // Each line is priced in kuruş as the order was written: the unit price after the discounts
    // but the line's own (isk5) rounded, that discount on it rounded again, then times the
    // quantity, then VAT. So the header's totals stay the sums of the amounts its lines show.
    const QString birim = QStringLiteral("round(round(brutfiyat*%1*(1-isk1/100.0)*(1-isk2/100.0)*(1-isk3/100.0)"
                                         "*(1-isk4/100.0)*(1-isk6/100.0), 2)*(1-isk5/100.0), 2)");
    // net applies the general factor through the bound :f, and satirNet the line discounts alone;
    // net fills every %1 of the query below.
    const QString net = QStringLiteral("round(%1*miktar, 2)").arg(birim.arg(QStringLiteral("(:f)")));
    const QString satirNet = QStringLiteral("round(%1*miktar, 2)").arg(birim.arg(QStringLiteral("1")));
    // The VAT of each line is its rounded gross-of-VAT amount minus its net, so each line's VAT is
    // rounded on its own before summing.
    const db::ResultSet t = m_db.query(
        QStringLiteral("SELECT sum(round(brutfiyat*miktar, 2)) as Bruttutar,"
                       " sum(%1) as nettutar,"
                       " sum(round(%1*(100+kdv_orani)/100.0, 2) - %1) as kdv,"
                       " sum(%2) as satirnet"
                       " from tb_siparisdetay WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no")
            .arg(net, satirNet),
        {{QStringLiteral("f"), f},
         {QStringLiteral("cari_kodu"), m_baslik.str(0, QStringLiteral("cari_kodu"))},
         {QStringLiteral("siparis_no"), SiparisNo}});
    // Summed in whole kuruş so that the boxes add up exactly.
    const std::int64_t brut = para::kurus(t.toDouble(0, QStringLiteral("Bruttutar")));
    const std::int64_t ara = para::kurus(t.toDouble(0, QStringLiteral("nettutar")));
    const std::int64_t kdv = para::kurus(t.toDouble(0, QStringLiteral("kdv")));
    const double n = t.toDouble(0, QStringLiteral("satirnet"));
    // Each general discount is taken from what the previous ones left: for n = 1000 with 10, 5 and
    // 0, t1 = 100, t2 = 5% of 900 = 45, and t3 = 0.
    const double t1 = para::yuvarla(g1 / 100 * n);
    const double t2 = para::yuvarla(g2 / 100 * (n - t1));
    const double t3 = para::yuvarla(g3 / 100 * (n - t1 - t2));
    // The discount stored is gross minus net, so it holds both the line and the general discounts;
    // the grand total is net plus VAT.
    m_db.exec(QStringLiteral("UPDATE tb_siparis SET brut_toplam = :brut, iskonto = :iskonto, aratoplam = :ara,"
                             " kdv = :kdv, genel_toplam = :genel, genel_isk1t = :t1, genel_isk2t = :t2,"
                             " genel_isk3t = :t3 WHERE siparis_no = :siparis_no"),
              {{QStringLiteral("brut"), para::tl(brut)},
               {QStringLiteral("iskonto"), para::tl(brut - ara)},
               {QStringLiteral("ara"), para::tl(ara)},
               {QStringLiteral("kdv"), para::tl(kdv)},
               {QStringLiteral("genel"), para::tl(ara + kdv)},
               {QStringLiteral("t1"), t1},
               {QStringLiteral("t2"), t2},
               {QStringLiteral("t3"), t3},
               {QStringLiteral("siparis_no"), SiparisNo}});
}

void TFrmSiparisDetay::kalemleriYenile()
{
    // The current row is remembered so that the same position is focused after the reload.
    const int satir = cxGrid1DBTableView1->currentIndex().row();
    const db::Params no{{QStringLiteral("siparis_no"), SiparisNo}};
    m_baslik = m_db.query(QStringLiteral("exec ap_SiparisGetir :siparis_no"), no);
    m_kalemler = m_db.query(QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no"), no);
    cxGrid1DBTableView1->setResultSet(m_kalemler);
    if (!m_baslik.isEmpty())
        baslikGoster();
    const int adet = cxGrid1DBTableView1->model()->rowCount();
    if (adet > 0)
        cxGrid1DBTableView1->setCurrentIndex(cxGrid1DBTableView1->model()->index(std::min(std::max(satir, 0), adet - 1), 0));
}

void TFrmSiparisDetay::mnSatirSilClick()
{
    const QModelIndex odak = cxGrid1DBTableView1->currentIndex();
    if (!odak.isValid() || m_kalemler.isEmpty())
        return;
    // The line key is read through sourceRow from the result set, not from the grid position.
    const qlonglong anahtar = m_kalemler.toInt(cxGrid1DBTableView1->gridModel()->sourceRow(odak.row()),
                                               QStringLiteral("inckeyno"));
    if (SorguGoster(QStringLiteral("Satır silinecek eminmisiniz..."))) {
        try {
            // The line and the totals it leaves behind change together or not at all.
            db::Transaction islem(m_db);
            m_db.exec(QStringLiteral("DELETE FROM tb_siparisdetay where inckeyno=:inckeyno and siparis_no=:siparis_no"),
                      {{QStringLiteral("inckeyno"), anahtar}, {QStringLiteral("siparis_no"), SiparisNo}});
            // The totals are rewritten inside the same transaction as the delete.
            actAltHesapExecute();
            islem.commit();
        } catch (...) {
            // islem has already left scope here, so the reload shows the database after the
            // transaction. The error is then passed on to guvenli.
            kalemleriYenile();
            puanGoster();
            throw;
        }
        kalemleriYenile();
    }
    // The grade is refreshed even when the user declines.
    puanGoster();
}

void TFrmSiparisDetay::cxGrid1DBTableView1DblClick()
{
    const QModelIndex odak = cxGrid1DBTableView1->currentIndex();
    // Editing needs the SiparisDegisim setting and a current line.
    if (!m_properties.SiparisDegisim || !odak.isValid() || m_kalemler.isEmpty())
        return;
    TfrmSepetStokGuncel dialog(m_db, m_properties, m_kalemler, cxGrid1DBTableView1->gridModel()->sourceRow(odak.row()),
                               this);
    // Every saved change in the edit dialog recomputes the header totals.
    dialog.degisiklikSonrasi = [this] { actAltHesapExecute(); };
    // When kalemDuzenleGoster is set, it shows the dialog in place of exec.
    if (kalemDuzenleGoster)
        kalemDuzenleGoster(dialog);
    else
        dialog.exec();
    // Reloaded whether or not anything changed.
    kalemleriYenile();
    puanGoster();
}
