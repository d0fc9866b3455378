/*
 * Turns the search form's fields into the stored procedure's parameters and decides whether a
 * search may run. kriterVar checks that anything is filled in, and aranabilir adds that a chosen
 * main category must really filter something. The same fields feed the log line and the not-found
 * message, and aramaSorgusu lists its placeholders in the order parametreler builds them.
 */
#include "AramaKriterleri.h"

#include "core/ProgramUser.h"

#include <QStringList>

bool AramaKriterleri::kriterVar() const
{
    // A stock status counts from index 0, so choosing the first entry alone is enough; the main
    // category is judged by its text, not by its index.
    const bool bos = anaKategoriMetni.isEmpty() && metin.isEmpty() && altKategori1Metni.isEmpty()
        && altKategori2Metni.isEmpty() && tedarikci.isEmpty() && aracModel.isEmpty() && grupKodu.isEmpty()
        && orjinalKodu.isEmpty() && aracMarka.isEmpty() && stokDurumIndex < 0 && muadil.isEmpty()
        && tamamlayici.isEmpty() && !kampanya && !yeni && !ldYedek;
    return !bos;
}

bool AramaKriterleri::aranabilir(const TProgramUser &user) const
{
    // Example: with a main category selected but an empty value, ANAGRUP becomes "%", which
    // parametrelerSuzuyor strips to nothing. With no other filter the search is refused, even
    // though kriterVar holds through the category text.
    return kriterVar() && (anaKategoriIndex == 0 || parametrelerSuzuyor(parametreler(user)));
}

db::Params AramaKriterleri::parametreler(const TProgramUser &user) const
{
    // The main group matches as a prefix through the trailing %; with no main category the
    // parameter is an empty string.
    const QString anaGrup = anaKategoriIndex > 0 ? anaKategoriDegeri + QLatin1Char('%') : QString();
    return {
        {QStringLiteral("METIN"), metin},
        {QStringLiteral("MARKA"), tedarikci},
        {QStringLiteral("CARIKOD"), user.CariKodu},
        {QStringLiteral("ANAGRUP"), anaGrup},
        {QStringLiteral("ALTGRUP1"), altKategori1Degeri},
        {QStringLiteral("ALTGRUP2"), altKategori2Degeri},
        {QStringLiteral("ARACMARKA"), aracMarka},
        {QStringLiteral("ARACMODEL"), aracModel},
        {QStringLiteral("MUADIL"), muadil},
        {QStringLiteral("TAMAMLAYICI"), tamamlayici},
        {QStringLiteral("STOKDURUM"), stokDurumIndex >= 0 ? stokDurumDegeri : QString()},
        {QStringLiteral("KMP"), kampanya},
        {QStringLiteral("YENI"), yeni},
        {QStringLiteral("ISPLASIYER"), user.isSalesRep()},
    };
}

QString AramaKriterleri::logMetni() const
{
    QString log;
    auto ekle = [&log](const char *etiket, const QString &deger) {
        if (!deger.isEmpty())
            log += QString::fromUtf8(etiket) + QStringLiteral("->{") + deger + QStringLiteral("} ");
    };
    ekle("[Hızlı Arama]", metin);
    ekle("[Araç Marka]", aracMarka);
    ekle("[Araç Model]", aracModel);
    // Index 0 is left out of the log even though it counts as a criterion.
    if (stokDurumIndex > 0)
        ekle("[Stok Durumu]", stokDurumAciklama);
    ekle("[Tedarikçi]", tedarikci);
    ekle("[Ana Ürün Grubu]", anaKategoriMetni);
    ekle("[Alt Ürün Grubu 1]", altKategori1Metni);
    ekle("[Alt Ürün Grubu 2]", altKategori2Metni);
    if (kampanya)
        ekle("[Kampanya]", QStringLiteral("x"));
    if (yeni)
        ekle("[Yeni]", QStringLiteral("x"));
    ekle("[Muadil]", muadil);
    ekle("[Orjinal Kodu]", orjinalKodu);
    ekle("[Grup Kodu]", grupKodu);
    return log;
}

QString AramaKriterleri::bulunamadiMesaji() const
{
    QString mesaj;
    if (!tedarikci.isEmpty())
        mesaj += tedarikci + QStringLiteral(" Markalı ");
    if (kampanya)
        mesaj += QStringLiteral(" Kampanyalı ");
    if (yeni)
        mesaj += QStringLiteral(" Yeni ");
    if (!metin.isEmpty())
        mesaj += QLatin1Char(' ') + metin + QStringLiteral(" aramalı ");
    // The closing phrase is added only when at least one of supplier, campaign, new or text is
    // set; otherwise the message stays empty.
    if (!mesaj.isEmpty())
        mesaj += QStringLiteral(" ürün bulunamadı.. ");
    return mesaj;
}

bool parametrelerSuzuyor(const db::Params &parametreler)
{
    for (const db::Param &p : parametreler) {
        // Names are compared upper-cased, so a parameter written in other letter case is still
        // recognised.
        const QString ad = p.name.toUpper();
        if (ad == QLatin1String("CARIKOD") || ad == QLatin1String("ISPLASIYER"))
            continue; // whose prices, not which products
        // A false flag never filters and a true one always does.
        if (p.value.typeId() == QMetaType::Bool) {
            if (p.value.toBool())
                return true;
            continue;
        }
        QString deger = p.value.toString().trimmed();
        // a category prefix made only of wildcards matches every code
        if (ad == QLatin1String("ANAGRUP") || ad.startsWith(QLatin1String("ALTGRUP")))
            deger.remove(QLatin1Char('%'));
        if (!deger.isEmpty())
            return true;
    }
    return false;
}

QString aramaSorgusu(const QString &prosedur)
{
    // The procedure name goes into the text as given, followed by the placeholders in the same
    // order as parametreler.
    return QStringLiteral("EXEC ") + prosedur
        + QStringLiteral(" :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
                         ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER");
}

QString aramaLogSorgusu()
{
    return QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)\n"
                          "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)");
}
