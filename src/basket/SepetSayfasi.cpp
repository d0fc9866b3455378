/*
 * Builds the basket page's widgets and wires them to the handlers in SepetSayfasi_Islemler.cpp,
 * then fills the hand-over callbacks with the real dialogs. The constructor calls arayuzuKur,
 * which builds the quick customer panel and the basket grid and connects buttons, actions and the
 * context menu. The basket grid takes its columns from sepet::SepetGridDuzeni in the order of
 * sepet::SepetKolonAdlari, so the hint provider, the style provider and the click handlers compare
 * view columns with the indices returned by sepet::SepetKolonu. The order buttons run through
 * QActions, so a button follows its action's enabled state.
 */
#include "SepetSayfasi.h"

#include "SepetKolonlari.h"
#include "frmSiparisBilgi.h"
#include "frmSiparisEkle.h"
#include "frmSiparisSorgu.h"

#include "common/frmResim.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridCardView.h"
#include "common/grid/GridView.h"
#include "common/grid/UrunSatirStili.h"
#include "core/OdemeAdresi.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "stock/StokBilgi.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Makes a read-only, right-aligned amount box that never takes focus, so the totals cannot be
// edited or tabbed into; the object name lets code find it by name.
QLineEdit *tutarKutusu(QWidget *parent, const char *ad)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(ad));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Creates a named push button; the object name is the design name used for lookup.
QPushButton *dugme(const QString &metin, QWidget *parent, const char *ad)
{
    auto *b = new QPushButton(metin, parent);
    b->setObjectName(QLatin1String(ad));
    return b;
}

} // namespace

TSepetSayfasi::TSepetSayfasi(const db::Database &db, TProgramUser &user, TProperties &properties,
                             TStokBilgi &stokBilgi, QWidget *parent)
    : QWidget(parent)
    , gonderici(db, user, properties)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
    , m_stok(stokBilgi)
{
    setObjectName(QStringLiteral("SepetSayfasi"));
    // The callbacks below read widgets such as edtNot only when called, but arayuzuKur must still
    // have run before any of them fires.
    arayuzuKur();

    // Opens the quantity dialog for the given stock code with the origin "sepet"; the fields given
    // as {} stay default-initialised.
    miktarDegistir = [this](const QString &stokKodu) {
        SiparisEkleOrtami ortam{m_db, m_user, m_properties, m_stok, {}, this, {}};
        SiparisEkle(ortam, stokKodu, QStringLiteral("sepet"));
    };
    // The picture dialog is modal; exec blocks until it closes, and the page does not reload
    // afterwards.
    resimGoster = [this](const QString &stokKodu, const QString &stokAdi) {
        TfrmResim resim(m_db, this);
        resim.setWindowTitle(QStringLiteral("Stok Resim"));
        resim.sStok = stokKodu;
        resim.sIsim = stokAdi;
        resim.exec();
    };
    // A cancelled dialog gives nullopt, so the sender can stop; an accepted one gives the shipping
    // way and the balance-tracking choice.
    gonderici.siparisBilgi = [this]() -> std::optional<SiparisBilgiSonucu> {
        TfrmSiparisBilgi dlg(m_db, m_user, m_properties, this);
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        return SiparisBilgiSonucu{dlg.sevkSekli(), dlg.bakiyeTakibi()};
    };
    // Shows the missing lines modally and returns the choice made before the dialog closed.
    gonderici.siparisSorgu = [this](const db::ResultSet &eksikler) {
        TfrmSiparisSorgu dlg(eksikler, this);
        dlg.exec();
        return dlg.secim();
    };
    // Without the main window's card-payment page the payment page opens in the desktop's browser.
    gonderici.odemeSayfasiAc = [this](const QString &adres, bool) { OdemeSayfasiniAc(adres, WebAdresKurali(m_properties)); };
    // After an order, the sender reloads the basket through the same path as every other change.
    gonderici.sepetiYenile = [this] { actSepetOpenExecute(); };
    gonderici.siparisNotunuTemizle = [this] { edtNot->clear(); };
}

