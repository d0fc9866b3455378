/*
 * Builds the order-merging dialog: the top row picks an order number, a customer and a branch, the
 * grid lists open order lines to ship, and the bottom row collects the dispatch note number, date,
 * series and print flag. Leaving the order box looks up its customer, and leaving the customer box
 * reads that customer's conditions into m_cari. "Stokları Getir" builds the line query with
 * IrsaliyeSatirSorgusu and fills the grid from the company or the ERP database, and every
 * selection change reprices the label. "İrsaliye Oluştur" hands the selected rows and the settings
 * to IrsaliyeOlusturma, first to denetle, then after confirmation to olustur, and resets the
 * dialog on success. Typing in either box drops the list, so a note is only built from a list
 * fetched for the entries as they stand.
 */
#include "orders/frmSiparisBirlestirme.h"
#include "orders/SiparisSecimOrtak.h"

#include "common/HataYakalayici.h"
#include "common/grid/GridView.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/Para.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace orders;

namespace {

// Prefix of the total label; grdStokViewSelectionChanged appends the formatted amount to it.
const QString kTutarBasligi = QStringLiteral("Seçilenlerin Tutarı : ");

// Each column is placed at its kIrs enum slot rather than appended, because secilenSatirlar and
// secilenTutarKurus read cells by these positions. Changing a slot here changes what the note
// receives.
GridLayout stokDuzeni()
{
    // Shorthand for one column: ERP field name, caption, width in pixels, visibility and display
    // format, which defaults to none.
    auto k = [](const char *alan, const char *baslik, int genislik, bool gorunur = true, const QString &bicim = {}) {
        return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, gorunur, bicim);
    };
    // Quantities show no decimals and money shows two; the part after ';' is the pattern for
    // negative values.
    const QString miktar = QStringLiteral(",0.;-,0.");
    const QString tutar = QStringLiteral(",0.00;-,0.00");
    const QString tarih = QStringLiteral("dd.MM.yyyy");
    GridLayout d;
    // Sizing to kIrsKolonSayisi first lets every slot be assigned by index below, in any order.
    d.columns.resize(kIrsKolonSayisi);
    d.columns[kIrsBelgeTarihi] = k("STHAR_TARIH", "Belge Tarihi", 85, true, tarih);
    d.columns[kIrsBelgeNo] = k("FISNO", "Belge No", 128);
    d.columns[kIrsKN] = k("STRA_SIPKONT", "KN", 35);
    d.columns[kIrsTeslimTarihi] = k("STHAR_TESTAR", "Teslim Tarihi", 88, true, tarih);
    d.columns[kIrsStokKodu] = k("STOK_KODU", "Stok Kodu", 110);
    d.columns[kIrsStokAdi] = k("STOK_ADI", "Stok Adı", 190);
    d.columns[kIrsMiktar] = k("STHAR_GCMIK", "Miktar", 55, true, miktar);
    d.columns[kIrsTeslimMiktar] = k("TESLIMMIK", "Teslim Miktar", 90, true, miktar);
    d.columns[kIrsKalanMiktar] = k("KALANMIK", "Kalan Miktar", 85, true, miktar);
    d.columns[kIrsStokBakiye] = k("BAKIYE", "Stok Bakiye", 80, true, miktar);
    d.columns[kIrsKesilecekMiktar] = k("KESILECEKMIK", "Kesilecek Miktar", 108, true, miktar);
    d.columns[kIrsBrutFiyat] = k("STHAR_BF", "Brüt Fiyat", 75, true, tutar);
    d.columns[kIrsSira] = k("INCKEYNO", "Sıra", 50);
    d.columns[kIrsTesCariKodu] = k("STHAR_CARIKOD", "Tes.Cari Kodu", 95);
    d.columns[kIrsKosulKodu] = k("KOSULKODU", "Koşul Kodu", 80);
    d.columns[kIrsAciklama] = k("ACIKLAMA", "Açıklama", 90);
    d.columns[kIrsIsk1] = k("STHAR_SATISK1", "İsk 1", 45, true, tutar);
    d.columns[kIrsIsk2] = k("STHAR_SATISK2", "İsk 2", 45, true, tutar);
    // Fills the four slots after kIrsIsk2: for i = 3 the field STRA_SATISK3 goes to kIrsIsk1 + 2,
    // and for i = 6 STRA_SATISK6 goes to kIrsIsk1 + 5. This matches the six-step discount read in
    // secilenSatirlar.
    for (int i = 3; i <= 6; ++i)
        d.columns[kIrsIsk1 + i - 1] = GridColumn::of(QStringLiteral("STRA_SATISK%1").arg(i), QStringLiteral("İsk %1").arg(i),
                                                     45, true, tutar);
    // The hidden columns still carry data: the net price, the warehouse and the balance-operation
    // key go into each note line, and NETTUTAR is what the total label sums.
    d.columns[kIrsNetFiyat] = k("STHAR_NF", "Net Fiyat", 70, false, tutar);
    d.columns[kIrsDepoKodu] = k("DEPO_KODU", "Depo Kodu", 50, false);
    d.columns[kIrsBakiyeIslemKey] = k("INC_KEY_NO", "", 40, false);
    d.columns[kIrsNetTutar] = k("NETTUTAR", "", 70, false, tutar);
    d.columns[kIrsEkAlan1] = k("EKALAN1", "Ek Alan1", 110);
    d.columns[kIrsVadeTarih] = k("VADE_TARIHI", "Vade Tarih", 80, true, tarih);
    d.columns[kIrsVadeGun] = k("STHAR_ODEGUN", "Vade Gün", 50);
    return d;
}

