/*
 * Builds the order-balances page: a top panel with two date boxes and their "today" buttons, a
 * fetch button and a hidden operations button, above a grid with a context menu. Fetching runs
 * ap_MSiparisBak for the user's account and the date range. The grid layout comes from the column
 * table in tanimlar, whose design names also give column indexes (kolon) for double-click, hints
 * and column settings. Visibility and caption decisions are kept in hashes and applied again when
 * a changed equivalents setting rebuilds the layout. Outside work goes through std::function
 * members that the window fills; hand-over callbacks are checked before use, and the constructor
 * sets the error handler.
 */
#include "orders/SiparisBakiyeSayfasi.h"

#include "common/HataYakalayici.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Clock.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "mainwindow/search/AramaIpuclari.h"
#include "mainwindow/search/AramaKolonlari.h"
#include "stock/StokBilgi.h"

#include <QAction>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFiltreIstemi = QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız");
// Shared display format of all the quantity columns.
const QString kMiktar = QStringLiteral(",0.;-,0.");

// Pairs a design name with its grid column; its position in the list is the column index.
struct Tanim {
    const char *ad;
    GridColumn kolon;
};

// stokAyrimi changes only the Muadil icon map, so the names and their order are the same for both
// values.
QList<Tanim> tanimlar(bool stokAyrimi)
{
    auto k = [](const char *alan, const char *baslik, int genislik, const QString &bicim = {}) {
        return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
    };
    GridColumn muadil = k("muadil", "Muadil", 55);
    muadil.iconMap = aramaikon::muadiller(stokAyrimi);
    GridColumn durum = k("STOK_DURUM", "Stok Durumu", 90);
    durum.iconMap = aramaikon::durumlar();
    GridColumn bakiye = k("STOK_BAKIYE", "Bakiye", 65, kMiktar);
    // Hidden by default; kolonGorunurlugunuAyarla("grdv_sb_StokBakiye", true) can show it.
    bakiye.visible = false;
    // List position is the column index: FisNo is 0, Muadil 6, stokdurum 7, and KalanMiktar 11,
    // the last of twelve.
    return {
        {"grdv_sb_FisNo", k("FISNO", "Sipariş No", 95)},
        {"grdv_sb_Tarih", k("sthar_tarih", "Tarihi", 80, QStringLiteral("dd.MM.yyyy"))},
        {"grdv_sb_StokKodu", k("stok_kodu", "Stok Kodu", 115)},
        {"grdv_sb_StokAdi", k("stok_Adi", "Stok Adı", 210)},
        {"grdv_sb_UreticiKodu", k("URETICI_KODU", "Üretici Kodu", 110)},
        {"grdv_sb_Marka", k("MARKA", "Marka", 95)},
        {"grdv_sb_Muadil", muadil},
        {"grdv_sb_stokdurum", durum},
        {"grdv_sb_StokBakiye", bakiye},
        {"grdv_sb_SiparisMiktari", k("STHAR_GCMIK", "Sipariş Miktarı", 105, kMiktar)},
        {"grdv_sb_GonderilenMiktar", k("TESLIMMIK", "Gönderilen Miktar", 125, kMiktar)},
        {"grdv_sb_KalanMiktar", k("KALANMIK", "Kalan Miktar", 95, kMiktar)},
    };
}

} // namespace

// Loads the search icons before tanimlar reads the equivalents and state icon maps.
GridLayout TSiparisBakiyeSayfasi::BakiyeGridDuzeni(bool stokAyrimi)
{
    aramaikon::yukle();
    GridLayout l;
    for (const Tanim &t : tanimlar(stokAyrimi))
        l.columns << t.kolon;
    return l;
}

const QStringList &TSiparisBakiyeSayfasi::KolonAdlari()
{
    // Built once on first use; passing true is harmless because the flag does not affect names.
    static const QStringList adlar = [] {
        QStringList a;
        for (const Tanim &t : tanimlar(true))
            a << QLatin1String(t.ad);
        return a;
    }();
    return adlar;
}