void TSepetSayfasi::arayuzuKur()
{
    // Quick customer panel on the left; everything else goes into the right column, which gets
    // stretch 1 and so takes the spare width.
    auto *ana = new QHBoxLayout(this);
    ana->setContentsMargins(4, 4, 4, 4);
    hizliCariPaneliKur();
    ana->addWidget(pnlCari);

    auto *sag = new QVBoxLayout;
    auto *ust = new QHBoxLayout;
    rdoSepet = new QGroupBox(this);
    rdoSepet->setObjectName(QStringLiteral("rdoSepet"));
    auto *rl = new QHBoxLayout(rdoSepet);
    rdoKullaniciSepeti = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"), rdoSepet);
    rdoKullaniciSepeti->setObjectName(QStringLiteral("rdoKullaniciSepeti"));
    rdoTumSepet = new QRadioButton(QStringLiteral("Tüm Sepet"), rdoSepet);
    rdoTumSepet->setObjectName(QStringLiteral("rdoTumSepet"));
    // Starts on the whole basket; tumSepet() reads this button, so the first load and every query
    // use the whole basket until the user switches.
    rdoTumSepet->setChecked(true);
    rl->addWidget(rdoKullaniciSepeti);
    rl->addWidget(rdoTumSepet);
    ust->addWidget(rdoSepet);
    chkSepetOnay = new QCheckBox(QStringLiteral("Tümünü Seç"), this);
    chkSepetOnay->setObjectName(QStringLiteral("chkSepetOnay"));
    ust->addWidget(chkSepetOnay);
    ust->addStretch();
    sag->addLayout(ust);

    sepetGridiKur();
    sag->addWidget(grdSepetView, 1);

    auto *alt = new QHBoxLayout;
    grpAltToplamlar = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    grpAltToplamlar->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto *tf = new QFormLayout(grpAltToplamlar);
    numBrutTutar = tutarKutusu(grpAltToplamlar, "numBrutTutar");
    numIskonto = tutarKutusu(grpAltToplamlar, "numIskonto");
    numAraToplam = tutarKutusu(grpAltToplamlar, "numAraToplam");
    numKDV = tutarKutusu(grpAltToplamlar, "numKDV");
    numGenelToplam = tutarKutusu(grpAltToplamlar, "numGenelToplam");
    numSatirIskTutar = tutarKutusu(grpAltToplamlar, "numSatirIskTutar");
    // Hidden, but toplamlariGoster still writes the row-discount total into it.
    numSatirIskTutar->hide();
    QFont kalin = numGenelToplam->font();
    kalin.setBold(true);
    numGenelToplam->setFont(kalin);
    tf->addRow(QStringLiteral("Brüt Tutar"), numBrutTutar);
    tf->addRow(QStringLiteral("İskonto"), numIskonto);
    tf->addRow(QStringLiteral("Ara Toplam"), numAraToplam);
    tf->addRow(QStringLiteral("KDV"), numKDV);
    tf->addRow(QStringLiteral("Genel Toplam"), numGenelToplam);
    alt->addWidget(grpAltToplamlar);

    auto *notlar = new QGroupBox(QStringLiteral("Notlar"), this);
    notlar->setObjectName(QStringLiteral("grpNotlar"));
    auto *nl = new QVBoxLayout(notlar);
    edtNot = new QTextEdit(notlar);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    edtNot->setAcceptRichText(false);
    // Caps the note at 280 characters: an overlong edit, for example a paste of 300, is cut back
    // to the first 280 and the cursor moves to the end. setPlainText emits textChanged again, but
    // the text is then exactly 280 long, so the handler does not loop.
    connect(edtNot, &QTextEdit::textChanged, this, [this] {
        const QString t = edtNot->toPlainText();
        if (t.size() > 280) {
            edtNot->setPlainText(t.left(280));
            edtNot->moveCursor(QTextCursor::End);
        }
    });
    nl->addWidget(edtNot);
    alt->addWidget(notlar, 1);

    rdoSevkiyatYeri = new QGroupBox(QStringLiteral("Sevkiyat Yeri"), this);
    rdoSevkiyatYeri->setObjectName(QStringLiteral("rdoSevkiyatYeri"));
    // The layout has no name; SevkiyatYerleriniGoster reaches it through rdoSevkiyatYeri->layout()
    // to add the radio buttons.
    new QVBoxLayout(rdoSevkiyatYeri);
    grpSevkiyatYeri = new QButtonGroup(this);
    // The shipping-place group is shown only when IsCokluSube is set.
    rdoSevkiyatYeri->setVisible(m_properties.IsCokluSube);
    alt->addWidget(rdoSevkiyatYeri);

    auto *dugmeler = new QVBoxLayout;
    btnHemenGonder = dugme(QStringLiteral("Sipariş Gönder"), this, "btnHemenGonder");
    btnHemenGonder->setMinimumHeight(48);
    btnHemenGonder->setStyleSheet(QStringLiteral("QPushButton{font-weight:bold;background:#2E7D32;color:white}"
                                                 "QPushButton:disabled{background:#9E9E9E}"));
    btnTumSepetiSil = dugme(QStringLiteral("Tüm Sepeti Sil"), this, "btnTumSepetiSil");
    dugmeler->addWidget(btnHemenGonder);
    dugmeler->addWidget(btnTumSepetiSil);
    dugmeler->addStretch();
    alt->addLayout(dugmeler);
    sag->addLayout(alt);
    ana->addLayout(sag, 1);

    actHemenSiparis = new QAction(QStringLiteral("Hemen"), this);
    actHemenSiparis->setObjectName(QStringLiteral("actHemenSiparis"));
    actSepetSil = new QAction(QStringLiteral("Tüm Sepeti Sil"), this);
    actSepetSil->setObjectName(QStringLiteral("actSepetSil"));
    connect(actHemenSiparis, &QAction::triggered, this, &TSepetSayfasi::actHemenSiparisExecute);
    connect(actSepetSil, &QAction::triggered, this, &TSepetSayfasi::actSepetSilExecute);
    // Both the button and the action run one handler; the next connect copies the action's enabled
    // state to the button, so disabling actHemenSiparis during a submission also greys the button.
    connect(btnHemenGonder, &QPushButton::clicked, actHemenSiparis, &QAction::trigger);
    connect(actHemenSiparis, &QAction::changed, this, [this] { btnHemenGonder->setEnabled(actHemenSiparis->isEnabled()); });
    connect(btnTumSepetiSil, &QPushButton::clicked, actSepetSil, &QAction::trigger);
    // Only rdoTumSepet is connected: its toggled signal fires when it is checked and when it is
    // unchecked, so each switch between the two exclusive buttons reloads the basket exactly once.
    connect(rdoTumSepet, &QRadioButton::toggled, this, [this] { rdoSepetClick(); });
    connect(chkSepetOnay, &QCheckBox::clicked, this, &TSepetSayfasi::chkSepetOnayClick);

    ppSepet = new QMenu(this);
    ppSepet->setObjectName(QStringLiteral("ppSepet"));
    SattrSil1 = ppSepet->addAction(QStringLiteral("Satır Sil"), this, &TSepetSayfasi::SattrSil1Click);
    SattrSil1->setObjectName(QStringLiteral("SattrSil1"));
    MiktarDeitir1 = ppSepet->addAction(QStringLiteral("Miktar Değiştir"), this, &TSepetSayfasi::MiktarDeitir1Click);
    MiktarDeitir1->setObjectName(QStringLiteral("MiktarDeitir1"));
    mnItemSepet_Excel = ppSepet->addAction(QStringLiteral("Excel'e Aktar"), this, [this] { SaveToExcel(grdSepetView, this); });
    mnItemSepet_Excel->setObjectName(QStringLiteral("mnItemSepet_Excel"));
    // Excel export is shown only to users whose KullaniciTipi is 2.
    mnItemSepet_Excel->setVisible(m_user.KullaniciTipi == 2);
    mmStokKoduKopyalaSpt = ppSepet->addAction(QStringLiteral("Stok Kodu Kopyala"), this, [this] {
        // the focused cell as shown; a picture column gives its code
        const QModelIndex hucre = grdSepetView->currentIndex();
        if (!hucre.isValid())
            return;
        // When the display text is empty, the cell's edit-role value is copied instead.
        const QString metin = hucre.data(Qt::DisplayRole).toString();
        QApplication::clipboard()->setText(metin.isEmpty() ? hucre.data(Qt::EditRole).toString() : metin);
    });
    mmStokKoduKopyalaSpt->setObjectName(QStringLiteral("mmStokKoduKopyalaSpt"));
    mmSeciliurunleriFarkliCariyeaktar = ppSepet->addAction(QStringLiteral("Seçili Ürünleri Farklı Cariye aktar"), this, [this] {
        // Does nothing on an empty basket or when the window has not set cariDegistir; otherwise
        // it reloads after the move.
        if (m_sonuc.satirlar.isEmpty() || !cariDegistir)
            return;
        cariDegistir();
        actSepetOpenExecute();
    });
    mmSeciliurunleriFarkliCariyeaktar->setObjectName(QStringLiteral("mmSeciliurunleriFarkliCariyeaktar"));
    // This menu entry, like the quick customer panel, is only for sales reps.
    mmSeciliurunleriFarkliCariyeaktar->setVisible(m_user.isSalesRep());
}

