/*
 * Decides whether the order approval queue announces new rows, and defines the queue grid's
 * columns. tanimlar builds every column together with its object name. KuyrukKolonlari and
 * KuyrukKolonAdlari both read that one list, so column i and name i always belong together.
 * kilitli reads a row's lock flag.
 */
#include "SiparisOnayKurallari.h"

#include <QStringList>

// Resources of a static library are registered by name, outside any namespace.
static void siparisOnayIkonlariniYukle()
{
    // tanimlar calls this on every build, so the icon paths in the columns resolve whichever
    // public function runs first.
    Q_INIT_RESOURCE(siparis_onay_ikonlari);
}

OnayDuyurusu OnayDuyurusuKarari(bool kuyrukOnunde, bool programEtkin, int satirSayisi, bool ses, bool mesaj)
{
    OnayDuyurusu d;
    // No announcement when the queue is in front while the program is active, or when there are no
    // rows. With the queue in front but the program inactive and 3 rows, it announces: the last
    // row is selected, and sound and message follow their flags.
    if ((kuyrukOnunde && programEtkin) || satirSayisi <= 0)
        return d;
    d.sonSatiraGit = true;
    d.sesCal = ses;
    d.mesajGoster = mesaj;
    return d;
}

namespace siparisonay {

namespace {

// Pairs a column with its object name so the two public lists stay aligned index for index.
struct Tanim {
    const char *ad;
    GridColumn kolon;
};

QList<Tanim> tanimlar()
{
    siparisOnayIkonlariniYukle();
    auto k = [](const char *alan, const char *baslik, int genislik) {
        return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik);
    };
    QList<Tanim> t;
    GridColumn sebep = k("KILIT_SEBEP", "Sebep", 120);
    sebep.visible = false;
    t.append({"grdv_KilitSebep", sebep});
    GridColumn no = k("siparis_no", "Sipariş No", 80);
    no.summary = GridColumn::Count;
    no.alignment = Qt::AlignRight;
    t.append({"grdv_SiparisNo", no});
    t.append({"grdv_SubeAdi", k("SUBEADI", "Sevkiyat Yeri", 120)});
    GridColumn tarih = k("tarih", "Sipariş Tarihi", 115);
    tarih.format = QStringLiteral("dd.MM.yyyy");
    t.append({"grdv_Tarih", tarih});
    t.append({"grdv_SevkTipi", k("SEVKTIPI", "Bakiye Takip", 90)});
    t.append({"grdv_SevkFirma", k("SEVKFIRMA", "Sevk Firma", 110)});
    GridColumn kilit = k("kilitli", "Kilit", 40);
    // Only the value "E" gets the lock icon.
    kilit.iconMap = {{QStringLiteral("E"), QStringLiteral(":/siparisonay/kilit.png")}};
    t.append({"grdv_Kilit", kilit});
    t.append({"grdv_CariKodu", k("cari_kodu", "Cari Kodu", 80)});
    t.append({"grdv_KosulKodu", k("KOSUL_KODU", "Koşul Kodu", 85)});
    t.append({"grdv_PlasiyerKodu", k("PLASIYER_KODU", "Plasiyer Kodu", 100)});
    t.append({"grdv_MuhasebeOnay", k("muhasebe_onay", "Muhasebe Onay", 115)});
    t.append({"grdv_CariIsim", k("cari_isim", "Cari İsim", 220)});
    t.append({"grdv_Ilce", k("ILCE", "İlçe", 90)});
    t.append({"grdv_Il", k("IL", "İl", 80)});
    GridColumn tutar = k("genel_toplam", "Tutar", 100);
    tutar.format = QStringLiteral(",0.00;-,0.00");
    tutar.alignment = Qt::AlignRight;
    tutar.summary = GridColumn::Sum;
    tutar.summaryFormat = QStringLiteral("###,##0.00");
    t.append({"grdv_Tutar", tutar});
    t.append({"grdv_SiparisNot", k("siparis_not", "Siparis Not", 180)});
    GridColumn durum = k("ONAYLANMIS", "İşlem Durumu", 155);
    // The status column shows an icon and a text for H, E and X.
    durum.iconMap = {{QStringLiteral("H"), QStringLiteral(":/siparisonay/beklemede.png")},
                     {QStringLiteral("E"), QStringLiteral(":/siparisonay/aktarildi.png")},
                     {QStringLiteral("X"), QStringLiteral(":/siparisonay/hata.png")}};
    durum.iconTexts = {{QStringLiteral("H"), QStringLiteral("Beklemede")},
                       {QStringLiteral("E"), QStringLiteral("Aktarildi")},
                       {QStringLiteral("X"), QStringLiteral("Hata Aktarılamadı")}};
    durum.alignment = Qt::AlignLeft;
    t.append({"grdv_IslemDurumu", durum});
    return t;
}

} // namespace

GridLayout KuyrukKolonlari()
{
    GridLayout layout;
    for (const Tanim &t : tanimlar())
        layout.columns.append(t.kolon);
    return layout;
}

QStringList KuyrukKolonAdlari()
{
    QStringList adlar;
    for (const Tanim &t : tanimlar())
        adlar << QLatin1String(t.ad);
    return adlar;
}

bool kilitli(const QString &kilitDegeri)
{
    // Only "H", after trimming spaces, means unlocked: " H " gives false, "E" gives true, and any
    // other value counts as locked.
    return kilitDegeri.trimmed() != QLatin1String("H");
}

} // namespace siparisonay
