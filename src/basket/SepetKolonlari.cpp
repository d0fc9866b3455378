/*
 * Describes the basket grid. tanimlar builds a single list pairing each column with a fixed name,
 * and both the shown layout and the name-to-index lookup come from it. The user changes only which
 * columns are visible, never how many there are or their order, so SepetKolonu's indexes line up
 * with the layout's columns for every user. Icons come from a static library resource that is
 * registered before the layout is built. Two helpers give the tooltip texts for the stock-state
 * and equivalent-product icons.
 */
#include "SepetKolonlari.h"

#include "core/ProgramUser.h"

#include <QMap>

// Resources of a static library are registered by name, outside any namespace.
static void sepetIkonlariniYukle()
{
    Q_INIT_RESOURCE(sepet_ikonlari);
}

namespace sepet {

namespace {

const QString kTutar = QStringLiteral(",0.00;-,0.00");
const QString kFiyat = QStringLiteral(",0.000;-,0.000");

QMap<QString, QString> durumIkonlari()
{
    // Keys are the stock-state codes the rows carry. They are the same codes StokDurumIpucu
    // answers, with 3ARA taking the caller's text there.
    return {{QStringLiteral("1VAR"), QStringLiteral(":/sepet/durum_var.png")},
            {QStringLiteral("5YOK"), QStringLiteral(":/sepet/durum_yok.png")},
            {QStringLiteral("2KRT"), QStringLiteral(":/sepet/durum_kritik.png")},
            {QStringLiteral("3YOL"), QStringLiteral(":/sepet/durum_yolda.png")},
            {QStringLiteral("4SU"), QStringLiteral(":/sepet/durum_siparis.png")},
            {QStringLiteral("3ARA"), QStringLiteral(":/sepet/durum_arayiniz.png")},
            {QStringLiteral("3MAL"), QStringLiteral(":/sepet/durum_malkabul.png")}};
}

// Pairs the fixed name that SepetKolonu looks up with the column definition shown in the grid.
struct Tanim {
    const char *ad;
    GridColumn kolon;
};

// Columns are visible and unformatted unless told otherwise.
GridColumn kolon(const char *alan, const QString &baslik, int genislik, bool gorunur = true,
                 const QString &bicim = {})
{
    return GridColumn::of(QLatin1String(alan), baslik, genislik, gorunur, bicim);
}

QList<Tanim> tanimlar(const TProgramUser &user)
{
    QList<Tanim> t;
    // The tick icon is chosen by sp_onay being 1 or 0, the values OnayYaz and TumunuIsaretle
    // store.
    GridColumn onay = kolon("sp_onay", QStringLiteral("Onay"), 42);
    onay.iconMap = {{QStringLiteral("1"), QStringLiteral(":/sepet/onay_var.png")},
                    {QStringLiteral("0"), QStringLiteral(":/sepet/onay_yok.png")}};
    t.append({"grdv_spt_onay", onay});
    GridColumn stokKodu = kolon("stok_kodu", QStringLiteral("Stok Kodu"), 120);
    // Counting stock codes gives the number of basket lines in the footer.
    stokKodu.summary = GridColumn::Count;
    t.append({"grdv_Spt_StokKodu", stokKodu});
    t.append({"Grdv_Spt_StokAdi", kolon("STOK_ADI", QStringLiteral("Ürün Adı"), 220)});
    GridColumn resim = kolon("IMG", QString(), 26);
    resim.iconMap = {{QStringLiteral("1"), QStringLiteral(":/sepet/resim.png")}};
    t.append({"grdSepetViewResim", resim});
    t.append({"grdv_spt_not", kolon("sp_not", QStringLiteral("Not"), 100)});
    t.append({"grdv_spt_kullanici", kolon("sepet_kayit", QStringLiteral("Sepete atan"), 90)});
    t.append({"grdv_spt_ureticikodu", kolon("uretici_kodu", QStringLiteral("ORJİNAL KODU"), 110)});
    t.append({"grdv_spt_tarih", kolon("kayit_zamani", QStringLiteral("Tarih Saat"), 115, true, QStringLiteral("dd.MM.yyyy HH:mm"))});
    t.append({"Grdv_Spt_Marka", kolon("marka", QStringLiteral("Tedarikçi"), 100)});
    GridColumn muadil = kolon("muadil", QStringLiteral("M"), 26);
    muadil.iconMap = {{QStringLiteral("1"), QStringLiteral(":/sepet/muadil_var.png")},
                      {QStringLiteral("2"), QStringLiteral(":/sepet/muadil_yok.png")}};
    t.append({"grdv_spt_Muadil", muadil});
    GridColumn miktar = kolon("miktar", QStringLiteral("Miktar"), 85, true, QStringLiteral("#,##0."));
    miktar.summary = GridColumn::Sum;
    miktar.summaryText = QStringLiteral("T.Miktar %1");
    t.append({"Grdv_Spt_Miktar", miktar});
    const char *durumAdlari[] = {"grdv_Spt_stokdurum", "grdv_Spt_stokdurum1", "grdv_Spt_stokdurum2", "grdv_Spt_stokdurum3"};
    const char *durumAlanlari[] = {"stok_durum", "stok_durum1", "stok_durum2", "stok_durum3"};
    for (int i = 0; i < 4; ++i) {
        // Four warehouse-state columns titled Depo, Depo 2, Depo 3 and Depo 4 (i = 1 gives "Depo
        // 2"). Only the first is visible.
        GridColumn d = kolon(durumAlanlari[i], i == 0 ? QStringLiteral("Depo") : QStringLiteral("Depo %1").arg(i + 1), 45, i == 0);
        d.iconMap = durumIkonlari();
        t.append({durumAdlari[i], d});
    }
    GridColumn fabrika = kolon("TSTOKDURUM", QStringLiteral("Fabrika Stok"), 80);
    fabrika.iconMap = {{QStringLiteral("1"), QStringLiteral(":/sepet/fabrika.png")}};
    t.append({"grdSepetViewFabrikaStok", fabrika});
    const char *bakiyeAdlari[] = {"Grdv_Spt_Bakiye", "Grdv_Spt_Bakiye1", "Grdv_Spt_Bakiye2", "Grdv_Spt_Bakiye3"};
    const char *bakiyeAlanlari[] = {"STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2", "STOK_BAKIYE3"};
    // Four balance columns with the same titles, all hidden and shown as whole numbers.
    for (int i = 0; i < 4; ++i)
        t.append({bakiyeAdlari[i], kolon(bakiyeAlanlari[i], i == 0 ? QStringLiteral("Depo") : QStringLiteral("Depo %1").arg(i + 1), 55, false, QStringLiteral("#,##0."))});
    t.append({"grdv_Spt_birim", kolon("olcu_br1", QStringLiteral("Birim"), 45)});
    t.append({"Grdv_Spt_ListeFiyati", kolon("Liste_fiat", QStringLiteral("Liste Fiyatı"), 80, true, kTutar)});
    const char *iskAdlari[] = {"grdv_Spt_isk1", "grdv_spt_isk2", "grdv_spt_isk3", "grdv_spt_isk4", "grdv_spt_isk5", "grdv_spt_KmpIsk", "grdv_spt_isk7"};
    for (int i = 0; i < 7; ++i) {
        // Builds fields ORAN1 to ORAN7 titled İsk 1 to İsk 7. Discounts 1, 2, 3 and 6 (the one
        // named KmpIsk) are hidden.
        const bool gorunur = !(i == 0 || i == 1 || i == 2 || i == 5);
        t.append({iskAdlari[i], kolon(QStringLiteral("ORAN%1").arg(i + 1).toLatin1().constData(),
                                      QStringLiteral("İsk %1").arg(i + 1), 55, gorunur, kTutar)});
    }
    // The pocket discount is visible only to sales reps. The special price is visible only to
    // sales reps with IsOzelFiyat. Both columns exist for every user, so the indexes never shift.
    t.append({"grdv_spt_CepIsk", kolon("cep_isk", QStringLiteral("CEP %"), 50, user.isSalesRep(), kTutar)});
    t.append({"grdv_spt_OzelFiyat", kolon("OZELFIYAT", QStringLiteral("Özel Fiyat"), 70, user.isSalesRep() && user.IsOzelFiyat, kTutar)});
    GridColumn net = kolon("NETMALIYET", QStringLiteral("Net Fiyat"), 80, true, kFiyat);
    net.cost = true;
    t.append({"Grdv_Spt_NetFiyat", net});
    t.append({"grdv_Spt_KDVNetFiyat", kolon("KDVNETMALIYET", QStringLiteral("KDV'li Net Fiyat"), 90, true, kFiyat)});
    GridColumn netToplam = kolon("NETTOPLAM", QStringLiteral("Net Toplam"), 90, true, kTutar);
    netToplam.summary = GridColumn::Sum;
    t.append({"Grdv_Spt_NetToplam", netToplam});
    GridColumn kdvToplam = kolon("KDVLINETTOPLAM", QStringLiteral("KDV'li Net Toplam"), 100, true, kTutar);
    kdvToplam.summary = GridColumn::Sum;
    t.append({"Grdv_Spt_KDVNetToplam", kdvToplam});
    t.append({"grdSepetViewRafKodu", kolon("raf_kodu", QStringLiteral("Raf Kodu"), 70)});
    // A hidden, untitled campaign column that still takes its place in the index order.
    t.append({"grdSepetViewKampanya", kolon("KAMPANYA", QString(), 30, false)});
    return t;
}

} // namespace

GridLayout SepetGridDuzeni(const TProgramUser &user)
{
    // Registers the resource so the :/sepet icon paths above resolve.
    sepetIkonlariniYukle();
    GridLayout layout;
    for (const Tanim &t : tanimlar(user))
        layout.columns.append(t.kolon);
    layout.headerHeight = 35;
    // Sorting is off, so the rows keep the order they are given in.
    layout.sortable = false;
    return layout;
}

const QStringList &SepetKolonAdlari()
{
    // Built once, on first use, from a default user. Visibility is the only thing the user
    // affects, so the names and their order hold for everyone.
    static const QStringList adlar = [] {
        QStringList a;
        for (const Tanim &t : tanimlar(TProgramUser{}))
            a << QLatin1String(t.ad);
        return a;
    }();
    return adlar;
}

int SepetKolonu(const QString &ad)
{
    // Gives -1 for a name that is not in the list.
    return SepetKolonAdlari().indexOf(ad);
}

QString StokDurumIpucu(const QString &kod, const QString &arayinizMetni)
{
    static const QMap<QString, QString> metinler = {
        {QStringLiteral("1VAR"), QStringLiteral("Stok Var")},
        {QStringLiteral("5YOK"), QStringLiteral("Stok Yok")},
        {QStringLiteral("2KRT"), QStringLiteral("Stok Kritik Miktarda")},
        {QStringLiteral("3YOL"), QStringLiteral("Stok Tedarik Sürecinde")},
        {QStringLiteral("4SU"), QStringLiteral("Sipariş Üzerine Getirtilir.")},
        {QStringLiteral("3MAL"), QStringLiteral("Mal Kabul Aşamasında.")}};
    // 3ARA takes the caller's text instead of a fixed one. An unknown code gives an empty string.
    if (kod == QLatin1String("3ARA"))
        return arayinizMetni;
    return metinler.value(kod);
}

QString MuadilIpucu(int muadil)
{
    // Values 1 and 2 match the two icons of the M column. Any other value gets no tooltip.
    if (muadil == 1)
        return QStringLiteral("Muadili var, stokta mevcut");
    if (muadil == 2)
        return QStringLiteral("Muadili var, stokta mevcut değil");
    return {};
}

} // namespace sepet
