/*
 * Implements the Document interface over the embedded ERP database: callers fill a header and add
 * lines in memory, then save() checks everything and writes it in one transaction. Sales orders go
 * to TBLSIPAMAS and TBLSIPATRA, and dispatch notes go to TBLFATUIRS and TBLSTHAR. A dispatch line
 * that names an order also draws down that order line's open quantity. Both kinds write one
 * TBLFATUEK row for the header's extra fields. A document can be saved only once, and
 * makeEmbeddedDocument builds it only for those two types.
 */
#include "erp/EmbeddedErpState.h"

#include <QDateTime>
#include <deque>

namespace erp {

namespace {

// Invalid or null dates become a null QVariant, so the column gets NULL rather than an empty
// string.
QVariant isoDate(const QDate &d)
{
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
}

class EmbeddedDocument : public Document {
public:
    EmbeddedDocument(std::shared_ptr<EmbeddedErp::State> state, int branch, DocumentType type)
        : m_state(std::move(state))
        , m_branch(branch)
        , m_type(type)
    {
    }

    DocumentType type() const override { return m_type; }
    // Takes the next number from the shared series counter for this type; it does not set the
    // header, so the caller must copy it into header().number.
    QString nextNumber(const QString &series) override { return takeSeriesNumber(m_state->database, m_type, series); }
    void prepare(int) override { m_prepared = true; }
    DocumentHeader &header() override { return m_header; }
    void conditionOperations() override { ++m_conditionCalls; }
    void setBooleanSwitch(bool on) override { m_switch = on; }
    // Returns a reference into m_lines for the caller to fill. std::deque keeps references to
    // existing elements valid across push_back, so lines returned earlier stay usable as more are
    // added.
    DocumentLine &newLine(const QString &productCode) override
    {
        DocumentLine line;
        line.productCode = productCode.trimmed();
        m_lines.push_back(line);
        return m_lines.back();
    }
    int lineCount() const override { return int(m_lines.size()); }
    const DocumentLine &line(int index) const override
    {
        // The index is zero-based, and an index out of range throws ErpError.
        if (index < 0 || index >= lineCount())
            throw ErpError(QStringLiteral("Kalem bulunamadı: %1").arg(index));
        return m_lines[size_t(index)];
    }

    // m_saved is set only after success, so a failed save can be retried but a successful one
    // cannot be repeated through the same object.
    void save() override
    {
        if (m_saved)
            throw ErpError(QStringLiteral("Belge zaten kaydedildi: %1").arg(m_header.number));
        checkHeader();
        // Works on a copy because saveOrder writes orderLineKey into the lines. The copy replaces
        // m_lines only after commit, so a failed save leaves the caller's lines as they were.
        std::deque<DocumentLine> lines = m_lines;
        erpCall([&] {
            const db::Database &database = m_state->database;
            // All checks and inserts share one transaction, and any ErpError thrown inside leaves
            // before commit.
            db::Transaction t(database);
            checkCustomer(database);
            for (size_t i = 0; i < lines.size(); ++i)
                checkLine(database, lines[i], int(i));
            // Any type other than SalesOrder takes the dispatch path; the factory lets only
            // DispatchNote through.
            if (m_type == DocumentType::SalesOrder)
                saveOrder(database, lines);
            else
                saveDispatchNote(database, lines);
            saveExtras(database);
            t.commit();
        });
        m_lines = std::move(lines);
        m_saved = true;
    }

private:
    // documentKind maps SalesOrder to "6" and every other type to "3". This value fills the kind
    // column of each row the document writes.
    QString kind() const { return documentKind(m_type); }
    QString headerTable() const
    {
        return m_type == DocumentType::SalesOrder ? QStringLiteral("TBLSIPAMAS") : QStringLiteral("TBLFATUIRS");
    }

    // Checks what needs no database: the number must be non-blank and at most 15 characters, which
    // is the length takeSeriesNumber produces. The customer code must be non-blank, and there must
    // be at least one line.
    void checkHeader() const
    {
        if (m_header.number.trimmed().isEmpty())
            throw ErpError(QStringLiteral("Belge numarası boş"));
        if (m_header.number.size() > 15)
            throw ErpError(QStringLiteral("Belge numarası 15 karakterden uzun: %1").arg(m_header.number));
        if (m_header.customerCode.trimmed().isEmpty())
            throw ErpError(QStringLiteral("Cari kodu boş"));
        if (m_lines.empty())
            throw ErpError(QStringLiteral("Belgede kalem yok"));
    }

