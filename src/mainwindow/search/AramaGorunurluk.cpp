#include "AramaGorunurluk.h"

#include "common/grid/VisibilityProfile.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "login/YetkiYukle.h"

const QList<ProfilBayragi> &profilBayraklari()
{
    auto b = [](const char *bayrak, QStringList kolonlar, bool depoyaGore = false) {
        return ProfilBayragi{QLatin1String(bayrak), std::move(kolonlar), depoyaGore};
    };
    static const QList<ProfilBayragi> bayraklar = {
        b("kl_resim", {QStringLiteral("grdAramaViewResim")}),
        b("kl_stok_kodu", {QStringLiteral("grdAramaViewstokkodu")}),
        b("kl_stok_adi", {QStringLiteral("grdAramaViewStokAdi")}),
        b("kl_marka", {QStringLiteral("grdAramaViewMarka")}),
        b("KL_ARAC", {QStringLiteral("grdAramaViewArac")}),
        b("kl_birim", {QStringLiteral("grdAramaViewBirim")}),
        b("kl_min_siparisadet", {QStringLiteral("grdAramaViewMinSipAdet")}),
        b("kl_KOLIADEDI", {QStringLiteral("grdAramaViewKoliAdet")}),
        b("kl_stok_durumu", {QStringLiteral("grdAramaViewStokDurumu"), QStringLiteral("grdAramaViewStokDurumu1"),
                             QStringLiteral("grdAramaViewStokDurumu2")}, true),
        b("kl_TedarikciDurum", {QStringLiteral("grdAramaViewFabrikaStok")}),
        b("kl_bakiye", {QStringLiteral("grdAramaViewBakiye"), QStringLiteral("grdAramaViewBakiye1"),
                        QStringLiteral("grdAramaViewBakiye2")}, true),
        b("kl_liste_fiyati", {QStringLiteral("grdAramaViewListeFiyati")}),
        b("kl_kampanya_fiyati", {QStringLiteral("grdAramaViewKampanyaFiyati")}),
        b("kl_isk1", {QStringLiteral("grdAramaViewIsk1")}),
        b("kl_isk2", {QStringLiteral("grdAramaViewIsk2")}),
        b("kl_isk3", {QStringLiteral("grdAramaViewIsk3")}),
        b("kl_isk4", {QStringLiteral("grdAramaViewIsk4")}),
        b("kl_isk5", {QStringLiteral("grdAramaViewIsk5")}),
        b("kl_isk6", {QStringLiteral("grdAramaViewIsk6")}),
        b("kl_isk7", {QStringLiteral("grdAramaViewIsk7")}),
        b("kl_net_maliyet", {QStringLiteral("grdAramaViewNetMaliyet")}),
        b("kl_kdv_dahil_net_maliyet", {QStringLiteral("grdAramaViewKDVDahilMaliyet")}),
        b("kl_sizin_fiyatiniz", {QStringLiteral("grdAramaViewSizinFiat")}),
        b("kl_isk_fiat", {QStringLiteral("grdAramaViewIskFiat")}),
        b("kl_muadil", {QStringLiteral("grdAramaViewmuadil")}),
        b("kl_tamamlayici", {QStringLiteral("grdAramaViewtamamlayici")}),
        b("kl_ureticikodu", {QStringLiteral("grdAramaViewUreticiKodu")}),
        b("kl_rafkodu", {QStringLiteral("grdAramaViewRafKodu")}),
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

ProfilSonucu profilUygula(const db::ResultSet &profil, int stokDurum, bool puanUygulamasi, bool puanDeger)
{
    ProfilSonucu sonuc;
    const bool satirVar = !profil.isEmpty();
    if (satirVar && profil.hasColumn(QStringLiteral("kl_baslik")))
        sonuc.sizinFiatBasligi = profil.str(0, QStringLiteral("kl_baslik"));
    for (const ProfilBayragi &b : profilBayraklari()) {
        bool acik = false;
        if (satirVar && profil.hasColumn(b.bayrak))
            acik = visibility::flagState(profil.value(0, b.bayrak)) == visibility::FlagState::Ticked;
        for (qsizetype i = 0; i < b.kolonlar.size(); ++i) {
            bool gorunur = acik;
            if (b.depoyaGore && i == 1)
                gorunur = acik && stokDurum > 1;
            else if (b.depoyaGore && i == 2)
                gorunur = acik && stokDurum == 3;
            sonuc.kolonlar.append({b.kolonlar.at(i), gorunur});
        }
    }
    sonuc.kolonlar.append({QStringLiteral("grdAramaViewPuan"), puanUygulamasi});
    sonuc.kolonlar.append({QStringLiteral("grdAramaViewPuanDeger"), puanDeger});
    return sonuc;
}

bool yetkiIzinVerir(const CariYetkileri &yetki, const QString &kolon)
{
    if (!yetki.bulundu)
        return true;
    if (kolon == QLatin1String("grdAramaViewResim"))
        return yetki.RESIM_GOSTER;
    if (kolon == QLatin1String("grdAramaViewmuadil"))
        return yetki.MUADIL_GOSTER;
    if (kolon.startsWith(QLatin1String("grdAramaViewBakiye")))
        return !yetki.MIKTAR_GOSTERME;
    return true;
}
