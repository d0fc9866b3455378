/*
 * Gives the finance pages a vertical layout of an optional button bar over a read-only GridView,
 * and helpers their constructors call: dugme adds a button to the bar, menu and excelEylemi build
 * the grid's context menu, and yukle and temizle replace the grid's result set. A resize of the
 * grid's viewport, a model reset and a change of column visibility each rerun sutunlariSigdir, so
 * the columns fill the width again.
 */
#include "finance/FinansGridSayfasi.h"

#include "common/HataYakalayici.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "db/Database.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

GridColumn finansKolonu(const char *alan, const char *baslik, int genislik, const QString &bicim)
{
    return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
}

TFinansGridSayfasi::TFinansGridSayfasi(const db::Database &db, const QString &sayfaAdi, const QString &gridAdi,
                                       const GridLayout &duzen, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(sayfaAdi);
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };
    auto *ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    m_grid = new GridView(this);
    m_grid->setObjectName(gridAdi);
    m_grid->setGridLayout(duzen);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid->gridModel(), &GridModel::columnVisibilityChanged, this, [this] { sutunlariSigdir(); });
    connect(m_grid->gridModel(), &QAbstractItemModel::modelReset, this, [this] { sutunlariSigdir(); });
    ana->addWidget(m_grid, 1);
}

QHBoxLayout *TFinansGridSayfasi::ustBar()
{
    // Made on the first button only, so pages without buttons have no bar; inserting at 0 puts it
    // above the grid.
    if (!m_ustBar) {
        m_ustBar = new QHBoxLayout;
        m_ustBar->setContentsMargins(4, 4, 4, 4);
        m_ustBar->addStretch(1);
        static_cast<QVBoxLayout *>(layout())->insertLayout(0, m_ustBar);
    }
    return m_ustBar;
}

QPushButton *TFinansGridSayfasi::dugme(const QString &ad, const QString &baslik)
{
    auto *b = new QPushButton(baslik, this);
    b->setObjectName(ad);
    b->setMinimumSize(100, 30);
    QHBoxLayout *bar = ustBar();
    // count() - 1 is the stretch's index, so buttons line up left to right in the order they are
    // added.
    bar->insertWidget(bar->count() - 1, b); // before the stretch
    return b;
}

QMenu *TFinansGridSayfasi::menu(const QString &ad)
{
    // The name is taken on the first call only; later calls with another name get the same menu.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->setObjectName(ad);
        m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_grid, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &yer) { m_menu->popup(m_grid->viewport()->mapToGlobal(yer)); });
    }
    return m_menu;
}

QAction *TFinansGridSayfasi::excelEylemi(const QString &menuAdi, const QString &ad)
{
    QAction *a = menu(menuAdi)->addAction(QStringLiteral("Excel'e Aktar"), this,
                                          [this] { guvenli([this] { SaveToExcel(m_grid, this); }); });
    a->setObjectName(ad);
    return a;
}

void TFinansGridSayfasi::guvenli(const std::function<void()> &is)
{
    // Only std::exception is caught; with hataBildir empty the error is dropped without a message.
    try {
        is();
    } catch (const std::exception &e) {
        if (hataBildir)
            hataBildir(e);
    }
}

void TFinansGridSayfasi::yukle(const QString &metin, const db::Params &params)
{
    // The query runs before the grid is touched, so a throwing query leaves the old rows in place.
    m_grid->setResultSet(m_db.query(metin, params));
}

void TFinansGridSayfasi::temizle() { m_grid->setResultSet(db::ResultSet()); }

bool TFinansGridSayfasi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_grid->viewport() && olay->type() == QEvent::Resize)
        sutunlariSigdir();
    return QWidget::eventFilter(nesne, olay);
}

void TFinansGridSayfasi::sutunlariSigdir()
{
    // A call arriving while widths are being set would start a second pass over half-updated
    // columns; the flag makes it return instead.
    if (m_sigdiriliyor)
        return;
    const QList<GridColumn> &kolonlar = m_grid->gridModel()->gridLayout().columns;
    QList<int> gorunen;
    int toplam = 0;
    for (int c = 0; c < kolonlar.size(); ++c) {
        if (m_grid->isColumnHidden(c))
            continue;
        gorunen << c;
        toplam += std::max(kolonlar[c].width, 40);
    }
    // The viewport's width: it narrows when the vertical scroll bar comes, which resizes it again,
    // so the columns never call a horizontal bar.
    const int genislik = m_grid->viewport()->width();
    if (gorunen.isEmpty() || genislik <= 0)
        return;
    m_sigdiriliyor = true;
    int kalan = genislik;
    for (int i = 0; i < gorunen.size(); ++i) {
        const int c = gorunen[i];
        // Design widths under 40 count as 40, each column gets its truncated share, and the last
        // takes what remains, so the widths add up to the viewport's width: design widths 100,
        // 100, 100 on 200 pixels give 66, 66 and 68. The product is taken in 64 bits so it cannot
        // overflow int.
        const int w = i == gorunen.size() - 1 ? kalan
                                              : int(qint64(std::max(kolonlar[c].width, 40)) * genislik / toplam);
        m_grid->setColumnWidth(c, std::max(w, 20));
        kalan -= w;
    }
    m_sigdiriliyor = false;
}
