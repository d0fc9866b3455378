// The embedded ERP's print facility: the printed sales order and dispatch note, rendered through
// the report layer into a PDF beside the ERP's data and shown in the print preview. Every print
// request is also logged in TBLBASIMLOG, as the ERP does.
#include "erp/EmbeddedErpState.h"

#include "core/Clock.h"
#include "core/Para.h"
#include "report/ReportPainter.h"
#include "report/ReportSeam.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace erp {

namespace {

using report::Align;
using report::Column;
using report::Field;
using report::Format;

// The parts that differ between the two printed kinds. fileStem is used both in the report name
// and in the PDF file name.
struct Kind {
    QString title;
    QString headerTable;
    QString linesStatement;
    QString fileStem;
};

// Any type other than SalesOrder falls through to the dispatch note. Sales order lines match the
// customer through STHAR_ACIKLAMA and are sorted by STRA_SIPKONT first. Dispatch lines match
// through STHAR_CARIKOD.
Kind kindOf(DocumentType type)
{
    if (type == DocumentType::SalesOrder)
        return {QStringLiteral("S A T I Ş  S İ P A R İ Ş İ"), QStringLiteral("TBLSIPAMAS"),
                QStringLiteral("SELECT T.STOK_KODU, S.STOK_ADI, T.STHAR_GCMIK, T.STHAR_BF, T.STHAR_NF FROM TBLSIPATRA T"
                               " LEFT JOIN TBLSTSABIT S ON S.STOK_KODU = T.STOK_KODU"
                               " WHERE T.STHAR_FTIRSIP = :KIND AND T.FISNO = :NO AND T.STHAR_ACIKLAMA = :CARI"
                               " ORDER BY T.STRA_SIPKONT, T.INCKEYNO"),
                QStringLiteral("Siparis")};
    return {QStringLiteral("S E V K  İ R S A L İ Y E S İ"), QStringLiteral("TBLFATUIRS"),
            QStringLiteral("SELECT T.STOK_KODU, S.STOK_ADI, T.STHAR_GCMIK, T.STHAR_BF, T.STHAR_NF FROM TBLSTHAR T"
                           " LEFT JOIN TBLSTSABIT S ON S.STOK_KODU = T.STOK_KODU"
                           " WHERE T.STHAR_FTIRSIP = :KIND AND T.FISNO = :NO AND T.STHAR_CARIKOD = :CARI"
                           " ORDER BY T.INCKEYNO"),
            QStringLiteral("Irsaliye")};
}

// The folder of the ERP file the connection has open ("erp" when attached to the company file).
QString defaultFolder(const db::Database &database)
{
    const db::ResultSet files = database.query(QStringLiteral("PRAGMA database_list"));
    QString file;
    for (int i = 0; i < files.rowCount(); ++i) {
        const QString name = files.str(i, QStringLiteral("name"));
        if (name == QLatin1String("erp") || (file.isEmpty() && name == QLatin1String("main")))
            file = files.str(i, QStringLiteral("file"));
    }
    // An in-memory database lists an empty file name, so it ends here instead of producing a
    // relative folder.
    if (file.isEmpty())
        throw ErpError(QStringLiteral("Belge klasörü bulunamadı: ERP veritabanı bir dosyada değil"));
    // Example: an ERP file /data/erp.db gives /data/Belgeler. This function does not create the
    // folder.
    return QFileInfo(file).absoluteDir().filePath(QStringLiteral("Belgeler"));
}

// A file name from the document number: letters, digits, '-' and '_' only, so no number can
// reach another folder.
QString safeStem(const QString &text)
{
    // Non-ASCII characters are replaced too, because isLetterOrNumber accepts letters such as 'Ş'.
    // For example, "A/12 Ş" becomes "A_12__".
    QString out;
    for (const QChar c : text)
        out += (c.isLetterOrNumber() || c == u'-' || c == u'_') && c.unicode() < 128 ? c : QChar(u'_');
    return out;
}

report::Report documentReport(const db::Database &database, DocumentType type, const QString &number,
                              const QString &customerCode)
{
    const Kind kind = kindOf(type);
    // One parameter set keys both the header query and the line query, so both read the same
    // document: the kind letter, the number and the customer code.
    const db::Params key{{QStringLiteral("KIND"), documentKind(type)},
                         {QStringLiteral("NO"), number},
                         {QStringLiteral("CARI"), customerCode}};
    const db::ResultSet head = database.query(
        QStringLiteral("SELECT H.FATIRS_NO, H.TARIH, H.CARI_KODU, H.SUBE_KODU, H.ACIKLAMA, H.PLA_KODU, H.KDV,"
                       " H.GENELTOPLAM, C.CARI_ISIM, C.CARI_ADRES, C.CARI_ILCE, C.CARI_IL, C.VERGI_DAIRESI,"
                       " C.VERGI_NUMARASI, P.SUBE_ADI FROM %1 H"
                       " LEFT JOIN TBLCASABIT C ON C.CARI_KOD = H.CARI_KODU"
                       " LEFT JOIN TBLSFATUPRM P ON P.SUBE_KODU = H.SUBE_KODU"
                       " WHERE H.FTIRSIP = :KIND AND H.FATIRS_NO = :NO AND H.CARI_KODU = :CARI")
            .arg(kind.headerTable),
        key);
    // Checked before the lines are read, so a wrong number or customer fails with both in the text
    // instead of printing an empty form.
    if (head.isEmpty())
        throw ErpError(QStringLiteral("Basılacak belge bulunamadı: %1 / %2").arg(number, customerCode));
    const db::ResultSet lines = database.query(kind.linesStatement, key);

    report::Report r;
    r.name = QStringLiteral("%1 %2").arg(kind.fileStem, number);
    r.title = kind.title;
    // District and province are joined with " / " only when both are present. If either is empty,
    // the other stands alone.
    const QString district = head.str(0, "CARI_ILCE");
    const QString province = head.str(0, "CARI_IL");
    // Tarih stays the raw header value for the Date field to format. Sube and Vergi are trimmed,
    // so a missing name or tax number leaves no trailing space.
    r.variables = {
        {QStringLiteral("BelgeNo"), head.str(0, "FATIRS_NO")},
        {QStringLiteral("Tarih"), head.value(0, "TARIH")},
        {QStringLiteral("CariKodu"), head.str(0, "CARI_KODU")},
        {QStringLiteral("CariIsim"), head.str(0, "CARI_ISIM")},
        {QStringLiteral("Adres"), head.str(0, "CARI_ADRES")},
        {QStringLiteral("IlIlce"), district.isEmpty() || province.isEmpty() ? district + province
                                                                            : district + QStringLiteral(" / ") + province},
        {QStringLiteral("Vergi"), QStringLiteral("%1 %2").arg(head.str(0, "VERGI_DAIRESI"), head.str(0, "VERGI_NUMARASI")).trimmed()},
        {QStringLiteral("Sube"), QStringLiteral("%1 %2").arg(head.toInt(0, "SUBE_KODU")).arg(head.str(0, "SUBE_ADI")).trimmed()},
        {QStringLiteral("Plasiyer"), head.str(0, "PLA_KODU")},
        {QStringLiteral("Aciklama"), head.str(0, "ACIKLAMA")},
        {QStringLiteral("Basim"), core::clock().now()},
    };
    r.header = {Field{QStringLiteral("Cari Kodu :"), QStringLiteral("CariKodu"), {}},
                Field{{}, QStringLiteral("CariIsim"), {}, Format::Text, 0, true},
                Field{{}, QStringLiteral("Adres"), {}},
                Field{{}, QStringLiteral("IlIlce"), {}},
                Field{QStringLiteral("Vergi D./No :"), QStringLiteral("Vergi"), {}},
                Field{QStringLiteral("Belge No :"), QStringLiteral("BelgeNo"), {}, Format::Text, 1, true},
                Field{QStringLiteral("Tarih :"), QStringLiteral("Tarih"), {}, Format::Date, 1},
                Field{QStringLiteral("Şube :"), QStringLiteral("Sube"), {}, Format::Text, 1},
                Field{QStringLiteral("Plasiyer :"), QStringLiteral("Plasiyer"), {}, Format::Text, 1},
                Field{QStringLiteral("Açıklama :"), QStringLiteral("Aciklama"), {}, Format::Text, 1},
                Field{QStringLiteral("Basım :"), QStringLiteral("Basim"), {}, Format::DateTime, 1}};
    // ISKONTO and TUTAR are not columns of the line query; the loop below adds them to every row.
    r.columns = {Column{QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), 28},
                 Column{QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), 66},
                 Column{QStringLiteral("Miktar"), QStringLiteral("STHAR_GCMIK"), 15, Align::Right, Format::Quantity},
                 Column{QStringLiteral("Brüt Fiyat"), QStringLiteral("STHAR_BF"), 21, Align::Right, Format::Money},
                 Column{QStringLiteral("İsk. %"), QStringLiteral("ISKONTO"), 13, Align::Right, Format::Quantity},
                 Column{QStringLiteral("Net Fiyat"), QStringLiteral("STHAR_NF"), 21, Align::Right, Format::Money},
                 Column{QStringLiteral("Tutar"), QStringLiteral("TUTAR"), 26, Align::Right, Format::Money}};
    std::int64_t gross = 0;
    std::int64_t net = 0;
    r.rows = report::rowsOf(lines);
    for (QVariantMap &row : r.rows) {
        const double quantity = row.value(QStringLiteral("STHAR_GCMIK")).toDouble();
        const double bf = row.value(QStringLiteral("STHAR_BF")).toDouble();
        // Example: a BF of 100 and an NF of 81 give an ISKONTO of 19.00, the rate two successive
        // 10% discounts leave. A BF of zero or below gives 0 instead of dividing by it.
        const double nf = row.value(QStringLiteral("STHAR_NF")).toDouble();
        // The combined rate of all line discounts, as the net price carries them.
        row.insert(QStringLiteral("ISKONTO"), bf > 0 ? para::yuvarla((1.0 - nf / bf) * 100.0, 2) : 0.0);
        // Each line is converted to integer kuruş once and the totals add those integers. The
        // printed net total is therefore the sum of the printed line amounts. Gross is built per
        // line in the same way.
        const std::int64_t amount = para::kurus(quantity * nf);
        row.insert(QStringLiteral("TUTAR"), para::tl(amount));
        gross += para::kurus(quantity * bf);
        net += amount;
    }
    // Iskonto is gross minus net in kuruş, so it equals the difference of the two printed totals.
    // KDV and the grand total come from the header as stored and are not recomputed from the
    // lines.
    r.variables.insert(QStringLiteral("Brut"), para::tl(gross));
    r.variables.insert(QStringLiteral("Iskonto"), para::tl(gross - net));
    r.variables.insert(QStringLiteral("Net"), para::tl(net));
    r.variables.insert(QStringLiteral("Kdv"), head.toDouble(0, "KDV"));
    r.variables.insert(QStringLiteral("GenelToplam"), head.toDouble(0, "GENELTOPLAM"));
    // The totals sit right-aligned below the lines, and only Genel Toplam carries the extra true
    // flag.
    report::Block totals;
    totals.rightAligned = true;
    totals.labelWidthMm = 32;
    totals.fields = {Field{QStringLiteral("Brüt Toplam"), QStringLiteral("Brut"), {}, Format::Money},
                     Field{QStringLiteral("İskonto"), QStringLiteral("Iskonto"), {}, Format::Money},
                     Field{QStringLiteral("Net Toplam"), QStringLiteral("Net"), {}, Format::Money},
                     Field{QStringLiteral("KDV"), QStringLiteral("Kdv"), {}, Format::Money},
                     Field{QStringLiteral("Genel Toplam"), QStringLiteral("GenelToplam"), {}, Format::Money, 0, true}};
    r.blocks = {totals};
    return r;
}