void TSepetSayfasi::sepetGridiKur()
{
    grdSepetView = new GridView(this);
    grdSepetView->setObjectName(QStringLiteral("grdSepetView"));
    // The layout's columns are in the same order as SepetKolonAdlari, which is why the column
    // indices from SepetKolonu match view columns here and in the handlers.
    grdSepetView->setGridLayout(sepet::SepetGridDuzeni(m_user));
    grdSepetView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdSepetView, &QWidget::customContextMenuRequested, this, &TSepetSayfasi::baglamMenusu);
    GridModel *model = grdSepetView->gridModel();
    model->setHintProvider([this](const db::ResultSet &rs, int row, int column) { return hucreIpucu(rs, row, column); });
    // Resolved once, when the grid is built; an unknown name gives -1, which matches no column.
    const int bakiyeler[] = {sepet::SepetKolonu(QStringLiteral("Grdv_Spt_Bakiye")), sepet::SepetKolonu(QStringLiteral("Grdv_Spt_Bakiye1")),
                             sepet::SepetKolonu(QStringLiteral("Grdv_Spt_Bakiye2")), sepet::SepetKolonu(QStringLiteral("Grdv_Spt_Bakiye3"))};
    // Each balance column gets the balance style; any other cell of a row whose KAMPANYA is above
    // zero gets the campaign background with black text. Returning false keeps the default style.
    // For example, a row with KAMPANYA 5 is coloured in every column except the four balance
    // columns.
    model->setStyleProvider([this, bakiyeler, model](const db::ResultSet &rs, int row, int column, GridModel::CellStyle &style) {
        for (int b : bakiyeler) {
            if (b == column) {
                // BakiyeStili reads the result set, so the view column is first mapped to its
                // source column.
                style = urunstili::BakiyeStili(rs, row, model->sourceColumn(column));
                return true;
            }
        }
        // A result set without a KAMPANYA column gives -1, and campaign colouring is skipped.
        const int kampanya = rs.columnIndex(QStringLiteral("KAMPANYA"));
        if (kampanya >= 0 && rs.toDouble(row, kampanya) > 0) {
            style.background = m_properties.P_GridKmpColor();
            style.foreground = QColor(Qt::black);
            return true;
        }
        return false;
    });
    connect(grdSepetView, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // The handler indexes m_sonuc.satirlar, so the view row is first mapped to the source row;
        // the column stays a view column, as SepetKolonu gives.
        grdSepetViewCellDblClick(grdSepetView->gridModel()->sourceRow(index.row()), index.column());
    });
    connect(grdSepetView, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        // A single click on the tick column flips the tick. grdSepetViewCellDblClick ignores this
        // column, so a double click, which also delivers this click, flips the tick only once.
        if (index.column() == sepet::SepetKolonu(QStringLiteral("grdv_spt_onay")))
            OnayDegistir(grdSepetView->gridModel()->sourceRow(index.row()));
    });
}

