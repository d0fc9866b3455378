/*
 * Shows a read-only grid of search records for the logged-in user's rep code between two chosen
 * days, with an Excel export menu. "Getir" runs one procedure call with the rep code and both
 * dates and loads the result straight into the grid. Button actions go through guvenli, so
 * exceptions reach the replaceable hataBildir handler instead of the event loop.
 */
#include "panels/AramaSorgulamaSayfasi.h"

#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "core/Clock.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "panels/PanelAraclari.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>

using panel::kolon;

GridLayout TAramaSorgulamaSayfasi::AramaGridDuzeni()
{
    GridColumn cari = kolon("KULLID", "Cari Kodu", 100);
    // The Count summary gives the row count in the footer under the customer code.
    cari.summary = GridColumn::Count;
    GridLayout l;
    l.columns << cari << kolon("cari_isim", "Cari İsim", 340)
              << kolon("ZAMANI", "Arama Zamanı", 140, QStringLiteral("dd.MM.yyyy HH:mm:ss"))
              << kolon("KISIT1", "Arama Kısıtı", 520) << kolon("SONUC", "Sonuç", 70);
    return l;
}

QString TAramaSorgulamaSayfasi::AramaSorgulamaMetni(const db::Database &db)
{
    const QString metin = QStringLiteral("ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH");
    // For example, kind "embedded" gives "EXEC ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH".
    // Any other kind gives the call without EXEC.
    return db.kind() == QLatin1String("embedded") ? QStringLiteral("EXEC ") + metin : metin;
}

TAramaSorgulamaSayfasi::TAramaSorgulamaSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("AramaSorgulamaSayfasi"));
    // This is the default. Callers and tests may replace it, and the Excel menu reaches it through
    // its address.
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnSorguGetir = panel::yukleDugmesi(this, ust, QStringLiteral("btnSorguGetir"), QStringLiteral("Getir"));
    // The year of today until the settings give the defaults after login.
    const QDate bugun = core::clock().today();
    // The end box is added first, which puts it left of the start box. For any day in year Y, the
    // defaults run from 1 January to 31 December of Y.
    dtSorguBit = panel::tarihKutusu(this, ust, QStringLiteral("dtSorguBit"), QStringLiteral("Bitiş"),
                                    QDate(bugun.year(), 12, 31));
    dtSorguBas = panel::tarihKutusu(this, ust, QStringLiteral("dtSorguBas"), QStringLiteral("Başlangıç"),
                                    QDate(bugun.year(), 1, 1));
    ust->addStretch(1);

    grdAramaSorgulamaView = panel::saltOkunurGrid(this, QStringLiteral("grdAramaSorgulamaView"), AramaGridDuzeni());
    mmAramaSorgulama = panel::excelMenusu(this, grdAramaSorgulamaView, ppAramaSorgulama, QStringLiteral("ppAramaSorgulama"),
                                          QStringLiteral("mmAramaSorgulama"), &hataBildir);
    // The click handler is wrapped so that a query error goes to hataBildir.
    connect(btnSorguGetir, &QPushButton::clicked, this, [this] { guvenli([this] { btnSorguGetirClick(); }); });

    panel::sayfaYerlesimi(this, ust, grdAramaSorgulamaView);
}

void TAramaSorgulamaSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

void TAramaSorgulamaSayfasi::btnSorguGetirClick()
{
    // Both dates are bound as midnight of the chosen day, with no time taken from the boxes.
    grdAramaSorgulamaView->setResultSet(
        m_db.query(AramaSorgulamaMetni(m_db),
                   {{QStringLiteral("PLAKODU"), panel::plasiyerParametresi(m_user.CariPlasiyerKodu)},
                    {QStringLiteral("BASTARIH"), QDateTime(dtSorguBas->date(), QTime(0, 0))},
                    {QStringLiteral("BITTARIH"), QDateTime(dtSorguBit->date(), QTime(0, 0))}}));
}