    // The customer must exist in TBLCASABIT, and no header of the same kind may already carry this
    // number. Because this runs inside the save transaction, duplicates are refused even across
    // separate Document objects.
    void checkCustomer(const db::Database &database) const
    {
        if (database.scalar(QStringLiteral("SELECT 1 FROM TBLCASABIT WHERE CARI_KOD=:CARI"),
                            {{QStringLiteral("CARI"), m_header.customerCode}})
                .isNull())
            throw ErpError(QStringLiteral("Cari bulunamadı: %1").arg(m_header.customerCode));
        if (!database
                 .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE FTIRSIP=:KIND AND FATIRS_NO=:NO").arg(headerTable()),
                         {{QStringLiteral("KIND"), kind()}, {QStringLiteral("NO"), m_header.number}})
                 .isNull())
            throw ErpError(QStringLiteral("Bu numara ile kayıtlı belge var: %1").arg(m_header.number));
    }

    // The negated test also rejects NaN quantities, which quantity <= 0 would let through. Line
    // numbers in messages are one-based.
    static void checkLine(const db::Database &database, const DocumentLine &line, int index)
    {
        if (!(line.quantity > 0))
            throw ErpError(QStringLiteral("%1. kalemin miktarı sıfır").arg(index + 1));
        if (database.scalar(QStringLiteral("SELECT 1 FROM TBLSTSABIT WHERE STOK_KODU=:STOK"),
                            {{QStringLiteral("STOK"), line.productCode}})
                .isNull())
            throw ErpError(QStringLiteral("Stok kartı bulunamadı: %1").arg(line.productCode));
    }

    struct Totals {
        double gross = 0;
        double net = 0;
        double vat = 0;
    };
    // Gross uses grossPrice, while net and VAT use netPrice; discounts are not applied. Example:
    // quantity 2, grossPrice 10, netPrice 9, vatRate 18 gives gross 20, net 18 and VAT 3.24, and
    // headerParams stores GENEL as 18 + 3.24 = 21.24.
    static Totals totals(const std::deque<DocumentLine> &lines)
    {
        Totals t;
        for (const DocumentLine &l : lines) {
            t.gross += l.quantity * l.grossPrice;
            t.net += l.quantity * l.netPrice;
            t.vat += l.quantity * l.netPrice * l.vatRate / 100.0;
        }
        return t;
    }

    // A missing header date falls back to today, and vatIncluded is stored as E or H.
    db::Params headerParams(const std::deque<DocumentLine> &lines) const
    {
        const Totals t = totals(lines);
        return {{QStringLiteral("NO"), m_header.number},
                {QStringLiteral("KIND"), kind()},
                {QStringLiteral("CARI"), m_header.customerCode},
                {QStringLiteral("SUBE"), m_branch},
                {QStringLiteral("TARIH"), isoDate(m_header.date.isValid() ? m_header.date : QDate::currentDate())},
                {QStringLiteral("ACIKLAMA"), m_header.description},
                {QStringLiteral("PLA"), m_header.salesRep},
                {QStringLiteral("PROJE"), m_header.projectCode},
                {QStringLiteral("KDVD"), m_header.vatIncluded ? QStringLiteral("E") : QStringLiteral("H")},
                {QStringLiteral("NAKLIYE"), m_header.freight},
                {QStringLiteral("BRUT"), t.gross},
                {QStringLiteral("KDV"), t.vat},
                {QStringLiteral("GENEL"), t.net + t.vat},
                {QStringLiteral("KAYIT"), QDateTime::currentDateTime().toString(Qt::ISODate)}};
    }

