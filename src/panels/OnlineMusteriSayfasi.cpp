/*
 * Builds the online customers page: a "Yenile" button over a read-only grid, with no export menu.
 * Each click runs btnUpdateClick through guvenli, asking for the connections of the user's rep
 * code and the company from the properties; the result replaces the grid's rows, and a thrown
 * error goes to hataBildir.
 */
#include "panels/OnlineMusteriSayfasi.h"

#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "panels/PanelAraclari.h"

#include <QHBoxLayout>
#include <QPushButton>

using panel::kolon;

GridLayout TOnlineMusteriSayfasi::OnlineGridDuzeni()
{
    GridColumn cari = kolon("cari_kod", "Cari Kodu", 90);
    // The footer counts the rows in the customer code column, after the text "Adet ".
    cari.summary = GridColumn::Count;
    cari.summaryText = QStringLiteral("Adet ");
    GridColumn sure = kolon("PERIOD", "Süre", 80);
    sure.alignment = Qt::AlignCenter; // hours, minutes and seconds since the connection began
    GridLayout l;
    l.columns << cari << kolon("cari_isim", "Cari Adı", 280) << kolon("UIP", "İp Adresi", 120)
              << kolon("UTERM", "Terminal", 70) << kolon("UVERSIYON", "Versiyon", 90)
              << kolon("SORGU_SAYISI", "Sorgu Adedi", 90) << kolon("AKTIF_SURE", "Aktif Sure (dk)", 110)
              << kolon("UTIME", "Bağlantı Başlangıcı", 150, QStringLiteral("dd.MM.yyyy HH:mm:ss")) << sure;
    return l;
}

TOnlineMusteriSayfasi::TOnlineMusteriSayfasi(const db::Database &db, const TProgramUser &user,
                                             const TProperties &properties, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
    , m_properties(properties)
{
    setObjectName(QStringLiteral("OnlineMusteriSayfasi"));
    // The default handler; guvenli reads the member at each click, so a handler assigned later
    // replaces it.
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnUpdate = panel::yukleDugmesi(this, ust, QStringLiteral("btnUpdate"), QStringLiteral("Yenile"));
    ust->addStretch(1);

    grdOnlineView = panel::saltOkunurGrid(this, QStringLiteral("grdOnlineView"), OnlineGridDuzeni());
    // The page is the connection's context object, so the connection ends when the page is
    // destroyed and the captured this is never used after that.
    connect(btnUpdate, &QPushButton::clicked, this, [this] { guvenli([this] { btnUpdateClick(); }); });

    panel::sayfaYerlesimi(this, ust, grdOnlineView);
}

void TOnlineMusteriSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

void TOnlineMusteriSayfasi::btnUpdateClick()
{
    // A blank rep code goes as null; CompanyBr is passed as the properties return it.
    grdOnlineView->setResultSet(
        m_db.query(QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"),
                   {{QStringLiteral("PLASIYERKODU"), panel::plasiyerParametresi(m_user.CariPlasiyerKodu)},
                    {QStringLiteral("COMPANY"), m_properties.CompanyBr()}}));
}