TSiparisBakiyeSayfasi::TSiparisBakiyeSayfasi(const db::Database &db, const TProgramUser &user,
                                             const TProperties &properties, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
{
    setObjectName(QStringLiteral("SiparisBakiyeSayfasi"));
    // A default, so hataBildir can be called without a check.
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(4);
    ustPaneliKur();
    duzen->addWidget(pnlSiparisBakiye);

    grdSiparisBakiye = new GridView(this);
    grdSiparisBakiye->setObjectName(QStringLiteral("grdSiparisBakiye"));
    // The flag the layout was built with; the fetch compares against it to notice a changed
    // setting.
    m_stokAyrimi = m_properties.MuadilVarYok;
    grdSiparisBakiye->setGridLayout(BakiyeGridDuzeni(m_stokAyrimi));
    grdSiparisBakiye->setFilterRowVisible(true, kFiltreIstemi);
    grdSiparisBakiye->gridModel()->setHintProvider(
        [this](const db::ResultSet &, int row, int column) { return hucreIpucu(row, column); });
    grdSiparisBakiye->setContextMenuPolicy(Qt::CustomContextMenu);
    duzen->addWidget(grdSiparisBakiye, 1);
    // New rows, a sort or a filter: the first row shown has the focus, so the menu acts on a row
    // the user sees.
    connect(grdSiparisBakiye->gridModel(), &QAbstractItemModel::modelReset, this, [this] {
        if (grdSiparisBakiye->gridModel()->rowCount() > 0)
            grdSiparisBakiye->setCurrentIndex(grdSiparisBakiye->gridModel()->index(0, 0));
    });
    // Double-click passes view coordinates; the handler maps the row to the result itself.
    connect(grdSiparisBakiye, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &i) { cxGridDBTableView1CellDblClick(i.row(), i.column()); });

    ppSiparisBakiye = new QMenu(this);
    ppSiparisBakiye->setObjectName(QStringLiteral("ppSiparisBakiye"));
    MenuItem7 = ppSiparisBakiye->addAction(QStringLiteral("Excel'e Aktar"), this, [this] { SaveToExcel(grdSiparisBakiye, this); });
    MenuItem7->setObjectName(QStringLiteral("MenuItem7"));
    // Focus sits on a view row, so it is mapped through sourceRow before reading result fields,
    // which keeps a sorted or filtered grid reading the right line.
    akipListesineEkle2 = ppSiparisBakiye->addAction(QStringLiteral("Takip Listesine Ekle"), this, [this] {
        const QModelIndex odak = grdSiparisBakiye->currentIndex();
        if (!odak.isValid() || !takipListesineEkle)
            return;
        const int r = grdSiparisBakiye->gridModel()->sourceRow(odak.row());
        try {
            takipListesineEkle(alan(r, "stok_kodu"), alan(r, "stok_Adi"));
        } catch (const std::exception &e) {
            hataBildir(e);
        }
    });
    akipListesineEkle2->setObjectName(QStringLiteral("akipListesineEkle2"));
    SepeteekleSipariptalKayddaoluturur1 = ppSiparisBakiye->addAction(
        QStringLiteral("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"), this, [this] {
            if (sepeteEkle)
                sepeteEkle();
        });
    SepeteekleSipariptalKayddaoluturur1->setObjectName(QStringLiteral("SepeteekleSipariptalKayddaoluturur1"));
    // The menu position is relative to the viewport, so it is mapped from the viewport to the
    // screen.
    connect(grdSiparisBakiye, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ppSiparisBakiye->popup(grdSiparisBakiye->viewport()->mapToGlobal(pos)); });
}

