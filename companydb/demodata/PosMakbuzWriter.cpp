/*
 * Writes two to five randomly generated card payment receipts for every customer into
 * main.tb_banka_makbuz. Customer codes are read first, and each receipt is then filled from a
 * single seeded random stream. Each receipt gets a time in the past year, an instalment count, an
 * amount with its commissioned total, a masked card number, a holder name, an approval code and an
 * address. Every receipt also gets a running transaction number.
 */
#include "Writers.h"

#include "core/KartNo.h"
#include "core/Para.h"

#include <QDateTime>

namespace companydb::demo {

namespace {

// Each receipt names one of these banks, picked uniformly.
const std::vector<QString> kBankalar = {QStringLiteral("Ziraat Bankası"), QStringLiteral("Garanti BBVA"),
                                        QStringLiteral("İş Bankası"), QStringLiteral("Yapı Kredi"),
                                        QStringLiteral("Akbank"), QStringLiteral("Halkbank")};
// The card holder is one of these first names joined by a space to one of the surnames below.
const std::vector<QString> kAdlar = {QStringLiteral("AHMET"), QStringLiteral("MEHMET"), QStringLiteral("AYŞE"),
                                     QStringLiteral("FATMA"), QStringLiteral("MUSTAFA"), QStringLiteral("ŞÜKRÜ"),
                                     QStringLiteral("GÜLŞEN"), QStringLiteral("İBRAHİM")};
const std::vector<QString> kSoyadlar = {QStringLiteral("YILMAZ"), QStringLiteral("KAYA"), QStringLiteral("DEMİR"),
                                        QStringLiteral("ÇELİK"), QStringLiteral("ŞAHİN"), QStringLiteral("ÖZTÜRK"),
                                        QStringLiteral("AYDIN"), QStringLiteral("ARSLAN")};
// The card issuers' first six digits the demo uses.
const std::vector<QString> kKartBaslari = {QStringLiteral("454360"), QStringLiteral("540667"),
                                           QStringLiteral("979204"), QStringLiteral("415514")};
// The 1 appears three times out of seven, so about three receipts in seven are single payments
// with no commission.
const std::vector<int> kTaksitler = {1, 1, 1, 2, 3, 6, 9};

// Returns adet random decimal digits, each drawn separately; an adet of zero gives an empty
// string.
QString rakamlar(Random &rng, int adet)
{
    QString s;
    for (int i = 0; i < adet; ++i)
        s += QLatin1Char(char('0' + rng.below(10)));
    return s;
}

} // namespace

// Two to five card payments of the last year for every customer, each settled by a bank with its
// commission for the instalments; the card number as the payment application keeps it, masked.
void writePosReceipts(const Context &ctx)
{
    // Customers are read in code order so that the same seed gives the same receipts to the same
    // customers; the inner block ends the reading statement before any row is inserted.
    std::vector<QString> cariler;
    {
        sqlite::Statement list(ctx.db, QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod"));
        while (list.step())
            cariler.push_back(list.columnText(0));
    }
    Random rng = streamFor(ctx.options, 23);
    // Counts receipts across all customers; the first number written is PS00240001, padded to
    // eight digits.
    qlonglong islem = 0;
    for (const QString &cari : cariler) {
        const int adet = rng.between(2, 5);
        for (int i = 0; i < adet; ++i) {
            // Up to 360 days back from today, at a time between 08:00:00 and 19:59:59.
            const QDateTime zaman(ctx.today.addDays(-rng.between(1, 360)),
                                  QTime(rng.between(8, 19), rng.between(0, 59), rng.between(0, 59)));
            const int taksit = rng.pick(kTaksitler);
            const double tutar = para::yuvarla(rng.between(500.0, 45000.0));
            // The commission is 1.2% per instalment beyond none: 10000.00 in 3 instalments gives
            // 0.036 and a commissioned total of 10360.00.
            const double komisyon = taksit == 1 ? 0.0 : 0.012 * taksit;
            // Six issuer digits and ten random digits make 16; they are grouped four by four with
            // spaces before masking.
            const QString kart = rng.pick(kKartBaslari) + rakamlar(rng, 10);
            const QString kartNo = kartno::maskele(kart.left(4) + QLatin1Char(' ') + kart.mid(4, 4) + QLatin1Char(' ')
                                                   + kart.mid(8, 4) + QLatin1Char(' ') + kart.mid(12, 4));
            insertRow(ctx.db, QStringLiteral("main.tb_banka_makbuz"),
                      {{QStringLiteral("islem_no"), QStringLiteral("PS%1").arg(++islem + 240000, 8, 10, QLatin1Char('0'))},
                       {QStringLiteral("cari_kod"), cari},
                       {QStringLiteral("islem_tarihi"), zaman.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                       {QStringLiteral("banka_adi"), rng.pick(kBankalar)},
                       {QStringLiteral("taksit_sayisi"), taksit},
                       {QStringLiteral("kart_sahibi"), rng.pick(kAdlar) + QLatin1Char(' ') + rng.pick(kSoyadlar)},
                       {QStringLiteral("kart_no"), kartNo},
                       {QStringLiteral("onay_kodu"), rakamlar(rng, 6)},
                       {QStringLiteral("ip_adres"), QStringLiteral("85.%1.%2.%3").arg(rng.between(96, 111)).arg(rng.between(0, 255)).arg(rng.between(1, 254))},
                       {QStringLiteral("tutar"), tutar},
                       {QStringLiteral("komisyonlu_tutar"), para::yuvarla(tutar * (1.0 + komisyon))}});
        }
    }
}

} // namespace companydb::demo