class EmbeddedPrint : public PrintFacility {
public:
    EmbeddedPrint(std::shared_ptr<EmbeddedErp::State> state, int branch)
        : m_state(std::move(state))
        , m_branch(branch)
    {
    }

    // The report is built first, so a missing document fails before any folder lookup or file
    // write. The PDF is written before the log row, so a failed write adds no TBLBASIMLOG row. A
    // failed log insert leaves the PDF written but opens no preview.
    void print(DocumentType type, const QString &number, const QString &customerCode) override
    {
        const report::Report document =
            erpCall([&] { return documentReport(m_state->database, type, number, customerCode); });
        // A print folder set through setPrintFolder is used as given. The folder beside the ERP
        // file is looked up only while that setting is empty.
        const QString folder =
            m_state->printFolder.isEmpty() ? erpCall([&] { return defaultFolder(m_state->database); }) : m_state->printFolder;
        // Example: dispatch note "A00000000000012" for customer "120.01" gives
        // "Irsaliye_A00000000000012_120_01.pdf". The same document and customer always map to the
        // same name.
        const QString file = QDir(folder).filePath(
            QStringLiteral("%1_%2_%3.pdf").arg(kindOf(type).fileStem, safeStem(number), safeStem(customerCode)));
        // Report failures are not DbError, so erpCall would not convert them. They are wrapped
        // here with their own prefix.
        try {
            report::savePdf(document, file);
        } catch (const report::ReportError &e) {
            throw ErpError(QStringLiteral("Belge basılamadı: %1").arg(e.text()));
        }
        // TIP logs the enum's number (2 for a dispatch note, 7 for a sales order), not the kind
        // letter the queries use. SUBE is the branch this facility was made with, not the header's
        // branch.
        erpCall([&] {
            m_state->database.exec(
                QStringLiteral("INSERT INTO TBLBASIMLOG (BELGE_TIPI, BELGE_NO, CARI_KODU, SUBE_KODU, TARIH) "
                               "VALUES (:TIP, :NO, :CARI, :SUBE, :TARIH)"),
                {{QStringLiteral("TIP"), int(type)},
                 {QStringLiteral("NO"), number},
                 {QStringLiteral("CARI"), customerCode},
                 {QStringLiteral("SUBE"), m_branch},
                 {QStringLiteral("TARIH"), QDateTime::currentDateTime().toString(Qt::ISODate)}});
        });
        report::previewReport(document);
    }

private:
    std::shared_ptr<EmbeddedErp::State> m_state;
    int m_branch = 0;
};

} // namespace

// Each call makes a new facility sharing the ERP state; the branch reaches only the print log.
std::unique_ptr<PrintFacility> makeEmbeddedPrint(std::shared_ptr<EmbeddedErp::State> state, int branch)
{
    return std::make_unique<EmbeddedPrint>(std::move(state), branch);
}

} // namespace erp
