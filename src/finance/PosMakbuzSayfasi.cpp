/*
 * Shows the current customer's card-payment receipts in a row-select GridView and previews the
 * receipt of the current row through the makbuzOnizle callback. tabPosMakbuzShow runs the query,
 * keeps the result in m_makbuzlar and gives it to the grid. The context-menu entry and a
 * double-click both go through guvenli to mmPosMakbuzClick, which maps the current grid row back
 * to a result-set row with odaktakiSatir; errors of those handlers reach hataBildir.
 */
#include "finance/PosMakbuzSayfasi.h"

#include "common/HataYakalayici.h"
#include "common/grid/GridView.h"
#include "core/ProgramUser.h"
#include "db/Database.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

namespace {

constexpr int kZamanAsimi = 60; // seconds

// Builds columns the same way as finansKolonu; this page derives from QWidget, not from the
// finance grid page.
GridColumn kolon(const char *alan, const char *baslik, int genislik, const QString &bicim = {})
{
    return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
}

} // namespace

GridLayout TPosMakbuzSayfasi::PosMakbuzGridDuzeni()
{
    GridLayout l;
    GridColumn tutar = kolon("KOMISYONLUTUTAR", "Tutar", 110, QStringLiteral(",0.00;-,0.00"));
    tutar.alignment = Qt::AlignRight | Qt::AlignVCenter;
    GridColumn taksit = kolon("TAKSITSAYISI", "Taksit Sayısı", 90);
    taksit.alignment = Qt::AlignCenter;
    l.columns << kolon("ISLEMTARIHI", "İşlem Tarihi", 140, QStringLiteral("dd.MM.yyyy HH:mm:ss"))
              << kolon("BANKAADI", "Banka Adı", 150) << taksit << kolon("KARTUZERINDEKIISIM", "Kart Sahibi", 200)
              << kolon("ONAYKODU", "Provizyon No", 110) << kolon("ISLEMNO", "İşlem No", 130) << tutar;
    return l;
}

TPosMakbuzSayfasi::TPosMakbuzSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("PosMakbuzSayfasi"));
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    grdPosMakbuzView = new GridView(this);
    grdPosMakbuzView->setObjectName(QStringLiteral("grdPosMakbuzView"));
    grdPosMakbuzView->setGridLayout(PosMakbuzGridDuzeni());
    grdPosMakbuzView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPosMakbuzView->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPosMakbuzView->setSelectionMode(QAbstractItemView::SingleSelection);
    // The columns share the grid's width.
    grdPosMakbuzView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    ppPosMakbuz = new QMenu(this);
    ppPosMakbuz->setObjectName(QStringLiteral("ppPosMakbuz"));
    mmPosMakbuz = ppPosMakbuz->addAction(QStringLiteral("Sanal Pos Makbuz"), this,
                                         [this] { guvenli([this] { mmPosMakbuzClick(); }); });
    mmPosMakbuz->setObjectName(QStringLiteral("mmPosMakbuz"));
    grdPosMakbuzView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdPosMakbuzView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { ppPosMakbuz->popup(grdPosMakbuzView->viewport()->mapToGlobal(yer)); });
    connect(grdPosMakbuzView, &QAbstractItemView::doubleClicked, this,
            [this] { guvenli([this] { grdPosMakbuzViewDblClick(); }); });

    auto *ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->addWidget(grdPosMakbuzView, 1);
}

void TPosMakbuzSayfasi::guvenli(const std::function<void()> &is)
{
    try {
        is();
    } catch (const std::exception &e) {
        if (hataBildir)
            hataBildir(e);
    }
}

void TPosMakbuzSayfasi::tabPosMakbuzShow()
{
    // Passes kZamanAsimi as the query's time-out; a throwing query leaves m_makbuzlar and the grid
    // as they were.
    m_makbuzlar = m_db.query(QStringLiteral("EXEC ap_BankaMakbuz :KOD"), {{QStringLiteral("KOD"), m_user.CariKodu}},
                             kZamanAsimi);
    grdPosMakbuzView->setResultSet(m_makbuzlar);
    // Counted on the grid's model, so an empty result gives -1 and returns before an index is
    // made.
    const int son = grdPosMakbuzView->model()->rowCount() - 1;
    if (son < 0)
        return;
    const QModelIndex yer = grdPosMakbuzView->model()->index(son, 0);
    grdPosMakbuzView->setCurrentIndex(yer);
    grdPosMakbuzView->scrollTo(yer);
}

int TPosMakbuzSayfasi::odaktakiSatir() const
{
    const QModelIndex odak = grdPosMakbuzView->currentIndex();
    // No current cell or no stored rows gives -1, which makes mmPosMakbuzClick do nothing.
    if (!odak.isValid() || m_makbuzlar.isEmpty())
        return -1;
    // The grid's row is mapped through sourceRow so the index fits m_makbuzlar, which makbuzOnizle
    // reads.
    return grdPosMakbuzView->gridModel()->sourceRow(odak.row());
}

void TPosMakbuzSayfasi::grdPosMakbuzViewDblClick() { mmPosMakbuzClick(); }

void TPosMakbuzSayfasi::mmPosMakbuzClick()
{
    const int satir = odaktakiSatir();
    // Without a row or without makbuzOnizle attached, the click or double-click has no effect.
    if (satir < 0 || !makbuzOnizle)
        return;
    makbuzOnizle(m_makbuzlar, satir);
}
