/*
 * Builds the notice page: a read-only grid with a filter row, word wrap and an Excel menu, with no
 * top bar. Rows are loaded only by tabPlasiyerBildirimShow, which runs the parameterless procedure
 * and replaces the grid's rows on each call.
 */
#include "panels/PlasiyerBildirimSayfasi.h"

#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "db/Database.h"
#include "panels/PanelAraclari.h"

#include <QHeaderView>

GridLayout TPlasiyerBildirimSayfasi::BildirimGridDuzeni()
{
    GridColumn aciklama = panel::kolon("ACIKLAMA", "Açıklama", 700);
    // The footer counts the notices under the wide text column.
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

    grdPlasiyerBildirimView = panel::saltOkunurGrid(this, QStringLiteral("grdPlasiyerBildirimView"), BildirimGridDuzeni());
    grdPlasiyerBildirimView->setFilterRowVisible(true, QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
    // A handful of notices: rows may measure their text and grow with it.
    grdPlasiyerBildirimView->setWordWrap(true);
    grdPlasiyerBildirimView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column takes the spare width, so the text wraps in whatever width the window
    // leaves.
    grdPlasiyerBildirimView->horizontalHeader()->setStretchLastSection(true);

    mmPlasiyerBildirim = panel::excelMenusu(this, grdPlasiyerBildirimView, ppPlasiyerBildirim,
                                            QStringLiteral("ppPlasiyerBildirim"), QStringLiteral("mmPlasiyerBildirim"),
                                            &hataBildir);

    panel::sayfaYerlesimi(this, nullptr, grdPlasiyerBildirimView);
}

void TPlasiyerBildirimSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

void TPlasiyerBildirimSayfasi::tabPlasiyerBildirimShow()
{
    // This call is not wrapped in guvenli here, so a query error goes to its caller.
    grdPlasiyerBildirimView->setResultSet(m_db.query(QStringLiteral("EXEC ap_PlasiyerBildirim")));
}
