#include "panels/PlasiyerBildirimSayfasi.h"

#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "db/Database.h"
#include "panels/PanelAraclari.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QVBoxLayout>

GridLayout TPlasiyerBildirimSayfasi::BildirimGridDuzeni()
{
    GridColumn aciklama = panel::kolon("ACIKLAMA", "Açıklama", 700);
    aciklama.summary = GridColumn::Count;
    GridLayout l;
    l.columns << panel::kolon("BASLIK", "Başlık", 260) << aciklama;
    return l;
}

TPlasiyerBildirimSayfasi::TPlasiyerBildirimSayfasi(const db::Database &db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("PlasiyerBildirimSayfasi"));
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    grdPlasiyerBildirimView = new GridView(this);
    grdPlasiyerBildirimView->setObjectName(QStringLiteral("grdPlasiyerBildirimView"));
    grdPlasiyerBildirimView->setGridLayout(BildirimGridDuzeni());
    grdPlasiyerBildirimView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPlasiyerBildirimView->setFilterRowVisible(true, QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
    // A handful of notices: rows may measure their text and grow with it.
    grdPlasiyerBildirimView->setWordWrap(true);
    grdPlasiyerBildirimView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdPlasiyerBildirimView->horizontalHeader()->setStretchLastSection(true);

    ppPlasiyerBildirim = new QMenu(this);
    ppPlasiyerBildirim->setObjectName(QStringLiteral("ppPlasiyerBildirim"));
    mmPlasiyerBildirim = ppPlasiyerBildirim->addAction(QStringLiteral("Excel'e Aktar"), this, [this] {
        guvenli([this] { SaveToExcel(grdPlasiyerBildirimView, this); });
    });
    mmPlasiyerBildirim->setObjectName(QStringLiteral("mmPlasiyerBildirim"));
    grdPlasiyerBildirimView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdPlasiyerBildirimView, &QWidget::customContextMenuRequested, this, [this](const QPoint &yer) {
        ppPlasiyerBildirim->popup(grdPlasiyerBildirimView->viewport()->mapToGlobal(yer));
    });

    auto *ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->addWidget(grdPlasiyerBildirimView, 1);
}

void TPlasiyerBildirimSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

void TPlasiyerBildirimSayfasi::tabPlasiyerBildirimShow()
{
    grdPlasiyerBildirimView->setResultSet(m_db.query(QStringLiteral("EXEC ap_PlasiyerBildirim")));
}
