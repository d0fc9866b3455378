/*
 * Turns a user's visibility profile row into a list of column and shown pairs. profilBayraklari is
 * the one table tying each kl_ flag to its product grid and basket columns. profilSatiri fetches
 * the row, and profilUygula walks that table twice over the row, first the grid columns and then
 * the basket columns, before appending the two points columns. yetkiIzinVerir is a separate
 * per-column check that callers apply on top.
 */
#include "AramaGorunurluk.h"

#include "common/grid/VisibilityProfile.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "login/YetkiYukle.h"

// The table is a function-local static, built on the first call and shared by every later one; b
// takes any number of grid columns, while s takes exactly one grid column plus its basket columns.
const QList<ProfilBayragi> &profilBayraklari()
{
    auto b = [](const char *bayrak, QStringList kolonlar, bool depoyaGore = false, QStringList sepet = {}) {
        return ProfilBayragi{QLatin1String(bayrak), std::move(kolonlar), depoyaGore, std::move(sepet)};
    };
    auto s = [](const char *bayrak, const char *kolon, QStringList sepet) {
        return ProfilBayragi{QLatin1String(bayrak), {QLatin1String(kolon)}, false, std::move(sepet)};
    };
    // Initialisation of a local static runs once, even when several threads make the first call at
    // the same time.
    static const QList<ProfilBayragi> bayraklar = {
        b("kl_resim", {QStringLiteral("grdAramaViewResim")}),
        b("kl_stok_kodu", {QStringLiteral("grdAramaViewstokkodu")}),
        b("kl_stok_adi", {QStringLiteral("grdAramaViewStokAdi")}),
        b("kl_marka", {QStringLiteral("grdAramaViewMarka")}),
        b("KL_ARAC", {QStringLiteral("grdAramaViewArac")}),
        s("kl_birim", "grdAramaViewBirim", {QStringLiteral("grdv_Spt_birim")}),
        b("kl_min_siparisadet", {QStringLiteral("grdAramaViewMinSipAdet")}),
        b("kl_KOLIADEDI", {QStringLiteral("grdAramaViewKoliAdet")}),
        b("kl_stok_durumu", {QStringLiteral("grdAramaViewStokDurumu"), QStringLiteral("grdAramaViewStokDurumu1"),
                             QStringLiteral("grdAramaViewStokDurumu2")}, true, {QStringLiteral("grdv_Spt_stokdurum")}),
        s("kl_TedarikciDurum", "grdAramaViewFabrikaStok", {QStringLiteral("grdSepetViewFabrikaStok")}),
        b("kl_bakiye", {QStringLiteral("grdAramaViewBakiye"), QStringLiteral("grdAramaViewBakiye1"),
                        QStringLiteral("grdAramaViewBakiye2")}, true,
          {QStringLiteral("Grdv_Spt_Bakiye"), QStringLiteral("grdv_sb_StokBakiye")}),
        s("kl_liste_fiyati", "grdAramaViewListeFiyati", {QStringLiteral("Grdv_Spt_ListeFiyati")}),
        b("kl_kampanya_fiyati", {QStringLiteral("grdAramaViewKampanyaFiyati")}),
        s("kl_isk1", "grdAramaViewIsk1", {QStringLiteral("grdv_Spt_isk1")}),
        s("kl_isk2", "grdAramaViewIsk2", {QStringLiteral("grdv_spt_isk2")}),
        s("kl_isk3", "grdAramaViewIsk3", {QStringLiteral("grdv_spt_isk3")}),
        s("kl_isk4", "grdAramaViewIsk4", {QStringLiteral("grdv_spt_isk4")}),
        s("kl_isk5", "grdAramaViewIsk5", {QStringLiteral("grdv_spt_isk5")}),
        s("kl_isk6", "grdAramaViewIsk6", {QStringLiteral("grdv_spt_KmpIsk")}),
        s("kl_isk7", "grdAramaViewIsk7", {QStringLiteral("grdv_spt_isk7")}),
        s("kl_net_maliyet", "grdAramaViewNetMaliyet", {QStringLiteral("Grdv_Spt_NetFiyat")}),
        s("kl_kdv_dahil_net_maliyet", "grdAramaViewKDVDahilMaliyet",
          {QStringLiteral("grdv_Spt_KDVNetFiyat"), QStringLiteral("Grdv_Spt_KDVNetToplam")}),
        b("kl_sizin_fiyatiniz", {QStringLiteral("grdAramaViewSizinFiat")}),
        b("kl_isk_fiat", {QStringLiteral("grdAramaViewIskFiat")}),
        b("kl_muadil", {QStringLiteral("grdAramaViewmuadil")}),
        b("kl_tamamlayici", {QStringLiteral("grdAramaViewtamamlayici")}),
        s("kl_ureticikodu", "grdAramaViewUreticiKodu", {QStringLiteral("grdv_spt_ureticikodu")}),
        s("kl_rafkodu", "grdAramaViewRafKodu", {QStringLiteral("grdSepetViewRafKodu")}),
        b("kl_kampanya", {QStringLiteral("grdAramaViewKampanya")}),
        b("kl_stoknot", {QStringLiteral("grdAramaViewStokNot")}),
        b("kl_dovizfiat", {QStringLiteral("grdAramaViewDovizFiat")}),
        b("kl_doviztipi", {QStringLiteral("grdAramaViewDovizTipi")}),
    };
    return bayraklar;
}