void TSiparisBakiyeSayfasi::ustPaneliKur()
{
    pnlSiparisBakiye = new QFrame(this);
    pnlSiparisBakiye->setObjectName(QStringLiteral("pnlSiparisBakiye"));
    pnlSiparisBakiye->setFrameShape(QFrame::StyledPanel);
    auto *ust = new QHBoxLayout(pnlSiparisBakiye);
    ust->setContentsMargins(8, 6, 8, 6);
    ust->setSpacing(6);

    const QDate bugun = core::clock().today();
    // Adds label, date box and "today" button to the panel, returns the date box and stores the
    // button through the reference argument.
    auto tarihKutusu = [this, ust](const char *ad, const char *etiket, const QDate &tarih, const char *bugunAdi,
                                          QToolButton *&bugunDugmesi) {
        auto *l = new QLabel(QString::fromUtf8(etiket), pnlSiparisBakiye);
        auto *d = new QDateEdit(tarih, pnlSiparisBakiye);
        d->setObjectName(QLatin1String(ad));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setMinimumWidth(110);
        bugunDugmesi = new QToolButton(pnlSiparisBakiye);
        bugunDugmesi->setObjectName(QLatin1String(bugunAdi));
        bugunDugmesi->setText(QStringLiteral("Bugün"));
        bugunDugmesi->setToolTip(QStringLiteral("Bugünün tarihi"));
        // The clock is read at click time, so a page left open past midnight still gets the
        // current day.
        connect(bugunDugmesi, &QToolButton::clicked, d, [d] { d->setDate(core::clock().today()); });
        ust->addWidget(l);
        ust->addWidget(d);
        ust->addWidget(bugunDugmesi);
        ust->addSpacing(12);
        return d;
    };
    // The default range runs from 1 January of last year to 31 December of this year: for year N,
    // N-1-01-01 to N-12-31.
    dtSipBas = tarihKutusu("dtSipBas", "Başlangıç Tarihi", QDate(bugun.year() - 1, 1, 1), "btnSipBasBugun", btnSipBasBugun);
    dtSipBit = tarihKutusu("dtSipBit", "Bitiş Tarihi", QDate(bugun.year(), 12, 31), "btnSipBitBugun", btnSipBitBugun);

    btnSiparisGetir = new QPushButton(QStringLiteral("Getir"), pnlSiparisBakiye);
    btnSiparisGetir->setObjectName(QStringLiteral("btnSiparisGetir"));
    // As the default button, pressing Enter in the panel fetches.
    btnSiparisGetir->setDefault(true);
    btnSiparisGetir->setAutoDefault(true);
    btnSiparisGetir->setMinimumWidth(90);
    connect(btnSiparisGetir, &QPushButton::clicked, this, &TSiparisBakiyeSayfasi::btnSiparisGetirClick);
    ust->addWidget(btnSiparisGetir);
    ust->addStretch(1);

    // Only sales reps see it (the company settings show it after login).
    btnSiparisIslem = new QPushButton(QStringLiteral("Sipariş İşlemleri"), pnlSiparisBakiye);
    btnSiparisIslem->setObjectName(QStringLiteral("btnSiparisIslem"));
    btnSiparisIslem->setVisible(false);
    connect(btnSiparisIslem, &QPushButton::clicked, this, [this] {
        if (siparisIslem)
            siparisIslem();
    });
    ust->addWidget(btnSiparisIslem);
}

void TSiparisBakiyeSayfasi::btnSiparisGetirClick()
{
    // Without a login it returns silently, leaving the grid as it was.
    if (!ProgramDurumu::GirisYapildi)
        return;
    try {
        // Both dates go to the procedure as midnight of the chosen day.
        db::ResultSet sonuc = m_db.query(QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"),
                                         {{QStringLiteral("CARKODS"), m_user.CariKodu},
                                          {QStringLiteral("ILKTARIH"), QDateTime(dtSipBas->date(), QTime(0, 0))},
                                          {QStringLiteral("SONTARIH"), QDateTime(dtSipBit->date(), QTime(0, 0))}});
        // the equivalents picture follows the company setting, loaded after the page was built
        if (m_properties.MuadilVarYok != m_stokAyrimi) {
            // setGridLayout replaces the columns, so the stored visibility and caption decisions
            // are applied again afterwards.
            m_stokAyrimi = m_properties.MuadilVarYok;
            grdSiparisBakiye->setGridLayout(BakiyeGridDuzeni(m_stokAyrimi));
            for (auto it = m_gorunurluk.cbegin(); it != m_gorunurluk.cend(); ++it)
                grdSiparisBakiye->gridModel()->setColumnVisible(kolon(it.key()), it.value());
            for (auto it = m_basliklar.cbegin(); it != m_basliklar.cend(); ++it)
                grdSiparisBakiye->gridModel()->setColumnCaption(kolon(it.key()), it.value());
        }
        // The grid's rows change only after the query succeeded.
        grdSiparisBakiye->setResultSet(std::move(sonuc));
    } catch (const std::exception &e) {
        hataBildir(e);
    }
}

// Counts rows of the result set itself, not the model's rowCount that the double-click checks
// against.
int TSiparisBakiyeSayfasi::satirSayisi() const
{
    return bakiyeler().rowCount();
}

const db::ResultSet &TSiparisBakiyeSayfasi::bakiyeler() const
{
    return grdSiparisBakiye->gridModel()->resultSet();
}

