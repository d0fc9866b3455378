/*
 * Builds a customer's printed ageing statement. YaslandirmaRaporu runs ap_GetYaslandirma for one
 * customer code and reads the customer block and the delay figures from its output parameters into
 * a YaslandirmaBasligi. It then passes the rows and that header to YaslandirmaReport, which starts
 * from the account statement report of TCariHareketSayfasi::EkstreRaporu and puts in the ageing
 * columns, totals and variables. OdemeTarihiOku turns the @ODEMEVADE output into a printable date
 * or into none.
 */
#include "finance/YaslandirmaRaporu.h"

#include "common/HataYakalayici.h"
#include "core/Messages.h"
#include "finance/CariHareketSayfasi.h"
#include "core/Para.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "report/ReportSeam.h"

namespace {

// Command timeout handed to StoredProc.
constexpr int kZamanAsimi = 90; // seconds

// A null output parameter is shown as empty text.
QString metin(const QVariant &deger) { return deger.isNull() ? QString() : deger.toString(); }

} // namespace

QDate OdemeTarihiOku(const QVariant &deger)
{
    if (deger.isNull())
        return {};
    // A value already typed as a date or a datetime is never parsed again as text, so only other
    // types can reach the text fallback or the throw.
    const bool tarihTuru = deger.typeId() == QMetaType::QDate || deger.typeId() == QMetaType::QDateTime;
    QDate tarih = deger.toDate();
    if (!tarih.isValid() && !tarihTuru)
        tarih = QDate::fromString(deger.toString().trimmed().left(10), Qt::ISODate);
    if (!tarih.isValid() && !tarihTuru)
        throw db::DbError(QStringLiteral("@ODEMEVADE değeri okunamadı."));
    // The test is ≤, so 1900-01-01 itself is dropped together with every earlier day. An invalid
    // value of a date type also ends here instead of throwing.
    if (!tarih.isValid() || tarih <= QDate(1900, 1, 1))
        return {};
    return tarih;
}

TYaslandirmaRaporu::TYaslandirmaRaporu(const db::Database &db, const TProgramUser &user, const TProperties &properties)
    : m_db(db)
    , m_user(user)
    , m_properties(properties)
{
}

void TYaslandirmaRaporu::YaslandirmaRaporu(const QString &cariKodu)
{
    db::StoredProc sp(m_db, QStringLiteral("ap_GetYaslandirma"), kZamanAsimi);
    sp.in(QStringLiteral("@CARIKOD"), cariKodu)
        .out(QStringLiteral("@GECIKMEGUN"), db::DbType::Integer)
        .out(QStringLiteral("@ODEMEVADE"), db::DbType::Date);
    // Every output is declared before open(), and the values are read from sp after it.
    for (const char *ad : {"@CARIISIM", "@CARIADRES", "@CARIL", "@CARIILCE", "@CARITEL", "@CARIKOSULKOD"})
        sp.out(QLatin1String(ad), db::DbType::String);
    const db::ResultSet rs = sp.open();
    // An empty result set counts as no debt: the output parameters are not read and no report is
    // shown.
    if (rs.isEmpty()) {
        UyariGoster(QStringLiteral("Müşterinin borcu bulunmamaktadır."), Olumlu);
        return;
    }

    YaslandirmaBasligi b;
    b.firmaUnvan = m_properties.FirmaUnvan();
    b.cariKod = cariKodu;
    b.cariIsim = metin(sp.output(QStringLiteral("@CARIISIM")));
    b.cariAdres = metin(sp.output(QStringLiteral("@CARIADRES")));
    b.cariIl = metin(sp.output(QStringLiteral("@CARIL")));
    b.cariIlce = metin(sp.output(QStringLiteral("@CARIILCE")));
    b.cariTel = metin(sp.output(QStringLiteral("@CARITEL")));
    // Dealers never see their condition code.
    if (m_user.isSalesRep())
        b.kosul = metin(sp.output(QStringLiteral("@CARIKOSULKOD")));
    // An unreadable day count or payment date gives one warning, and the report is still
    // previewed. gecikmeGun then holds what toInt returned, and odemeTarihi stays invalid, so it
    // prints blank.
    try {
        bool ok = false;
        const QVariant gun = sp.output(QStringLiteral("@GECIKMEGUN"));
        b.gecikmeGun = gun.toInt(&ok);
        // A null value and a non-numeric value both count as unreadable.
        if (gun.isNull() || !ok)
            throw db::DbError(QStringLiteral("@GECIKMEGUN değeri okunamadı."));
        b.odemeTarihi = OdemeTarihiOku(sp.output(QStringLiteral("@ODEMEVADE")));
    } catch (const std::exception &e) {
        UyariGoster(QStringLiteral("Hata : ") + hata::HataMetni(e), Dikkat);
    }
    // Reached on both paths through the try block, so every non-empty result is previewed.
    report::previewReport(YaslandirmaReport(rs, b));
}

