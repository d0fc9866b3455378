/*
 * Shows the current customer's loyalty points on the shared finance grid page: Getir loads them
 * with one query on the customer code, and the context menu exports the grid to Excel.
 */
#include "finance/PuanSayfasi.h"

#include "core/ProgramUser.h"

#include <QPushButton>

GridLayout TPuanSayfasi::PuanGridDuzeni()
{
    GridColumn puan = finansKolonu("PUAN", "Puan", 100, QStringLiteral(",0.00;-,0.00"));
    puan.summary = GridColumn::Sum;
    puan.summaryFormat = QStringLiteral("###,##0.00");
    // The footer text for the PUAN sum, with %1 as its placeholder.
    puan.summaryText = QStringLiteral("Toplam %1");
    GridLayout l;
    l.columns << finansKolonu("TARIH", "Tarih", 85, QStringLiteral("dd.MM.yyyy")) << finansKolonu("BELGE_NO", "Belge No", 130)
              << finansKolonu("ACIKLAMA", "Açıklama", 300) << puan;
    return l;
}

TPuanSayfasi::TPuanSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : TFinansGridSayfasi(db, QStringLiteral("PuanSayfasi"), QStringLiteral("grdPuanView"), PuanGridDuzeni(), parent)
    , m_user(user)
{
    BtnPuan = dugme(QStringLiteral("BtnPuan"), QStringLiteral("Getir"));
    mmPuanExcel = excelEylemi(QStringLiteral("ppPuan"), QStringLiteral("mmPuanExcel"));
    connect(BtnPuan, &QPushButton::clicked, this, [this] { guvenli([this] { BtnPuanClick(); }); });
}

void TPuanSayfasi::BtnPuanClick()
{
    // Runs through guvenli from the button, so a failing query is reported and leaves the earlier
    // rows.
    yukle(QStringLiteral("EXEC ap_Puan :CARIKOD"), {{QStringLiteral("CARIKOD"), m_user.CariKodu}});
}
