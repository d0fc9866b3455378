/*
 * Builds the sales-support shipment list pages. The base class puts a button bar, a grid with its
 * navigator and an Excel context menu into one vertical layout, and reloads the grid from its
 * fixed statement. The two derived pages only give the stored procedure, grid object name and
 * column layout; both start with the same fourteen columns and add their own summed quantity and
 * amount columns. Handlers run through guvenli, so what a button, menu or double-click throws
 * reaches the error handler.
 */
#include "orders/SevkListesiSayfasi.h"

#include "common/HataYakalayici.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridNavigator.h"
#include "common/grid/GridView.h"
#include "core/ProgramDurumu.h"
#include "db/Database.h"
#include "mainwindow/search/AramaKolonlari.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Positive;negative format pairs for quantity and amount columns.
const QString kMiktar = QStringLiteral(",0.;-,0.");
const QString kTutar = QStringLiteral(",0.00;-,0.00");

// Captions are read as UTF-8 so letters like 'ı' and 'ü' survive; field names are Latin-1.
GridColumn kolon(const char *alan, const char *baslik, int genislik, const QString &bicim = {})
{
    return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
}

GridColumn toplamli(const char *alan, const char *baslik, const QString &bicim)
{
    GridColumn k = kolon(alan, baslik, 115, bicim); // room for the longest caption, "Kalan Sip. Tutarı"
    k.summary = GridColumn::Sum;
    return k;
}

// The first fourteen columns of both shipment lists.
QList<GridColumn> ortakKolonlar()
{
    return {kolon("kod1", "Bölge", 70),           kolon("PLASIYER_KODU", "Plasiyer Kodu", 100),
            kolon("CARI_KOD", "Cari Kod", 65),    kolon("cari_isim", "Cari İsim", 150),
            kolon("fisno", "Siparis No", 130),    kolon("tarih", "Tarih", 80, QStringLiteral("dd.MM.yyyy")),
            kolon("stok_kodu", "Stok Kodu", 95),  kolon("stok_adi", "Stok Adı", 150),
            kolon("URETICI_KODU", "Üretici Kodu", 95), kolon("MARKA", "Marka", 75),
            kolon("GRUP_KODU", "Grup Kodu", 70),  kolon("KOD_1", "Kod 1", 50),
            kolon("KOD_2", "Kod 2", 55),          kolon("KOD_3", "Kod 3", 45)};
}

} // namespace

TSevkListesiSayfasi::TSevkListesiSayfasi(const db::Database &db, const QString &sorgu, const GridLayout &duzen,
                                         const char *ad, QWidget *parent)
    : QWidget(parent), m_db(db), m_sorgu(sorgu)
{
    // Yenile calls hataBildir directly, so it must stay set; guvenli falls back to HataGoster when
    // it is empty.
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };
    pnlUst = new QWidget(this);
    pnlUst->setObjectName(QStringLiteral("pnlUst"));
    m_ust = new QHBoxLayout(pnlUst);
    m_ust->setContentsMargins(6, 4, 6, 4);
    // The stretch goes in first and dugmeEkle inserts before the last item, so buttons line up on
    // the left in the order added.
    m_ust->addStretch(1);
    btnYenile = dugmeEkle("btnYenile", QStringLiteral("Yenile"));
    connect(btnYenile, &QPushButton::clicked, this, [this] { guvenli([this] { Yenile(); }); });

    aramaikon::yukle();
    grid = new GridView(this);
    grid->setObjectName(QLatin1String(ad));
    grid->setGridLayout(duzen);
    navigator = new GridNavigator(grid, {}, this);

    ppMenu = new QMenu(this);
    mmExcel = ppMenu->addAction(QStringLiteral("Excel'e Aktar"), this, [this] { guvenli([this] { SaveToExcel(grid, this); }); });
    mmExcel->setObjectName(QStringLiteral("mmExcel"));
    // With a custom policy the grid emits the request with a viewport position, hence the mapping
    // through the viewport.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { ppMenu->popup(grid->viewport()->mapToGlobal(yer)); });

    auto *ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(0);
    ana->addWidget(pnlUst);
    ana->addWidget(grid, 1);
    ana->addWidget(navigator);
}