db::ResultSet profilSatiri(const db::Database &db, const TProgramUser &user)
{
    // The owner's code is bound as a value, never put into the statement text.
    const visibility::Owner sahip = user.isSalesRep() ? visibility::Owner::SalesRep : visibility::Owner::Customer;
    const QString kod = user.isSalesRep() ? user.KullaniciKodu : user.CariKodu;
    return db.query(visibility::selectStatement(sahip), {{QStringLiteral("kodu"), kod}});
}

// Reads only row 0 of the result. A flag counts as on only when the row exists, has that column
// and flagState reports Ticked, so a missing column hides its columns just as an unticked flag
// does.
ProfilSonucu profilUygula(const db::ResultSet &profil, int stokDurum, bool puanUygulamasi, bool puanDeger)
{
    ProfilSonucu sonuc;
    const bool satirVar = !profil.isEmpty();
    // The caption stays empty unless the row carries kl_baslik.
    if (satirVar && profil.hasColumn(QStringLiteral("kl_baslik")))
        sonuc.sizinFiatBasligi = profil.str(0, QStringLiteral("kl_baslik"));
    for (const ProfilBayragi &b : profilBayraklari()) {
        bool acik = false;
        if (satirVar && profil.hasColumn(b.bayrak))
            acik = visibility::flagState(profil.value(0, b.bayrak)) == visibility::FlagState::Ticked;
        for (qsizetype i = 0; i < b.kolonlar.size(); ++i) {
            bool gorunur = acik;
            // Only the warehouse-dependent flags, kl_stok_durumu and kl_bakiye, reach these
            // branches. Example with the flag ticked and stokDurum 2: index 0 is shown, index 1 is
            // shown (2 > 1) and index 2 is hidden (2 ≠ 3); with stokDurum 3 all three are shown.
            if (b.depoyaGore && i == 1)
                gorunur = acik && stokDurum > 1;
            else if (b.depoyaGore && i == 2)
                gorunur = acik && stokDurum == 3;
            sonuc.kolonlar.append({b.kolonlar.at(i), gorunur});
        }
    }
    // The second pass appends the basket columns after every grid column and ignores the warehouse
    // count; flags without basket columns, such as kl_resim, add nothing here.
    for (const ProfilBayragi &b : profilBayraklari()) {
        if (b.sepetKolonlari.isEmpty())
            continue;
        const bool acik = satirVar && profil.hasColumn(b.bayrak)
                          && visibility::flagState(profil.value(0, b.bayrak)) == visibility::FlagState::Ticked;
        for (const QString &kolon : b.sepetKolonlari)
            sonuc.kolonlar.append({kolon, acik});
    }
    // The points columns are not in the table and follow the two arguments directly.
    sonuc.kolonlar.append({QStringLiteral("grdAramaViewPuan"), puanUygulamasi});
    sonuc.kolonlar.append({QStringLiteral("grdAramaViewPuanDeger"), puanDeger});
    return sonuc;
}

// A permission row that was not found lets every column through. Otherwise only the named picture,
// equivalents and balance columns can be refused, and any other column returns true.
bool yetkiIzinVerir(const CariYetkileri &yetki, const QString &kolon)
{
    if (!yetki.bulundu)
        return true;
    if (kolon == QLatin1String("grdAramaViewResim") || kolon == QLatin1String("grdSepetViewResim"))
        return yetki.RESIM_GOSTER;
    if (kolon == QLatin1String("grdAramaViewmuadil") || kolon == QLatin1String("grdv_spt_Muadil"))
        return yetki.MUADIL_GOSTER;
    // The prefix match covers grdAramaViewBakiye and its numbered siblings 1 to 3.
    if (kolon.startsWith(QLatin1String("grdAramaViewBakiye")) || kolon == QLatin1String("Grdv_Spt_Bakiye")
        || kolon == QLatin1String("grdv_sb_StokBakiye"))
        return !yetki.MIKTAR_GOSTERME;
    return true;
}
