/*
 * Fills the demo finance tables. Bank accounts get an IBAN computed from their bank code and
 * account number. Each customer of tb_carisabit gets cheques and bills drawn from a seeded random
 * stream. Loyalty points are derived in SQL from the ERP invoice headers. writeFinancePages runs
 * the three writers in a fixed order. The points step reads only erp.TBLFATUIRS and inserts
 * nothing when that table has no sales or return rows.
 */
#include "Writers.h"

#include <QStringList>

#include <cmath>

namespace companydb::demo {

namespace {

// Rounds to two decimals with std::round, so halves go away from zero: 1500.126 becomes 150012.6,
// then 150013, then 1500.13.
double kurus(double value) { return std::round(value * 100.0) / 100.0; }

// A Turkish IBAN for a bank code and an account number, with its ISO 13616 check digits.
QString iban(const QString &bankaKodu, const QString &hesap)
{
    // The BBAN is the 5-digit bank code, a reserved '0' and the account number left-padded with
    // zeros to 16 digits, for example "00064" + "0" + "0000001180098765". rightJustified does not
    // truncate by default, so a longer account number makes a longer BBAN.
    const QString bban = bankaKodu + QLatin1Char('0') + hesap.rightJustified(16, QLatin1Char('0'));
    // The country code and "00" go to the end, letters become numbers (T 29, R 27).
    const QString sayi = bban + QStringLiteral("292700");
    // The remainder mod 97 is built digit by digit, so the long number is never held whole. kalan
    // stays below 97, so kalan * 10 + 9 is at most 969 and fits an int.
    int kalan = 0;
    for (const QChar c : sayi)
        kalan = (kalan * 10 + c.digitValue()) % 97;
    // The check digits are 98 minus the remainder, zero-padded to two digits. A remainder from 0
    // to 96 gives 98 down to 02.
    return QStringLiteral("TR%1%2").arg(98 - kalan, 2, 10, QLatin1Char('0')).arg(bban);
}

void writeBankAccounts(const Context &ctx)
{
    // Bank, branch and description are UTF-8 text. Code and number are plain digits read as
    // Latin-1.
    struct Hesap {
        const char *banka, *sube, *kod, *no, *aciklama;
    };
    const Hesap hesaplar[] = {
        {"Türkiye İş Bankası", "Malatya Merkez Şubesi", "00064", "1180098765", "TL tahsilat hesabı"},
        {"Garanti BBVA", "İnönü Caddesi Şubesi", "00062", "6299001234", "TL tahsilat hesabı"},
        {"Ziraat Bankası", "Malatya Ticari Şubesi", "00010", "4471203300", "Çek ve senet tahsilatları"},
        {"Yapı ve Kredi Bankası", "Turgut Özal Bulvarı Şubesi", "00067", "9050112877", "EUR hesabı"},
    };
    // The counter keeps running after the loop, so the closed account below gets sira 5, after the
    // four active ones.
    int sira = 0;
    for (const Hesap &h : hesaplar) {
        const QString no = QString::fromLatin1(h.no);
        insertRow(ctx.db, QStringLiteral("main.tb_bankahesap"),
                  {{QStringLiteral("sira"), ++sira},
                   {QStringLiteral("banka_adi"), QString::fromUtf8(h.banka)},
                   {QStringLiteral("subesi"), QString::fromUtf8(h.sube)},
                   {QStringLiteral("hesap_no"), no},
                   {QStringLiteral("iban_no"), iban(QString::fromLatin1(h.kod), no)},
                   {QStringLiteral("aciklama"), QString::fromUtf8(h.aciklama)},
                   {QStringLiteral("aktif"), 1}});
    }
    // An account closed since: kept on file, never listed.
    insertRow(ctx.db, QStringLiteral("main.tb_bankahesap"),
              {{QStringLiteral("sira"), ++sira},
               {QStringLiteral("banka_adi"), QStringLiteral("Halkbank")},
               {QStringLiteral("subesi"), QStringLiteral("Kapanan Şube")},
               {QStringLiteral("hesap_no"), QStringLiteral("1000000001")},
               {QStringLiteral("iban_no"), iban(QStringLiteral("00012"), QStringLiteral("1000000001"))},
               {QStringLiteral("aciklama"), QStringLiteral("Kapatıldı")},
               {QStringLiteral("aktif"), 0}});
}

// Cheques and bills in the portfolio: every customer has a few collected and a few still pending;
// the first demo dealer has a cheque and a bill due on the demo's today, so the warning after
// login has something to say.
void writeChequesAndBills(const Context &ctx)
{
    // The inner block ends this statement's lifetime before the insert statement is prepared.
    // Customers come in cari_kod order, which fixes the order of the random draws below.
    QStringList customers;
    {
        sqlite::Statement list(ctx.db, QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod"));
        while (list.step())
            customers << list.columnText(0);
    }
    const QStringList bankalar = {QStringLiteral("Türkiye İş Bankası / Malatya"), QStringLiteral("Akbank / Elazığ"),
                                  QStringLiteral("Garanti BBVA / Adıyaman"), QStringLiteral("Halkbank / Malatya"),
                                  QStringLiteral("VakıfBank / Battalgazi")};
    const QStringList yerler = {QStringLiteral("Malatya"), QStringLiteral("Elazığ"), QStringLiteral("Adıyaman")};
    const QStringList borclular = {QStringLiteral("Yıldız Otomotiv Ltd."), QStringLiteral("Kaya Yedek Parça"),
                                   QStringLiteral("Demir Nakliyat A.Ş."), QStringLiteral("Ekinci Tarım Makine"),
                                   QStringLiteral("Öztürk Oto Servis")};
    const QStringList cirolar = {QStringLiteral("Anadolu Rulman San."), QStringLiteral("Ege Filtre Ticaret")};

    sqlite::Statement insert(ctx.db, QStringLiteral(
        "INSERT INTO main.tb_ceksenet (cari_kod, evrak_tipi, evrak_no, vade_tarih, asil_borclu, tutar, evrak_bilgi,"
        " ciro_tarih, ciro_isim, seri_no, durum) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"));
    // Every value below comes from this stream, seeded from the options with key 23. Changing the
    // order or number of rng calls changes all generated documents after that point.
    Random rng = streamFor(ctx.options, 23);
    int numara = 0;
    // Picks the list element at index rng.below(size) of the given list.
    const auto sec = [&rng](const QStringList &liste) { return liste.at(rng.below(int(liste.size()))); };
    // Writes one document. numara is shared by cheques and bills across all customers, so evrak_no
    // never repeats in a run: CK000001, SN000002 and so on, with the prefix showing the type.
    const auto yaz = [&](const QString &cari, bool cek, const QDate &vade, const QString &durum) {
        ++numara;
        // Endorsement is decided first, for 25 % of documents. It controls columns 8 and 9
        // together: either an endorsement date and a name, or NULL and an empty string.
        const bool ciro = rng.chance(0.25);
        insert.bind(1, cari)
            .bind(2, cek ? QStringLiteral("Çek") : QStringLiteral("Senet"))
            .bind(3, QStringLiteral("%1%2").arg(cek ? QStringLiteral("CK") : QStringLiteral("SN")).arg(numara, 6, 10, QLatin1Char('0')))
            .bind(4, vade.toString(Qt::ISODate))
            .bind(5, sec(borclular))
            .bind(6, kurus(rng.between(1500.0, 45000.0)))
            .bind(7, cek ? sec(bankalar)
                         : sec(yerler));
        // An endorsement date falls 10 to 40 days before the due date.
        if (ciro)
            insert.bind(8, vade.addDays(-rng.between(10, 40)).toString(Qt::ISODate));
        else
            insert.bindNull(8);
        // Only cheques get a serial number, a 7-digit number. Bills get an empty string.
        insert.bind(9, ciro ? sec(cirolar) : QString())
            .bind(10, cek ? QStringLiteral("%1").arg(rng.between(1000000, 9999999)) : QString())
            .bind(11, durum)
            .run();
    };
    for (const QString &cari : customers) {
        // Customer "1203" gets one pending cheque and one pending bill due exactly on ctx.today,
        // in addition to the random documents below.
        if (cari == QLatin1String("1203")) {
            yaz(cari, true, ctx.today, QStringLiteral("P"));
            yaz(cari, false, ctx.today, QStringLiteral("P"));
        }
        // Between 2 and 6 pending documents, each a cheque with chance 0.7. They fall due from 5
        // days before today up to 120 days after it, so some pending ones are already overdue.
        const int bekleyen = rng.between(2, 6);
        for (int i = 0; i < bekleyen; ++i)
            yaz(cari, rng.chance(0.7), ctx.today.addDays(rng.between(-5, 120)), QStringLiteral("P"));
        // Between 1 and 4 closed documents, due 10 to 300 days before today. Each gets state T
        // with chance 0.9, otherwise K.
        const int kapanan = rng.between(1, 4);
        for (int i = 0; i < kapanan; ++i)
            yaz(cari, rng.chance(0.7), ctx.today.addDays(-rng.between(10, 300)), rng.chance(0.9) ? QStringLiteral("T") : QStringLiteral("K"));
    }
}

// Points: one for every 100 TL of an invoice before VAT, taken back for a return; a welcome bonus
// for each customer with invoices.
void writePoints(const Context &ctx)
{
    // FTIRSIP '1' is a sale and '2' a return, which is negated. An invoice with GENELTOPLAM 1200
    // and KDV 200 earns 10 points, and the same amount as a return gives -10. ROUND to 2 keeps
    // fractions, so points need not be whole.
    ctx.db.exec(
        "INSERT INTO main.tb_puan (cari_kod, tarih, belge_no, aciklama, puan)"
        " SELECT CARI_KODU, TARIH, FATIRS_NO,"
        "  CASE FTIRSIP WHEN '2' THEN 'İade faturası puan düşümü' ELSE 'Satış faturası puanı' END,"
        "  ROUND((GENELTOPLAM - KDV) / 100.0 * CASE FTIRSIP WHEN '2' THEN -1 ELSE 1 END, 2)"
        " FROM erp.TBLFATUIRS WHERE FTIRSIP IN ('1', '2') ORDER BY TARIH, FATIRS_NO");
    // Gives 50 points once per customer with at least one sales invoice, dated at that customer's
    // earliest sales invoice, with an empty belge_no. Customers with only returns get no welcome
    // bonus.
    ctx.db.exec(
        "INSERT INTO main.tb_puan (cari_kod, tarih, belge_no, aciklama, puan)"
        " SELECT CARI_KODU, MIN(TARIH), '', 'Hoş geldin puanı', 50 FROM erp.TBLFATUIRS WHERE FTIRSIP = '1'"
        " GROUP BY CARI_KODU");
}

} // namespace

void writeFinancePages(const Context &ctx)
{
    writeBankAccounts(ctx);
    writeChequesAndBills(ctx);
    writePoints(ctx);
}

} // namespace companydb::demo
