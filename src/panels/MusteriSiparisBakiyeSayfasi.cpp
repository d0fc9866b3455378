/*
 * Builds the order balance page: a "Yenile" button on the top bar over a read-only grid whose
 * footer sums the three quantity columns and the remaining amount, with an Excel entry in its
 * context menu. A click runs btnSiparisBakiyeClick through guvenli, so a failing query reaches
 * hataBildir rather than escaping the Qt slot. Each load replaces the grid's rows with the
 * balances for the user's rep code.
 */
#include "panels/MusteriSiparisBakiyeSayfasi.h"

#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "panels/PanelAraclari.h"

#include <QHBoxLayout>
#include <QPushButton>

using panel::kolon;

GridLayout TMusteriSiparisBakiyeSayfasi::BakiyeGridDuzeni()
{
    // The three quantity columns share the ",0" format and a footer that sums them; "Stok Bakiye"
    // has the same format but no sum.
    const auto adet = [](const char *alan, const char *baslik) {
        GridColumn c = kolon(alan, baslik, 100, QStringLiteral(",0"));
        c.summary = GridColumn::Sum;
        return c;
    };
    GridLayout l;
    l.columns << kolon("PLASIYER_KODU", "Plasiyer Kodu", 100) << kolon("cari_isim", "Cari İsim", 270)
              << kolon("IL", "İl", 85) << kolon("ILCE", "İlçe", 110) << kolon("fisno", "Siparis No", 130)
              << kolon("tarih", "Tarih", 85, QStringLiteral("dd.MM.yyyy")) << kolon("STOK_KODU", "Stok Kodu", 110)
              << kolon("stok_adi", "Stok Adı", 270) << kolon("URETICI_KODU", "Üretici Kodu", 110)
              << kolon("MARKA", "Marka", 100) << kolon("STOK_BAKIYE", "Stok Bakiye", 90, QStringLiteral(",0"))
              << adet("miktar", "Sipariş Miktarı") << adet("TESLIMMIK", "Sevk Edilen") << adet("KALANMIK", "Kalan Miktar")
              << panel::tutarKolonu("kalantutar", "Kalan Tutar", 130);
    return l;
}

TMusteriSiparisBakiyeSayfasi::TMusteriSiparisBakiyeSayfasi(const db::Database &db, const TProgramUser &user,
                                                           QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("MusteriSiparisBakiyeSayfasi"));
    // Set before the export menu is made; the menu reads hataBildir through its address when the
    // entry fires, so a handler assigned later is the one used.
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnSiparisBakiye = panel::yukleDugmesi(this, ust, QStringLiteral("btnSiparisBakiye"), QStringLiteral("Yenile"));
    ust->addStretch(1);

    grdSiparisBakiyeView = panel::saltOkunurGrid(this, QStringLiteral("grdSiparisBakiyeView"), BakiyeGridDuzeni());
    mmSiparisBakiyeExcel = panel::excelMenusu(this, grdSiparisBakiyeView, ppSiparisBakiye, QStringLiteral("ppSiparisBakiye"),
                                              QStringLiteral("mmSiparisBakiyeExcel"), &hataBildir);
    connect(btnSiparisBakiye, &QPushButton::clicked, this, [this] { guvenli([this] { btnSiparisBakiyeClick(); }); });

    panel::sayfaYerlesimi(this, ust, grdSiparisBakiyeView);
}

void TMusteriSiparisBakiyeSayfasi::guvenli(const std::function<void()> &is) { panel::guvenli(is, hataBildir); }

void TMusteriSiparisBakiyeSayfasi::btnSiparisBakiyeClick()
{
    // Before login the click does nothing and the grid keeps the rows it shows.
    if (!ProgramDurumu::GirisYapildi)
        return;
    // A blank rep code goes as null, and the branch parameter is always null.
    grdSiparisBakiyeView->setResultSet(
        m_db.query(QStringLiteral("EXEC ap_PlsSiparisBakiye :PLASIYERKODU,:SUBEKODU"),
                   {{QStringLiteral("PLASIYERKODU"), panel::plasiyerParametresi(m_user.CariPlasiyerKodu)},
                    {QStringLiteral("SUBEKODU"), QVariant()}}));
}