    // Writes the header, then one TBLSIPATRA row per line. orderLineKey runs 1, 2, 3 in line order
    // and goes to STRA_SIPKONT, which dispatch lines use to find the order line. FIRMA_DOVTUT
    // starts at 0 and grows as dispatch notes deliver against the line.
    void saveOrder(const db::Database &database, std::deque<DocumentLine> &lines) const
    {
        db::Params p = headerParams(lines);
        // A null delivery date stays NULL in SIPARIS_TEST, and lines without their own due date
        // reuse it below.
        p.push_back({QStringLiteral("TESLIM"), isoDate(m_header.deliveryDate)});
        p.push_back({QStringLiteral("BAYRAK"), m_header.flag ? QStringLiteral("E") : QStringLiteral("H")});
        database.exec(QStringLiteral(
                          "INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, SIPARIS_TEST, TIPI,"
                          " ACIKLAMA, PLA_KODU, PROJE_KODU, KDV_DAHILMI, NAKLIYE_TUTARI, EK_BAYRAK, BRUTTUTAR, KDV,"
                          " GENELTOPLAM, KAYITTARIHI) VALUES (:NO, :KIND, :CARI, :SUBE, :TARIH, :TESLIM, 2, :ACIKLAMA,"
                          " :PLA, :PROJE, :KDVD, :NAKLIYE, :BAYRAK, :BRUT, :KDV, :GENEL, :KAYIT)"),
                      p);
        for (size_t i = 0; i < lines.size(); ++i) {
            DocumentLine &l = lines[i];
            l.orderLineKey = int(i) + 1;
            // The customer code goes into both STHAR_ACIKLAMA and STHAR_CARIKOD, and the
            // dispatch-side UPDATE matches the customer through STHAR_ACIKLAMA.
            database.exec(
                QStringLiteral(
                    "INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_GCMIK, STHAR_GCMIK2,"
                    " FIRMA_DOVTUT, STHAR_BF, STHAR_NF, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4,"
                    " STRA_SATISK5, STRA_SATISK6, STHAR_KDV, DEPO_KODU, STHAR_TARIH, STHAR_TESTAR, STHAR_ODEGUN,"
                    " STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_HTUR, STHAR_GCKOD, SUBE_KODU, PROJE_KODU, EKALAN1)"
                    " VALUES (:NO, :KIND, :KEY, :STOK, :MIK, :MIK, 0, :BF, :NF, :I1, :I2, :I3, :I4, :I5, :I6, :KDV,"
                    " :DEPO, :TARIH, :TESLIM, :GUN, :CARI, :CARI, 'H', 'C', :SUBE, :PROJE, :NOT)"),
                {{QStringLiteral("NO"), m_header.number},
                 {QStringLiteral("KIND"), kind()},
                 {QStringLiteral("KEY"), l.orderLineKey},
                 {QStringLiteral("STOK"), l.productCode},
                 {QStringLiteral("MIK"), l.quantity},
                 {QStringLiteral("BF"), l.grossPrice},
                 {QStringLiteral("NF"), l.netPrice},
                 {QStringLiteral("I1"), l.discounts[0]},
                 {QStringLiteral("I2"), l.discounts[1]},
                 {QStringLiteral("I3"), l.discounts[2]},
                 {QStringLiteral("I4"), l.discounts[3]},
                 {QStringLiteral("I5"), l.discounts[4]},
                 {QStringLiteral("I6"), l.discounts[5]},
                 {QStringLiteral("KDV"), l.vatRate},
                 {QStringLiteral("DEPO"), l.warehouse},
                 {QStringLiteral("TARIH"), isoDate(m_header.date.isValid() ? m_header.date : QDate::currentDate())},
                 {QStringLiteral("TESLIM"), isoDate(l.dueDate.isValid() ? l.dueDate : m_header.deliveryDate)},
                 {QStringLiteral("GUN"), l.paymentDays},
                 {QStringLiteral("CARI"), m_header.customerCode},
                 {QStringLiteral("SUBE"), m_branch},
                 {QStringLiteral("PROJE"), l.projectCode},
                 {QStringLiteral("NOT"), l.note}});
        }
    }

