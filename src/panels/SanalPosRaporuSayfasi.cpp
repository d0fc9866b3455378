/*
 * Builds the card-payment report of the rep panel. A load button and two date boxes sit above a
 * read-only grid whose columns SanalPosGridDuzeni defines. The button's handler is wrapped in
 * panel::guvenli, so errors reach hataBildir. The handler does nothing unless a user is logged in.
 * Otherwise it sends the logged-in user's rep code and the two dates to the procedure and passes
 * the result straight to the grid.
 */
#include "panels/SanalPosRaporuSayfasi.h"

#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "core/Clock.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "panels/PanelAraclari.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>

using panel::kolon;

GridLayout TSanalPosRaporuSayfasi::SanalPosGridDuzeni()
{
    // kolon returns a GridColumn value, so the two narrow columns (instalment count and 3D) are
    // centred before they go into the list.
    GridColumn taksit = kolon("TAKSITSAYISI", "Taksit", 40);
    taksit.alignment = Qt::AlignCenter;
    GridColumn uc = kolon("IS3D", "3D", 40);
    uc.alignment = Qt::AlignCenter;
    GridLayout l;
    // The transaction time keeps hours, minutes and seconds, while the other columns use the
    // defaults that kolon gives them.
    l.columns << kolon("cari_kod", "Cari Kod", 100) << kolon("cari_isim", "Cari İsim", 300)
              << kolon("PLASIYER_KODU", "Plasiyer", 100)
              << kolon("ISLEMTARIHI", "Tarih", 140, QStringLiteral("dd.MM.yyyy HH:mm:ss")) << kolon("BANKAADI", "Banka", 120)
              << taksit << kolon("KARTUZERINDEKIISIM", "Kart Sahibi", 150) << uc
              << panel::tutarKolonu("TUTAR", "Tutar", 140);
    l.rowHeight = 22;
    l.headerHeight = 35;
    return l;
}

TSanalPosRaporuSayfasi::TSanalPosRaporuSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("SanalPosRaporuSayfasi"));
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnPlsSanalPos = panel::yukleDugmesi(this, ust, QStringLiteral("btnPlsSanalPos"), QStringLiteral("Getir"));
    // Both boxes start at today, so a first load without changes covers a single day.
    const QDate bugun = core::clock().today();
    dtsPlsSanalPOSBas = panel::tarihKutusu(this, ust, QStringLiteral("dtsPlsSanalPOSBas"), QStringLiteral("Başlangıç"), bugun);
    dtsPlsSanalPOSBit = panel::tarihKutusu(this, ust, QStringLiteral("dtsPlsSanalPOSBit"), QStringLiteral("Bitiş"), bugun);
    ust->addStretch(1);

    grdPlsSanalPOSView = panel::saltOkunurGrid(this, QStringLiteral("grdPlsSanalPOSView"), SanalPosGridDuzeni());
    connect(btnPlsSanalPos, &QPushButton::clicked, this,
            [this] { panel::guvenli([this] { btnPlsSanalPosClick(); }, hataBildir); });

    panel::sayfaYerlesimi(this, ust, grdPlsSanalPOSView);
}

void TSanalPosRaporuSayfasi::btnPlsSanalPosClick()
{
    if (!ProgramDurumu::GirisYapildi)
        return;
    // The result set goes only to the grid; the page keeps no copy of its own, so the next load
    // replaces it entirely.
    grdPlsSanalPOSView->setResultSet(
        m_db.query(QStringLiteral("EXEC ap_SanalPOSOdeme :PLASIYERKODU,:BASLAMA,:BITIS"),
                   {{QStringLiteral("PLASIYERKODU"), panel::plasiyerParametresi(m_user.CariPlasiyerKodu)},
                    {QStringLiteral("BASLAMA"), QDateTime(dtsPlsSanalPOSBas->date(), QTime(0, 0))},
                    {QStringLiteral("BITIS"), QDateTime(dtsPlsSanalPOSBit->date(), QTime(0, 0))}}));
}