bool TSepetSayfasi::kolonGorunurlugunuAyarla(const QString &ad, bool gorunur)
{
    // An unknown design name changes nothing and returns false, so the caller can tell that the
    // name is not a basket column.
    const int kolon = sepet::SepetKolonu(ad);
    if (kolon < 0)
        return false;
    grdSepetView->gridModel()->setColumnVisible(kolon, gorunur);
    return true;
}

bool TSepetSayfasi::kolonBasligiVer(const QString &ad, const QString &baslik)
{
    const int kolon = sepet::SepetKolonu(ad);
    if (kolon < 0)
        return false;
    grdSepetView->gridModel()->setColumnCaption(kolon, baslik);
    return true;
}

void TSepetSayfasi::hizliCariPaneliKur()
{
    // The panel's width is kept between 230 and 300 pixels, so the basket grid gets the rest.
    pnlCari = new QFrame(this);
    pnlCari->setObjectName(QStringLiteral("pnlCari"));
    pnlCari->setMinimumWidth(230);
    pnlCari->setMaximumWidth(300);
    auto *l = new QVBoxLayout(pnlCari);
    auto *d = new QHBoxLayout;
    btnTumCari = dugme(QStringLiteral("Tümü"), pnlCari, "btnTumCari");
    btnSepetCari = dugme(QStringLiteral("Sepet"), pnlCari, "btnSepetCari");
    btnOnlineCari = dugme(QStringLiteral("Online"), pnlCari, "btnOnlineCari");
    for (QPushButton *b : {btnTumCari, btnSepetCari, btnOnlineCari})
        d->addWidget(b);
    l->addLayout(d);
    auto *a = new QHBoxLayout;
    edtSepetCari = new QLineEdit(pnlCari);
    edtSepetCari->setObjectName(QStringLiteral("edtSepetCari"));
    btnAraCari = dugme(QStringLiteral("Ara"), pnlCari, "btnAraCari");
    a->addWidget(edtSepetCari);
    a->addWidget(btnAraCari);
    l->addLayout(a);
    grdCariler = new GridView(pnlCari);
    grdCariler->setObjectName(QStringLiteral("grdCariler"));
    // grdCariler is never shown; it only carries the model and layout that cvPersons displays, and
    // cvPersonsDblClick reads its result set.
    grdCariler->hide();
    GridLayout duzen;
    auto kolon = [](const char *alan, const char *baslik, const QString &bicim = {}) {
        // Captions are UTF-8 literals such as "Ünvan", hence QString::fromUtf8.
        return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), -1, true, bicim);
    };
    duzen.columns = {kolon("CARI_KOD", "Kod"), kolon("CARI_ISIM", "Ünvan"), kolon("KOSUL_KODU", "Koşul"),
                     kolon("BAKIYE", "Bakiye", QStringLiteral(",0.00;-,0.00")),
                     kolon("GECIKME", "Gecikme", QStringLiteral(",0.00;-,0.00"))};
    grdCariler->setGridLayout(duzen);
    cvPersons = new GridCardView(grdCariler, pnlCari);
    cvPersons->setObjectName(QStringLiteral("cvPersons"));
    l->addWidget(cvPersons, 1);
    // Shown only to sales reps when SepetRehber_HizliCari is on; HizliCariListele checks that
    // setting again before it queries.
    pnlCari->setVisible(m_user.isSalesRep() && m_properties.SepetRehber_HizliCari);

    connect(btnTumCari, &QPushButton::clicked, this, &TSepetSayfasi::btnTumCariClick);
    connect(btnSepetCari, &QPushButton::clicked, this, &TSepetSayfasi::btnSepetCariClick);
    connect(btnOnlineCari, &QPushButton::clicked, this, &TSepetSayfasi::btnOnlineCariClick);
    connect(btnAraCari, &QPushButton::clicked, this, &TSepetSayfasi::btnAraCariClick);
    // Enter in the search box runs the same handler as the Ara button, including its check for
    // empty text.
    connect(edtSepetCari, &QLineEdit::returnPressed, this, &TSepetSayfasi::btnAraCariClick);
    connect(cvPersons, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // Maps the card's row through grdCariler's model, because cvPersonsDblClick indexes that
        // model's result set.
        cvPersonsDblClick(grdCariler->gridModel()->sourceRow(index.row()));
    });
}

void TSepetSayfasi::baglamMenusu(const QPoint &pos)
{
    // The position arrives in viewport coordinates, so it is mapped from the viewport, not from
    // the grid widget, before the menu pops up.
    ppSepet->popup(grdSepetView->viewport()->mapToGlobal(pos));
}
