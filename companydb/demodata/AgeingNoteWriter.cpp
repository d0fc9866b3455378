#include "Writers.h"

#include <QStringList>

namespace companydb::demo {

namespace {

// The accounting's regions follow the provinces of the demo dealers.
QString regionOf(const QString &province)
{
    static const std::vector<std::pair<QString, QStringList>> regions = {
        {QStringLiteral("KUZEY EGE"), {QStringLiteral("İZMİR"), QStringLiteral("MANİSA")}},
        {QStringLiteral("GÜNEY EGE"), {QStringLiteral("AYDIN"), QStringLiteral("MUĞLA")}},
        {QStringLiteral("İÇ EGE"), {QStringLiteral("DENİZLİ"), QStringLiteral("UŞAK"), QStringLiteral("AFYONKARAHİSAR")}},
        {QStringLiteral("BATI AKDENİZ"), {QStringLiteral("ANTALYA")}},
        {QStringLiteral("GÖLLER"), {QStringLiteral("BURDUR"), QStringLiteral("ISPARTA")}},
    };
    for (const auto &[region, provinces] : regions)
        if (provinces.contains(province))
            return region;
    return province;
}

} // namespace

// The region and the accounting's short notes of every customer: how it usually pays (MKÖ), its
// payment rhythm (OPS), its record (SCL) and a free note (NOT), some left empty as in real use.
// A stream of its own leaves the other areas' rows as they were.
void writeAgeingNotes(const Context &ctx)
{
    struct Customer {
        QString code, province, state;
    };
    std::vector<Customer> customers;
    {
        sqlite::Statement list(ctx.db, QStringLiteral(
            "SELECT cari_kod, IFNULL(il, ''), IFNULL(cari_durumu, '') FROM tb_carisabit ORDER BY cari_kod"));
        while (list.step())
            customers.push_back({list.columnText(0), list.columnText(1), list.columnText(2)});
    }
    static const std::vector<QString> means = {QStringLiteral("ÇEK"), QStringLiteral("HAVALE / EFT"),
                                               QStringLiteral("NAKİT"), QStringLiteral("KREDİ KARTI")};
    static const std::vector<QString> rhythms = {QStringLiteral("AY SONU"), QStringLiteral("15 GÜNDE BİR"),
                                                 QStringLiteral("HAFTALIK"), QStringLiteral("FATURA VADESİNDE")};
    static const std::vector<QString> notes = {
        QStringLiteral("Ödemelerini düzenli yapar."), QStringLiteral("Çek vadeleri 90 günü geçmesin."),
        QStringLiteral("Ay sonunda ziyaret edilecek."), QStringLiteral("Bakiye mutabakatı bekleniyor."),
        QString(), QString()};
    sqlite::Statement insert(ctx.db, QStringLiteral(
        "INSERT INTO main.tb_cari_yaslandirma (cari_kod, bolge, kull2s, kull3s, kull4s, kull6s)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    Random rng = streamFor(ctx.options, 29);
    for (const Customer &c : customers) {
        // A locked account is followed up by the accounting whatever its habits.
        QString record = rng.chance(0.8) ? QStringLiteral("TEMİZ") : QStringLiteral("1 KARŞILIKSIZ ÇEK");
        if (!c.state.isEmpty())
            record = QStringLiteral("TAKİPTE");
        insert.bind(1, c.code)
            .bind(2, regionOf(c.province))
            .bind(3, rng.pick(rhythms))
            .bind(4, record)
            .bind(5, rng.pick(notes))
            .bind(6, rng.pick(means))
            .run();
    }
}

} // namespace companydb::demo