QLabel *etiket(const QString &metin, QWidget *ust)
{
    auto *l = new QLabel(metin, ust);
    return l;
}

// Handlers run from Qt's event loop: an error ends in the program's error report, never in Qt.
template <typename F>
void korunakli(F &&f)
{
    try {
        f();
    } catch (const std::exception &e) {
        // Only std::exception and its subclasses are reported here; any other thrown type passes
        // on to Qt.
        hata::HataBildir(e);
    }
}

// A NULL database value becomes a null QString, whatever type the variant holds, so notes and line
// texts are never filled with a converted placeholder.
QString ayikla(const QVariant &v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(const db::Database &db, const TProgramUser &user,
                                               const TProperties &properties, erp::KernelFactory erp, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
    , m_erp(std::move(erp))
{
    // The object names let code and tests find each widget by name.
    setObjectName(QStringLiteral("frmSiparisBirlestirme"));
    setWindowTitle(QStringLiteral("Sipariş Birleştirme"));
    resize(1100, 600);
    QPalette p = palette();
    p.setColor(QPalette::Window, m_properties.P_FormColor());
    setPalette(p);
    setAutoFillBackground(true);

    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    edtBelgeNo = new QLineEdit(this);
    edtBelgeNo->setObjectName(QStringLiteral("edtBelgeNo"));
    btnSiparisRehber = new QPushButton(QStringLiteral("..."), this);
    btnSiparisRehber->setObjectName(QStringLiteral("btnSiparisRehber"));
    edtCariKodu = new QLineEdit(this);
    edtCariKodu->setObjectName(QStringLiteral("edtCariKodu"));
    btnCariRehber = new QPushButton(QStringLiteral("..."), this);
    btnCariRehber->setObjectName(QStringLiteral("btnCariRehber"));
    cmbSubeKodu = new QComboBox(this);
    cmbSubeKodu->setObjectName(QStringLiteral("cmbSubeKodu"));
    chkSiparisBakiyeIslem = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
    chkSiparisBakiyeIslem->setObjectName(QStringLiteral("chkSiparisBakiyeIslem"));
    btnStokGetir = new QPushButton(QStringLiteral("Stokları Getir"), this);
    btnStokGetir->setObjectName(QStringLiteral("btnStokGetir"));
    for (QPushButton *b : {btnSiparisRehber, btnCariRehber})
        b->setFixedWidth(28);
    ust->addWidget(etiket(QStringLiteral("Sipariş No"), this));
    ust->addWidget(edtBelgeNo);
    ust->addWidget(btnSiparisRehber);
    ust->addSpacing(10);
    ust->addWidget(etiket(QStringLiteral("Cari Kodu"), this));
    ust->addWidget(edtCariKodu);
    ust->addWidget(btnCariRehber);
    ust->addSpacing(10);
    ust->addWidget(etiket(QStringLiteral("Şube Kodu"), this));
    ust->addWidget(cmbSubeKodu);
    ust->addSpacing(10);
    ust->addWidget(chkSiparisBakiyeIslem);
    ust->addStretch();
    ust->addWidget(btnStokGetir);
    duzen->addLayout(ust);

    grdStok = new GridView(this);
    grdStok->setObjectName(QStringLiteral("grdStok"));
    grdStok->setGridLayout(stokDuzeni());
    siparissecim::SecimGridiHazirla(grdStok);
    duzen->addWidget(grdStok, 1);

    auto *alt = new QHBoxLayout;
    edtIrsaliyeNo = new QLineEdit(this);
    edtIrsaliyeNo->setObjectName(QStringLiteral("edtIrsaliyeNo"));
    edtIrsaliyeNo->setMaxLength(15);
    dtIrsTarih = new QDateEdit(this);
    dtIrsTarih->setObjectName(QStringLiteral("dtIrsTarih"));
    dtIrsTarih->setCalendarPopup(true);
    dtIrsTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edtSeriNo = new QLineEdit(this);
    edtSeriNo->setObjectName(QStringLiteral("edtSeriNo"));
    edtSeriNo->setMaxLength(1);
    edtSeriNo->setFixedWidth(30);
    chkBasim = new QCheckBox(QStringLiteral("Basım"), this);
    chkBasim->setObjectName(QStringLiteral("chkBasim"));
    lblSonuc = new QLabel(QStringLiteral("Seçilenlerin Tutarı :"), this);
    lblSonuc->setObjectName(QStringLiteral("lblSonuc"));
    QFont kalin = lblSonuc->font();
    kalin.setBold(true);
    lblSonuc->setFont(kalin);
    btnEvet = new QPushButton(QStringLiteral("İrsaliye Oluştur"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    alt->addWidget(etiket(QStringLiteral("İrsaliye No"), this));
    alt->addWidget(edtIrsaliyeNo);
    alt->addWidget(etiket(QStringLiteral("Tarih"), this));
    alt->addWidget(dtIrsTarih);
    alt->addWidget(edtSeriNo);
    alt->addWidget(chkBasim);
    alt->addStretch();
    alt->addWidget(lblSonuc);
    alt->addSpacing(20);
    alt->addWidget(btnEvet);
    duzen->addLayout(alt);
    // With auto-default off, no button becomes the default one, so Enter in a box reaches
    // keyPressEvent and moves the focus instead of pressing a button.
    for (QPushButton *b : {btnSiparisRehber, btnCariRehber, btnStokGetir, btnEvet})
        b->setAutoDefault(false);

    // FormCreate
    dtIrsTarih->setDate(core::clock().today());
    chkBasim->setChecked(m_properties.IsPrintCheck);
    // If the branch list cannot be read, the error is reported and the dialog still opens, with an
    // empty branch box.
    try {
        cmbSubeKodu->addItems(siparissecim::SubeKodlari(m_db, m_properties.IsCokluSube));
    } catch (const db::DbError &e) {
        hata::HataBildir(e);
    }
    if (cmbSubeKodu->count() > 0)
        cmbSubeKodu->setCurrentIndex(0);
    // The series and the print flag come from the settings and are left alone by sifirla, so they
    // stay the same for every note built in this session.
    edtSeriNo->setText(m_properties.SeriNo);

    // Every button handler runs inside korunakli, so an exception ends in the program's error
    // report and the dialog stays open.
    connect(btnSiparisRehber, &QPushButton::clicked, this, [this] { korunakli([this] { btnSiparisRehberClick(); }); });
    connect(btnCariRehber, &QPushButton::clicked, this, [this] { korunakli([this] { btnCariRehberClick(); }); });
    connect(btnStokGetir, &QPushButton::clicked, this, [this] { korunakli([this] { btnStokGetirClick(); }); });
    connect(btnEvet, &QPushButton::clicked, this, [this] { korunakli([this] { btnEvetClick(); }); });
    // textEdited fires only on user typing, not on setText. That is why the lookup handlers call
    // edtCariKoduEditing themselves after they write a box.
    connect(edtBelgeNo, &QLineEdit::textEdited, this, [this] { edtCariKoduEditing(); });
    connect(edtCariKodu, &QLineEdit::textEdited, this, [this] { edtCariKoduEditing(); });
    // Focus leaving either box is caught in eventFilter and acts as that box's exit handler.
    edtBelgeNo->installEventFilter(this);
    edtCariKodu->installEventFilter(this);
    // The amount label is recomputed both when the selection changes and when the grid gets a new
    // or empty result set.
    connect(grdStok->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { grdStokViewSelectionChanged(); });
    connect(grdStok->gridModel(), &QAbstractItemModel::modelReset, this, [this] { grdStokViewSelectionChanged(); });

    // By default each lookup opens a TRehber list on the company database; tests may replace the
    // function.
    rehber = [this](TRehberListType tur) { return TRehber::RehberCreate(m_db, tur, false, {}, this); };
}

TfrmSiparisBirlestirme::~TfrmSiparisBirlestirme() = default;

bool TfrmSiparisBirlestirme::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed, never consumed: after the exit handler runs, the base filter
    // still receives it.
    if (event->type() == QEvent::FocusOut) {
        korunakli([&] {
            if (watched == edtBelgeNo)
                edtBelgeNoExit();
            else if (watched == edtCariKodu)
                edtCariKoduExit();
        });
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmSiparisBirlestirme::keyPressEvent(QKeyEvent *event)
{
    // Enter moves on, as in the boxes of the ERP's own screens; a focused button still presses.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !qobject_cast<QPushButton *>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

db::Database TfrmSiparisBirlestirme::erpDb() const
{
    // A copy of the company connection serves whenever no ERP opener is installed.
    return erpVeritabani ? erpVeritabani() : m_db;
}

const db::ResultSet &TfrmSiparisBirlestirme::qryMusteriSiparis() const
{
    return grdStok->gridModel()->resultSet();
}

// An empty result (no lookup installed, or the user cancelled) leaves the box and the list
// untouched. Otherwise the list is dropped before the customer of the chosen order is looked up.
void TfrmSiparisBirlestirme::btnSiparisRehberClick()
{
    const QString secilen = rehber ? rehber(rbMusteriSiparis) : QString();
    if (!secilen.isEmpty()) {
        edtBelgeNo->setText(secilen);
        edtCariKoduEditing();
        edtBelgeNoExit();
    }
}

void TfrmSiparisBirlestirme::btnCariRehberClick()
{
    const QString secilen = rehber ? rehber(rbCari) : QString();
    if (!secilen.isEmpty()) {
        edtCariKodu->setText(secilen);
        edtCariKoduEditing();
        edtCariKoduExit();
    }
}

// Silent when the number is blank or the ERP cannot be reached. An order without a customer
// returns the focus to the order box. Otherwise the customer is written, their conditions read,
// and the focus moves to the customer box. setText here emits no textEdited, so a list that is
// still open stays.
void TfrmSiparisBirlestirme::edtBelgeNoExit()
{
    if (edtBelgeNo->text().trimmed().isEmpty())
        return;
    const db::Database erp = erpDb();
    if (!erp.isOpen())
        return;
    const QString cari = SiparisCarisi(erp, edtBelgeNo->text().trimmed());
    if (cari.isEmpty()) {
        edtBelgeNo->setFocus();
        return;
    }
    edtCariKodu->setText(cari);
    edtCariKoduExit();
    edtCariKodu->setFocus();
}

bool TfrmSiparisBirlestirme::edtCariKoduExit()
{
    // Cleared first so that a blank or unknown customer never leaves the previous customer's
    // conditions behind.
    m_cari.reset();
    const QString cari = edtCariKodu->text().trimmed();
    if (cari.isEmpty())
        return false;
    m_cari = CariKosuluOku(m_db, cari);
    if (!m_cari) {
        edtCariKodu->setFocus();
        return false;
    }
    return true;
}

void TfrmSiparisBirlestirme::edtCariKoduEditing()
{
    listeyiKapat();
}

void TfrmSiparisBirlestirme::listeyiKapat()
{
    // The flag goes first, so secilenSatirlar and secilenTutarKurus see a closed list while the
    // empty result set resets the grid and, through modelReset, the label.
    m_listeAcik = false;
    grdStok->setResultSet(db::ResultSet());
}

void TfrmSiparisBirlestirme::btnStokGetirClick()
{
    // The old list is dropped before anything is checked, so a refused or failed query never
    // leaves stale lines on screen.
    listeyiKapat();
    ListeGirdisi g;
    g.belgeNo = edtBelgeNo->text().trimmed();
    g.cariKodu = edtCariKodu->text().trimmed();
    g.subeKodu = cmbSubeKodu->currentText();
    g.bakiyeIslem = chkSiparisBakiyeIslem->isChecked();
    const auto sorgu = IrsaliyeSatirSorgusu(g);
    // No query means the entries do not describe a list; the customer box takes the focus.
    if (!sorgu) {
        edtCariKodu->setFocus();
        return;
    }
    // The query says whether the lines live in the company database (balance operations) or in the
    // ERP; the same choice is kept in m_listeSirkette for btnEvetClick.
    const db::Database db = sorgu->sirketVeritabani ? m_db : erpDb();
    if (!db.isOpen())
        return;
    grdStok->setResultSet(db.query(sorgu->metin, sorgu->params, 60));
    m_listeAcik = true;
    m_listeSirkette = sorgu->sirketVeritabani;
}

std::vector<IrsaliyeSatiri> TfrmSiparisBirlestirme::secilenSatirlar() const
{
    std::vector<IrsaliyeSatiri> satirlar;
    if (!m_listeAcik)
        return satirlar;
    const GridModel *m = grdStok->gridModel();
    QList<int> secili;
    // Rows are sorted by grid position, so the note lists lines in grid order, not in the order
    // they were clicked.
    for (const QModelIndex &i : grdStok->selectionModel()->selectedRows())
        secili << i.row();
    std::sort(secili.begin(), secili.end());
    // deger takes the raw value for numbers, dates and keys, and metin takes the displayed text
    // for order number and stock code.
    auto deger = [m](int r, int k) { return m->index(r, k).data(Qt::EditRole); };
    auto metin = [m](int r, int k) { return m->index(r, k).data(Qt::DisplayRole).toString(); };
    for (int r : secili) {
        IrsaliyeSatiri s;
        s.siparisNo = metin(r, kIrsBelgeNo);
        s.siparisKontrol = deger(r, kIrsKN).toInt();
        s.stokKodu = metin(r, kIrsStokKodu);
        s.kalan = deger(r, kIrsKalanMiktar).toDouble();
        s.bakiye = deger(r, kIrsStokBakiye).toDouble();
        s.kesilecek = deger(r, kIrsKesilecekMiktar).toDouble();
        s.brutFiyat = deger(r, kIrsBrutFiyat).toDouble();
        s.sira = deger(r, kIrsSira).toLongLong();
        s.aciklama = ayikla(deger(r, kIrsAciklama));
        for (int i = 0; i < 6; ++i)
            s.iskonto[size_t(i)] = deger(r, kIrsIsk1 + i).toDouble();
        s.netFiyat = deger(r, kIrsNetFiyat).toDouble();
        s.depo = deger(r, kIrsDepoKodu).toInt();
        s.bakiyeIslemKey = deger(r, kIrsBakiyeIslemKey);
        s.satirNotu = ayikla(deger(r, kIrsEkAlan1));
        s.vade = deger(r, kIrsVadeTarih).toDate();
        s.odemeGun = deger(r, kIrsVadeGun).toInt();
        // The VAT rate is no grid column; the ERP's order line carries it.
        s.kdv = m->resultSet().toDouble(m->sourceRow(r), QStringLiteral("STHAR_KDV"));
        satirlar.push_back(s);
    }
    return satirlar;
}

std::int64_t TfrmSiparisBirlestirme::secilenTutarKurus() const
{
    std::vector<std::int64_t> tutarlar;
    // With the list closed the vector stays empty and the amount handed to SecilenTutarKurus has
    // no rows.
    if (m_listeAcik) {
        const GridModel *m = grdStok->gridModel();
        for (const QModelIndex &i : grdStok->selectionModel()->selectedRows())
            tutarlar.push_back(para::kurus(m->index(i.row(), kIrsNetTutar).data(Qt::EditRole).toDouble()));
    }
    return SecilenTutarKurus(tutarlar);
}

void TfrmSiparisBirlestirme::grdStokViewSelectionChanged()
{
    lblSonuc->setText(kTutarBasligi + para::tutarYaz(secilenTutarKurus()));
}

// Clears the entries and the list for the next note; branch, series and print flag are kept.
void TfrmSiparisBirlestirme::sifirla()
{
    edtBelgeNo->clear();
    edtCariKodu->clear();
    edtIrsaliyeNo->clear();
    dtIrsTarih->setDate(core::clock().today());
    listeyiKapat();
    m_cari.reset();
    edtCariKodu->setFocus();
}

void TfrmSiparisBirlestirme::btnEvetClick()
{
    IrsaliyeAyarlari ayarlar;
    ayarlar.seriOtomatik = m_properties.SeriOtomatik;
    ayarlar.projeAktif = m_properties.ProjeAktif;
    ayarlar.projeKodu = m_properties.ProjeKodu;
    ayarlar.ozelBasim = m_properties.IrsaliyeOzelBasim;
    ayarlar.erpGirisi.company = m_properties.AktarimSirketi;
    ayarlar.erpGirisi.databaseUser = m_properties.NetsisVeritabaniKullanici();
    ayarlar.erpGirisi.databasePassword = m_properties.NetsisVeritabaniSifre();
    ayarlar.erpGirisi.user = m_user.TicarisetUser;
    ayarlar.erpGirisi.password = m_user.TicarisetPassword;

    IrsaliyeGirdisi g;
    g.listeAcik = m_listeAcik;
    // A closed list reports zero rows and no database, letting denetle refuse it as an empty list.
    g.listeSatirSayisi = m_listeAcik ? grdStok->gridModel()->rowCount() : 0;
    if (m_listeAcik)
        g.listeDb = m_listeSirkette ? m_db : erpDb();
    // The list came from the company database exactly when it holds balance operations.
    g.bakiyeIslem = m_listeSirkette;
    g.cariKodu = edtCariKodu->text().trimmed();
    g.irsaliyeNo = edtIrsaliyeNo->text();
    g.seri = edtSeriNo->text();
    g.tarih = dtIrsTarih->date();
    g.sube = cmbSubeKodu->currentText().toInt();
    g.basim = chkBasim->isChecked();
    g.kapatanKullanici = m_user.PlasiyerKodu;
    // The selection is read now, at the moment of the click.
    g.secilenler = secilenSatirlar();

    IrsaliyeOlusturma irsaliye(m_db, ayarlar, m_erp);
    irsaliye.kayitSonrasi = kayitSonrasi;
    // The control-sheet step is only wired when a printer hook is set, and it asks for the ERP
    // database at print time.
    if (kontrolFisiBas) {
        irsaliye.kontrolFisi = [this](const QString &no, const QString &cari) {
            kontrolFisiBas(erpDb(), no, cari, m_user.KullaniciKodu);
        };
    }

    // Checked before any question is asked: the first three refusals only move the focus to the
    // box to fill, and the rest show denetle's message.
    IrsaliyeSonucu kontrol = irsaliye.denetle(g);
    switch (kontrol.durum) {
    case IrsaliyeDurumu::Hazir:
        break;
    case IrsaliyeDurumu::ListeBos:
        edtBelgeNo->setFocus();
        return;
    case IrsaliyeDurumu::CariBos:
        edtCariKodu->setFocus();
        return;
    case IrsaliyeDurumu::NumaraEksik:
        edtIrsaliyeNo->setFocus();
        return;
    default:
        UyariGoster(kontrol.mesaj, Dikkat);
        return;
    }
    // The customer as the box holds it now, not as it was when the box was last left.
    if (!edtCariKoduExit())
        return;
    // Safe to dereference: edtCariKoduExit returned true, so m_cari holds the customer's
    // conditions.
    g.cari = *m_cari;
    if (!SorguGoster(QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz")))
        return;

    // A failure carrying a note number writes it back into the note-number box before it is
    // reported.
    IrsaliyeSonucu sonuc;
    try {
        sonuc = irsaliye.olustur(g);
    } catch (const IrsaliyeHatasi &e) {
        edtIrsaliyeNo->setText(e.irsaliyeNo());
        hata::HataBildir(e);
        // A retry works on what the ERP shows now, never on the list the failed note was built from.
        if (!edtCariKodu->text().trimmed().isEmpty() || !edtBelgeNo->text().trimmed().isEmpty())
            btnStokGetirClick();
        return;
    }
    // A missing ERP kernel returns without a further message. Any other refusal shows its message
    // and fetches the list again.
    switch (sonuc.durum) {
    case IrsaliyeDurumu::Olusturuldu:
        break;
    case IrsaliyeDurumu::CekirdekYok:
        return;
    default:
        UyariGoster(sonuc.mesaj, Dikkat);
        btnStokGetirClick();
        return;
    }
    // The success message comes first; a print failure gets its own warning, because the note is
    // already stored.
    UyariGoster(sonuc.mesaj, Olumlu);
    if (!sonuc.baskiHatasi.isEmpty())
        UyariGoster(sonuc.baskiHatasi, Dikkat);
    // Reset only after success, so a failed attempt keeps the user's entries for the next try.
    sifirla();
}