    // For each line that names an order, first books the quantity against that order line. Every
    // line then gets a TBLSTHAR row carrying the order number and key, and only the first discount
    // is stored there.
    void saveDispatchNote(const db::Database &database, const std::deque<DocumentLine> &lines) const
    {
        database.exec(QStringLiteral(
                          "INSERT INTO TBLFATUIRS (FATIRS_NO, FTIRSIP, CARI_KODU, SUBE_KODU, TARIH, ACIKLAMA, PLA_KODU,"
                          " PROJE_KODU, KDV_DAHILMI, NAKLIYE_TUTARI, BRUTTUTAR, KDV, GENELTOPLAM, KAYITTARIHI)"
                          " VALUES (:NO, :KIND, :CARI, :SUBE, :TARIH, :ACIKLAMA, :PLA, :PROJE, :KDVD, :NAKLIYE, :BRUT,"
                          " :KDV, :GENEL, :KAYIT)"),
                      headerParams(lines));
        for (const DocumentLine &l : lines) {
            if (!l.orderNumber.isEmpty()) {
                // Only the open part of an order line can be delivered, and only to its customer.
                const int changed = database.exec(
                    QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT + :MIK"
                                   " WHERE STHAR_FTIRSIP='6' AND FISNO=:SIPNO AND STRA_SIPKONT=:KEY AND STOK_KODU=:STOK"
                                   " AND STHAR_ACIKLAMA=:CARI AND STHAR_HTUR='H' AND STHAR_GCMIK - FIRMA_DOVTUT >= :MIK"),
                    {{QStringLiteral("MIK"), l.quantity},
                     {QStringLiteral("SIPNO"), l.orderNumber},
                     {QStringLiteral("KEY"), l.orderLineKey},
                     {QStringLiteral("STOK"), l.productCode},
                     {QStringLiteral("CARI"), m_header.customerCode}});
                // Exactly one row must match, and the '6' in the UPDATE is the SalesOrder kind.
                // Example: 10 ordered with 7 delivered leaves 3, so a line of 4 changes no row and
                // aborts the whole save, while a line of 3 succeeds.
                if (changed != 1)
                    throw ErpError(QStringLiteral("Sipariş kalemi bulunamadı veya bakiyesi yetersiz: %1 / %2 / %3")
                                       .arg(l.orderNumber)
                                       .arg(l.orderLineKey)
                                       .arg(l.productCode));
            }
            database.exec(
                QStringLiteral("INSERT INTO TBLSTHAR (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_GCMIK, STHAR_BF, STHAR_NF,"
                               " STHAR_SATISK, STHAR_KDV, DEPO_KODU, STHAR_TARIH, STHAR_CARIKOD, STHAR_HTUR, STHAR_GCKOD,"
                               " STHAR_SIPNUM, STRA_SIPKONT, SUBE_KODU, EKALAN) VALUES (:NO, :KIND, :STOK, :MIK, :BF,"
                               " :NF, :I1, :KDV, :DEPO, :TARIH, :CARI, 'H', 'C', :SIPNO, :KEY, :SUBE, :NOT)"),
                {{QStringLiteral("NO"), m_header.number},
                 {QStringLiteral("KIND"), kind()},
                 {QStringLiteral("STOK"), l.productCode},
                 {QStringLiteral("MIK"), l.quantity},
                 {QStringLiteral("BF"), l.grossPrice},
                 {QStringLiteral("NF"), l.netPrice},
                 {QStringLiteral("I1"), l.discounts[0]},
                 {QStringLiteral("KDV"), l.vatRate},
                 {QStringLiteral("DEPO"), l.warehouse},
                 {QStringLiteral("TARIH"), isoDate(m_header.date.isValid() ? m_header.date : QDate::currentDate())},
                 {QStringLiteral("CARI"), m_header.customerCode},
                 {QStringLiteral("SIPNO"), l.orderNumber},
                 {QStringLiteral("KEY"), l.orderLineKey},
                 {QStringLiteral("SUBE"), m_branch},
                 {QStringLiteral("NOT"), l.note}});
        }
    }

    // Writes the 14 header extras as ACIK1..ACIK14 bound to :A1..:A14. The column and value lists
    // are built in the same loop so they stay in step.
    void saveExtras(const db::Database &database) const
    {
        db::Params p{{QStringLiteral("NO"), m_header.number},
                     {QStringLiteral("KIND"), kind()},
                     {QStringLiteral("CARI"), m_header.customerCode}};
        QString columns, values;
        for (int i = 0; i < 14; ++i) {
            columns += QStringLiteral(", ACIK%1").arg(i + 1);
            values += QStringLiteral(", :A%1").arg(i + 1);
            p.push_back({QStringLiteral("A%1").arg(i + 1), m_header.extra[size_t(i)]});
        }
        database.exec(QStringLiteral("INSERT INTO TBLFATUEK (FATIRSNO, FKOD, CKOD%1) VALUES (:NO, :KIND, :CARI%2)")
                          .arg(columns, values),
                      p);
    }

    std::shared_ptr<EmbeddedErp::State> m_state;
    int m_branch = 0;
    DocumentType m_type;
    DocumentHeader m_header;
    std::deque<DocumentLine> m_lines;
    bool m_prepared = false;
    bool m_switch = false;
    bool m_saved = false;
    int m_conditionCalls = 0;
};

} // namespace

// Any type other than SalesOrder or DispatchNote is refused, with its number in the error text.
std::unique_ptr<Document> makeEmbeddedDocument(std::shared_ptr<EmbeddedErp::State> state, int branch, DocumentType type)
{
    if (type != DocumentType::SalesOrder && type != DocumentType::DispatchNote)
        throw ErpError(QStringLiteral("Desteklenmeyen belge tipi: %1").arg(int(type)));
    return std::make_unique<EmbeddedDocument>(std::move(state), branch, type);
}

} // namespace erp
