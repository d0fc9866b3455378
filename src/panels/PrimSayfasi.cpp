/*
 * Builds the premium page that the rep page and the support page share. The constructor lays out a
 * load button, an optional rep picker and two date boxes above a read-only grid with an Excel
 * menu. The button runs Getir through guvenli, so an exception goes to hataBildir instead of
 * escaping the slot. Getir first asks the subclass through yuklenebilir whether it may load, and
 * asks plasiyerKodu for the rep. It then keeps the procedure's rows in m_satirlar and gives them
 * to the grid.
 */
#include "panels/PrimSayfasi.h"

#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "core/Clock.h"
#include "core/ProgramDurumu.h"
#include "db/Database.h"
#include "panels/PanelAraclari.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>

using panel::kolon;
using panel::tutarKolonu;

GridLayout TPrimSayfasi::PrimGridDuzeni()
{
    const QString tarih = QStringLiteral("dd.MM.yyyy");
    GridLayout l;
    l.columns << kolon("TIPI", "Tipi", 100) << kolon("BELGE_NO", "Belge No", 130) << kolon("TARIH", "Tarih", 100, tarih)
              << kolon("VADE_TARIHI", "Vade", 100, tarih) << kolon("CARI_KOD", "Cari Kod", 100)
              << kolon("CARI_ISIM", "Cari İsim", 320) << kolon("ACIKLAMA", "Açıklama", 150)
              << tutarKolonu("TUTAR", "Tutar", 140) << tutarKolonu("PRIM", "Prim", 120);
    return l;
}

TPrimSayfasi::TPrimSayfasi(const db::Database &db, const Adlar &adlar, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(adlar.sayfa);
    // The Excel menu is given the address of this member rather than a copy.
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnGetir = panel::yukleDugmesi(this, ust, adlar.getir, QStringLiteral("Getir"));
    // With an empty picker name, cmbPlasiyer stays null, so any subclass code that reads it must
    // check for null first.
    if (!adlar.plasiyer.isEmpty())
        cmbPlasiyer = panel::plasiyerKutusu(this, ust, adlar.plasiyer);
    // The default range covers the whole current calendar year. For any day of year Y, the boxes
    // start at 1 January of Y and end at 31 December of Y.
    const QDate bugun = core::clock().today();
    dtBas = panel::tarihKutusu(this, ust, adlar.bas, QStringLiteral("Başlangıç"), QDate(bugun.year(), 1, 1));
    dtBit = panel::tarihKutusu(this, ust, adlar.bit, QStringLiteral("Bitiş"), QDate(bugun.year(), 12, 31));
    ust->addStretch(1);

    grdPrim = panel::saltOkunurGrid(this, adlar.grid, PrimGridDuzeni());
    mmExcel = panel::excelMenusu(this, grdPrim, ppPrim, adlar.menu, adlar.excel, &hataBildir);
    connect(btnGetir, &QPushButton::clicked, this, [this] { guvenli([this] { Getir(); }); });

    panel::sayfaYerlesimi(this, ust, grdPrim);
}

void TPrimSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

void TPrimSayfasi::Getir()
{
    // When either check fails, the method returns before querying, so the grid keeps whatever rows
    // it showed before.
    if (!ProgramDurumu::GirisYapildi || !yuklenebilir())
        return;
    // Both dates go to the procedure as date-times at midnight.
    m_satirlar = m_db.query(QStringLiteral("EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS"),
                            {{QStringLiteral("PLASIYERKODU"), plasiyerKodu()},
                             {QStringLiteral("BASLAMA"), QDateTime(dtBas->date(), QTime(0, 0))},
                             {QStringLiteral("BITIS"), QDateTime(dtBit->date(), QTime(0, 0))}});
    grdPrim->setResultSet(m_satirlar);
}