QPushButton *TSevkListesiSayfasi::dugmeEkle(const char *ad, const QString &baslik)
{
    auto *b = new QPushButton(baslik, pnlUst);
    b->setObjectName(QLatin1String(ad));
    b->setMinimumWidth(100);
    m_ust->insertWidget(m_ust->count() - 1, b);
    return b;
}

void TSevkListesiSayfasi::guvenli(const std::function<void()> &isleyici)
{
    try {
        // Only std::exception is caught; anything else a handler throws passes on.
        isleyici();
    } catch (const std::exception &e) {
        if (hataBildir)
            hataBildir(e);
        else
            hata::HataGoster(e);
    }
}

void TSevkListesiSayfasi::Yenile()
{
    // Before login nothing runs and the grid keeps its content.
    if (!ProgramDurumu::GirisYapildi)
        return;
    try {
        grid->setResultSet(m_db.query(m_sorgu));
    } catch (const std::exception &e) {
        hataBildir(e);
    }
}

int TSevkListesiSayfasi::satirSayisi() const
{
    return satirlar().rowCount();
}

const db::ResultSet &TSevkListesiSayfasi::satirlar() const
{
    return grid->gridModel()->resultSet();
}

int TSevkListesiSayfasi::odakSatiri() const
{
    const QModelIndex odak = grid->currentIndex();
    // The view row is mapped to the result row, so the index fits satirlar() even when the view
    // order differs from the result.
    return odak.isValid() ? grid->gridModel()->sourceRow(odak.row()) : -1;
}

// Duzen() is static so its layout can be passed to the base constructor before the page exists.
TSevkeHazirSayfasi::TSevkeHazirSayfasi(const db::Database &db, QWidget *parent)
    : TSevkListesiSayfasi(db, QStringLiteral("EXEC ap_SevkeHazirStok"), Duzen(), "grdSHSLView", parent)
{
    setObjectName(QStringLiteral("SevkeHazirSayfasi"));
    setToolTip(QStringLiteral("Sevke Hazır Sipariş Listesi"));
    btnYenile->setObjectName(QStringLiteral("btnSevkHazir"));
    // Only this page reacts to a double-click; the other list connects none.
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { guvenli([this] { grdSHSLViewDblClick(); }); });
}

GridLayout TSevkeHazirSayfasi::Duzen()
{
    GridLayout d;
    d.columns = ortakKolonlar();
    // The status column draws icons from aramaikon's state map.
    GridColumn durum = kolon("durumu", "Durumu", 60);
    durum.iconMap = aramaikon::durumlar();
    d.columns << durum << kolon("BAKIYE", "Bakiye", 70, kMiktar) << toplamli("miktar", "Sipariş Miktarı", kMiktar)
              << toplamli("TESLIMMIK", "Sevk Edilen", kMiktar) << toplamli("KALANMIK", "Kalan Miktar", kMiktar)
              << toplamli("kalantutar", "Kalan Tutar", kTutar);
    return d;
}

void TSevkeHazirSayfasi::grdSHSLViewDblClick()
{
    const int r = odakSatiri();
    if (r >= 0 && sevkIrsaliyesi)
        sevkIrsaliyesi(satirlar().str(r, QStringLiteral("cari_kod")));
    Yenile();
}

TSevkEdilemeyenSayfasi::TSevkEdilemeyenSayfasi(const db::Database &db, QWidget *parent)
    : TSevkListesiSayfasi(db, QStringLiteral("EXEC ap_SevkEdilemeyenStok"), Duzen(), "grdSESLView", parent)
{
    setObjectName(QStringLiteral("SevkEdilemeyenSayfasi"));
    setToolTip(QStringLiteral("Sevk Edilemeyen Sipariş Listesi"));
    btnYenile->setObjectName(QStringLiteral("btnSevkEdilemeyen"));
}

GridLayout TSevkEdilemeyenSayfasi::Duzen()
{
    GridLayout d;
    d.columns = ortakKolonlar();
    // Instead of status and stock, this list adds the supplier order quantity before the remaining
    // amount.
    d.columns << toplamli("miktar", "Sipariş Miktarı", kMiktar) << toplamli("TESLIMMIK", "Sevk Edilen", kMiktar)
              << toplamli("KALANMIK", "Kalan Miktar", kMiktar) << toplamli("stok_satsipmik", "Satıcı Siparişi", kMiktar)
              << toplamli("kalantutar", "Kalan Sip. Tutarı", kTutar);
    return d;
}
