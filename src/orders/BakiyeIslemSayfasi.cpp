/*
 * A list page of order-balance operations loaded by a stored procedure through the shared list
 * page. The constructor renames the refresh button, adds a button that closes every listed
 * operation, and wires double-click on the grid. Closing updates each row's operation inside one
 * transaction, keeping only rows still in state 'A', and then reloads. A double-click passes the
 * focused row's customer code to one of two callbacks, chosen by the row's operation, and reloads
 * in every case.
 */
#include "orders/BakiyeIslemSayfasi.h"

#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "db/Database.h"

#include <QAbstractItemView>
#include <QPushButton>

TBakiyeIslemSayfasi::TBakiyeIslemSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : TSevkListesiSayfasi(db, QStringLiteral("EXEC ap_SiparisBakiyeIslemleri"), Duzen(), "grdSipBakiyeView", parent),
      m_user(user)
{
    setObjectName(QStringLiteral("BakiyeIslemSayfasi"));
    btnYenile->setObjectName(QStringLiteral("btnBakiyeIslem"));
    btnIslemKapat = dugmeEkle("btnIslemKapat", QStringLiteral("İşlemleri Kapat"));
    connect(btnIslemKapat, &QPushButton::clicked, this, [this] { guvenli([this] { btnIslemKapatClick(); }); });
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { guvenli([this] { grdSipBakiyeViewDblClick(); }); });
}

GridLayout TBakiyeIslemSayfasi::Duzen()
{
    auto k = [](const char *alan, const char *baslik, int genislik, const QString &bicim = {}) {
        return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
    };
    GridColumn islem = k("islem", "İşlem", 90);
    // The operation column shows a picture and readable text for the two known values, SEVK and
    // IPTAL.
    islem.iconMap = {{QStringLiteral("SEVK"), QStringLiteral(":/siparisonay/aktarildi.png")},
                     {QStringLiteral("IPTAL"), QStringLiteral(":/siparisonay/hata.png")}};
    islem.iconTexts = {{QStringLiteral("SEVK"), QStringLiteral("Sevk Et")}, {QStringLiteral("IPTAL"), QStringLiteral("İptal Et")}};
    GridLayout d;
    d.columns = {k("cari_kod", "Cari Kod", 80),        k("cari_isim", "Cari İsim", 200),
                 k("islem_tarih", "Tarih", 80, QStringLiteral("dd.MM.yyyy")),
                 k("stok_kodu", "Stok Kodu", 110),     k("stok_adi", "Stok Adı", 200),
                 k("siparis_no", "Sipariş No", 130),   k("kalan_miktar", "Kalan Miktar", 90, QStringLiteral(",0.;-,0.")),
                 islem,                                k("ACIKLAMA", "Not", 250)};
    return d;
}

void TBakiyeIslemSayfasi::btnIslemKapatClick()
{
    // With an empty list the method returns before asking anything, so nothing is written and
    // nothing is reloaded.
    if (satirSayisi() == 0)
        return;
    if (!SorguGoster(QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz..")))
        return;
    {
        // All or none; an operation closed meanwhile by its dialog keeps who closed it and when.
        db::Transaction kapat(m_db);
        const db::ResultSet &rs = satirlar();
        // Each row is updated by its key, recording the user's PlasiyerKodu as the closer and the
        // server's time as the closing time. Rows no longer in state 'A' match nothing.
        for (int r = 0; r < rs.rowCount(); ++r)
            m_db.exec(QStringLiteral("UPDATE tb_siparisbakiyeislem\n"
                                     "   SET durum ='K'\n"
                                     "      ,kapatan_kullanici = :kapatan_kullanici\n"
                                     "      ,kapatma_tarihi    = GETDATE()\n"
                                     " WHERE inc_key_no=:inc_key_no AND durum = 'A'"),
                      {{QStringLiteral("kapatan_kullanici"), m_user.PlasiyerKodu},
                       {QStringLiteral("inc_key_no"), rs.value(r, QStringLiteral("inc_key_no"))}});
        // The commit comes only after every row's update has run.
        kapat.commit();
    }
    UyariGoster(QStringLiteral("İşlemler tamamlandı.."), Olumlu);
    // The list is reloaded so it shows the operations' new states.
    Yenile();
}

void TBakiyeIslemSayfasi::grdSipBakiyeViewDblClick()
{
    // When no row has focus, `odakSatiri` gives a negative value; the callbacks are then skipped
    // and only the reload runs.
    const int r = odakSatiri();
    if (r >= 0) {
        // The value is trimmed so trailing spaces do not defeat the exact comparison with SEVK or
        // IPTAL.
        const QString islem = satirlar().str(r, QStringLiteral("islem")).trimmed();
        const QString cari = satirlar().str(r, QStringLiteral("cari_kod"));
        // Each callback runs only when it has been set. Any other operation value, or a missing
        // callback, does nothing before the reload.
        if (islem == QLatin1String("SEVK") && sevkIrsaliyesi)
            sevkIrsaliyesi(cari);
        else if (islem == QLatin1String("IPTAL") && siparisKapat)
            siparisKapat(cari);
    }
    Yenile();
}