// Takes the statement report so that the firm title and the customer block come out the same, then
// replaces its name, columns, blocks and total variables with the ageing ones.
report::Report TYaslandirmaRaporu::YaslandirmaReport(const db::ResultSet &satirlar, const YaslandirmaBasligi &b)
{
    using report::Align;
    using report::Field;
    using report::Format;
    // The heading and the customer block are the account statement's; the condition goes beside
    // the telephone.
    EkstreBasligi ekstre;
    ekstre.firmaUnvan = b.firmaUnvan;
    ekstre.cariKod = b.cariKod;
    ekstre.cariIsim = b.cariIsim;
    ekstre.cariAdres = b.cariAdres;
    ekstre.cariIl = b.cariIl;
    ekstre.cariIlce = b.cariIlce;
    ekstre.cariTel = b.cariTel;
    report::Report r = TCariHareketSayfasi::EkstreRaporu(satirlar, ekstre);
    r.name = QStringLiteral("Yaşlandırma %1").arg(b.cariKod);
    // The condition goes into header column 1 and reads the variable KOSUL, which is empty for a
    // dealer.
    r.header << Field{QStringLiteral("Koşul :"), QStringLiteral("KOSUL"), {}, Format::Text, 1, true};
    // These columns replace all of the statement's columns. Each one names a field of the
    // procedure's rows.
    r.columns = {
        report::Column{QStringLiteral("Tarih"), QStringLiteral("TARIH"), 22, Align::Left, Format::Date},
        report::Column{QStringLiteral("Fiş No"), QStringLiteral("FISNO"), 36, Align::Left, Format::Text},
        report::Column{QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), 44, Align::Left, Format::Text},
        report::Column{QStringLiteral("Vade Tarihi"), QStringLiteral("VADE"), 26, Align::Left, Format::Date},
        report::Column{QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 24, Align::Right, Format::Money},
        report::Column{QStringLiteral("Gün"), QStringLiteral("GUN"), 12, Align::Right, Format::Quantity},
        // The running total.
        report::Column{QStringLiteral("Tutar"), QStringLiteral("TOPLAM"), 24, Align::Right, Format::Money},
    };

    report::Block alt;
    alt.labelWidthMm = 60;
    alt.fields = {
        Field{QStringLiteral("Borç Toplamı :"), QStringLiteral("BorcToplami"), {}, Format::Money, 0, true},
        Field{QStringLiteral("Toplam Gecikme Günü :"), QStringLiteral("CariGun"), {}, Format::Text, 0, true},
        Field{QStringLiteral("Kabul Edilebilir Ödeme Tarihi :"), QStringLiteral("OdemeTarihi"), {}, Format::Date, 0, true},
    };
    // This single footer block replaces every block of the statement.
    r.blocks = {alt};

    const int son = satirlar.rowCount() - 1;
    // TOPLAM is the running total, so the debit total is the last row's value. For example, rows
    // with TOPLAM 100, 250 and 175.5 give 17550 kuruş. With no rows it is 0.
    const std::int64_t borc = son >= 0 ? para::kurus(satirlar.toDouble(son, QStringLiteral("TOPLAM"))) : 0;
    // The statement's total variables are removed, and this footer reads BorcToplami, CariGun and
    // OdemeTarihi in their place.
    for (const char *ad : {"ToplamBorc", "ToplamAlacak", "Bakiye"})
        r.variables.remove(QLatin1String(ad));
    // Values, printed as they are.
    r.variables.insert(QStringLiteral("KOSUL"), b.kosul);
    // Passed as text to match its Format::Text field.
    r.variables.insert(QStringLiteral("CariGun"), QString::number(b.gecikmeGun));
    r.variables.insert(QStringLiteral("BorcToplami"), para::tl(borc));
    // An invalid date becomes a null variant, so the date field prints blank.
    r.variables.insert(QStringLiteral("OdemeTarihi"), b.odemeTarihi.isValid() ? QVariant(b.odemeTarihi) : QVariant());
    return r;
}
