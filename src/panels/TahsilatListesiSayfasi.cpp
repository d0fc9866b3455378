/*
 * Builds the collection list page: a top row with the load button, two date boxes set to today and
 * the save button, above a read-only grid with an Excel menu. The buttons and the grid's double
 * click each run through guvenli, which passes the work and hataBildir to panel::guvenli. Loading
 * fills m_satirlar and shows it in the grid. A double click reads the same m_satirlar, so it does
 * nothing until rows are loaded. Both ways of opening the form call the tahsilatFormu callback and
 * do nothing while it is unset.
 */
#include "panels/TahsilatListesiSayfasi.h"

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

GridLayout TTahsilatListesiSayfasi::TahsilatGridDuzeni()
{
    // Only the first column has a summary, which is a count of the listed rows.
    GridColumn pls = kolon("PLASIYER_KODU", "Plasiyer Kodu", 110);
    pls.summary = GridColumn::Count;
    GridLayout l;
    l.columns << pls << kolon("TARIH", "Tarih", 100, QStringLiteral("dd.MM.yyyy")) << kolon("CARI_KOD", "Cari Kod", 110)
              << kolon("CARI_ISIM", "Cari İsim", 320) << kolon("IL", "İl", 120) << kolon("ILCE", "İlçe", 120)
              << panel::tutarKolonu("TAHSILAT", "Tahsilat Miktarı", 150);
    return l;
}

TTahsilatListesiSayfasi::TTahsilatListesiSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("TahsilatListesiSayfasi"));
    // guvenli reads hataBildir at each call, so a handler set after construction is used by the
    // buttons and the grid.
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnTahsilatGetir = panel::yukleDugmesi(this, ust, QStringLiteral("btnTahsilatGetir"), QStringLiteral("Getir"));
    const QDate bugun = core::clock().today();
    dtTahsilatBas = panel::tarihKutusu(this, ust, QStringLiteral("dtTahsilatBas"), QStringLiteral("Başlangıç"), bugun);
    dtTahsilatBit = panel::tarihKutusu(this, ust, QStringLiteral("dtTahsilatBit"), QStringLiteral("Bitiş"), bugun);
    btnTahsilatKayit = new QPushButton(QStringLiteral("Tahsilat Kaydet"), this);
    btnTahsilatKayit->setObjectName(QStringLiteral("btnTahsilatKayit"));
    btnTahsilatKayit->setMinimumSize(120, 30);
    ust->addWidget(btnTahsilatKayit);
    ust->addStretch(1);

    grdUListesiView = panel::saltOkunurGrid(this, QStringLiteral("grdUListesiView"), TahsilatGridDuzeni());
    mmTahsilatListesi = panel::excelMenusu(this, grdUListesiView, ppTahsilatListesi, QStringLiteral("ppTahsilatListesi"),
                                           QStringLiteral("mmTahsilatListesi"), &hataBildir);
    connect(btnTahsilatGetir, &QPushButton::clicked, this, [this] { guvenli([this] { btnTahsilatGetirClick(); }); });
    connect(btnTahsilatKayit, &QPushButton::clicked, this, [this] { guvenli([this] { btnTahsilatKayitClick(); }); });
    connect(grdUListesiView, &QAbstractItemView::doubleClicked, this,
            [this] { guvenli([this] { grdUListesiViewDblClick(); }); });

    panel::sayfaYerlesimi(this, ust, grdUListesiView);
}

void TTahsilatListesiSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

void TTahsilatListesiSayfasi::btnTahsilatGetirClick()
{
    // Both dates go to the procedure as datetimes at midnight, and the rep code is passed through
    // panel::plasiyerParametresi before it is bound.
    m_satirlar = m_db.query(QStringLiteral("EXEC ap_ZiyaretListesi :PLSKODU,:BAS,:BIT"),
                            {{QStringLiteral("PLSKODU"), panel::plasiyerParametresi(m_user.CariPlasiyerKodu)},
                             {QStringLiteral("BAS"), QDateTime(dtTahsilatBas->date(), QTime(0, 0))},
                             {QStringLiteral("BIT"), QDateTime(dtTahsilatBit->date(), QTime(0, 0))}});
    grdUListesiView->setResultSet(m_satirlar);
}

void TTahsilatListesiSayfasi::grdUListesiViewDblClick()
{
    const QModelIndex odak = grdUListesiView->currentIndex();
    if (!odak.isValid() || m_satirlar.isEmpty() || !tahsilatFormu)
        return;
    // The view row is mapped through the grid model's sourceRow, so the row read from m_satirlar
    // is the one the user saw even when the view's order differs from the result set's.
    const int r = grdUListesiView->gridModel()->sourceRow(odak.row());
    tahsilatFormu(m_satirlar.str(r, QStringLiteral("CARI_KOD")), m_satirlar.str(r, QStringLiteral("CARI_ISIM")),
                  m_satirlar.toDate(r, QStringLiteral("TARIH")));
}

void TTahsilatListesiSayfasi::btnTahsilatKayitClick()
{
    // Uses the signed-in user's own customer code and name, with today's date from core::clock.
    if (tahsilatFormu)
        tahsilatFormu(m_user.CariKodu, m_user.Cariisim, core::clock().today());
}