// Gives -1 for a name that is not in the table; the setters below rely on this.
int TSiparisBakiyeSayfasi::kolon(const QString &ad) const
{
    return KolonAdlari().indexOf(ad);
}

// Expects a result (source) row, not a view row.
QString TSiparisBakiyeSayfasi::alan(int sourceRow, const char *ad) const
{
    return bakiyeler().str(sourceRow, QLatin1String(ad));
}

// Rows outside the model and any column other than Muadil are ignored; the row is mapped to the
// result before reading muadil.
void TSiparisBakiyeSayfasi::cxGridDBTableView1CellDblClick(int row, int column)
{
    const GridModel *model = grdSiparisBakiye->gridModel();
    if (row < 0 || row >= model->rowCount() || column != kolon(QStringLiteral("grdv_sb_Muadil")))
        return;
    const int r = model->sourceRow(row);
    try {
        // A muadil value of zero or less means no equivalents, so nothing opens.
        if (bakiyeler().toInt(r, QStringLiteral("muadil")) > 0 && muadilSiparis)
            muadilSiparis(alan(r, "muadil_kod"));
    } catch (const std::exception &e) {
        hataBildir(e);
    }
}

QString TSiparisBakiyeSayfasi::hucreIpucu(int sourceRow, int column) const
{
    // Asked for while painting: a field the answer lacks gives no hint instead of an exception.
    const auto yoksa = [this](const char *ad) { return !bakiyeler().hasColumn(QLatin1String(ad)); };
    if (column == kolon(QStringLiteral("grdv_sb_Muadil")))
        return yoksa("muadil") ? QString()
                               : muadilIpucu(int(bakiyeler().toInt(sourceRow, QStringLiteral("muadil"))), m_stokAyrimi);
    if (column != kolon(QStringLiteral("grdv_sb_stokdurum")))
        return QString();
    // Users whose Plasiyermi is "H" get the stock-state text, with the legend's caption or a fixed
    // default.
    if (m_user.Plasiyermi == QLatin1String("H"))
        return yoksa("STOK_DURUM") ? QString()
                                   : stokDurumMetni(alan(sourceRow, "STOK_DURUM"),
                                                    arayinizMetni ? arayinizMetni() : QStringLiteral("Lütfen Arayınız"));
    // everyone else reads the ERP's open orders of the product
    try {
        const QString stokKodu = alan(sourceRow, "stok_kodu");
        // Trimming drops the line break left when one lookup is empty: "" and "X" give "X", and
        // two empty lookups give no hint.
        return QStringList{BekleyenAlimGetir(m_db, stokKodu), BekleyenMusteriSiparisGetir(m_db, m_user, stokKodu)}
            .join(QLatin1Char('\n'))
            .trimmed();
    } catch (const std::exception &e) {
        // A failing lookup is reported and the cell gets no hint.
        hataBildir(e);
        return QString();
    }
}

std::optional<sepet::SiparisBakiyeSatiri> TSiparisBakiyeSayfasi::odakSatiri() const
{
    const QModelIndex odak = grdSiparisBakiye->currentIndex();
    if (!odak.isValid())
        return std::nullopt;
    const int r = grdSiparisBakiye->gridModel()->sourceRow(odak.row());
    // The remaining quantity KALANMIK is what the basket receives as the line's amount.
    return sepet::SiparisBakiyeSatiri{alan(r, "stok_kodu"), alan(r, "FISNO"), bakiyeler().toDouble(r, QStringLiteral("KALANMIK"))};
}

bool TSiparisBakiyeSayfasi::kolonGorunurlugunuAyarla(const QString &ad, bool gorunur)
{
    const int k = kolon(ad);
    if (k < 0)
        return false;
    // Stored only for names that exist, so a later rebuilt layout reapplies only valid decisions.
    m_gorunurluk.insert(ad, gorunur);
    grdSiparisBakiye->gridModel()->setColumnVisible(k, gorunur);
    return true;
}

bool TSiparisBakiyeSayfasi::kolonBasligiVer(const QString &ad, const QString &baslik)
{
    const int k = kolon(ad);
    if (k < 0)
        return false;
    // Like visibility, the caption is remembered so a layout rebuilt during a fetch keeps it.
    m_basliklar.insert(ad, baslik);
    grdSiparisBakiye->gridModel()->setColumnCaption(k, baslik);
    return true;
}
