/*
 * Provides the embedded ERP entry points. EmbeddedErp owns one shared State holding the database,
 * company name, print folder and counters, and kernelFactory hands out kernels that share that
 * State. A kernel opens an EmbeddedCompany after checking the name, user and branch. It builds
 * documents, query and print facilities only for an open company of its own kind. Constructors,
 * destructors and close keep the kernel and company counters in State up to date, and
 * takeSeriesNumber hands out document numbers per kind and series.
 */
#include "erp/EmbeddedErp.h"

#include "erp/EmbeddedErpState.h"

#include <QDateTime>

namespace erp {

namespace {

class EmbeddedCompany : public Company {
public:
    EmbeddedCompany(std::shared_ptr<EmbeddedErp::State> state, int branch)
        : m_state(std::move(state))
        , m_branch(branch)
    {
        ++m_state->companiesOpen;
    }
    ~EmbeddedCompany() override { close(); }
    int branch() const override { return m_branch; }
    // close() decrements once, and the destructor calls it, so closing explicitly and then
    // destroying does not count twice.
    void close() override
    {
        if (m_open) {
            m_open = false;
            --m_state->companiesOpen;
        }
    }
    bool isOpen() const { return m_open; }

private:
    std::shared_ptr<EmbeddedErp::State> m_state;
    int m_branch = 0;
    bool m_open = true;
};

class EmbeddedKernel : public Kernel {
public:
    explicit EmbeddedKernel(std::shared_ptr<EmbeddedErp::State> state)
        : m_state(std::move(state))
    {
        ++m_state->kernelsCreated;
        ++m_state->kernelsOpen;
    }
    ~EmbeddedKernel() override { --m_state->kernelsOpen; }

    std::unique_ptr<Company> openCompany(const CompanyLogin &login) override
    {
        // Company names compare case-insensitively, and the user only needs to be non-blank. The
        // branch must have a row in TBLSFATUPRM.
        if (login.company.compare(m_state->companyName, Qt::CaseInsensitive) != 0)
            throw ErpError(QStringLiteral("Şirket bulunamadı: %1").arg(login.company));
        if (login.user.trimmed().isEmpty())
            throw ErpError(QStringLiteral("ERP kullanıcı adı boş"));
        const QVariant branch = erpCall([&] {
            return m_state->database.scalar(QStringLiteral("SELECT SUBE_KODU FROM TBLSFATUPRM WHERE SUBE_KODU=:SUBE"),
                                            {{QStringLiteral("SUBE"), login.branch}});
        });
        if (branch.isNull())
            throw ErpError(QStringLiteral("Şube bulunamadı: %1").arg(login.branch));
        return std::make_unique<EmbeddedCompany>(m_state, login.branch);
    }

    std::unique_ptr<Document> newDocument(Company *company, DocumentType type) override
    {
        return makeEmbeddedDocument(m_state, openBranch(company), type);
    }
    std::unique_ptr<QueryFacility> queryFacility(Company *company) override
    {
        // Called only for its check, since the query facility is not given a branch.
        openBranch(company);
        return makeEmbeddedQuery(m_state);
    }
    std::unique_ptr<PrintFacility> printFacility(Company *company) override
    {
        return makeEmbeddedPrint(m_state, openBranch(company));
    }

private:
    // Rejects null, a Company of another implementation (dynamic_cast yields null) and a closed
    // company.
    static int openBranch(Company *company)
    {
        auto *own = dynamic_cast<EmbeddedCompany *>(company);
        if (!own || !own->isOpen())
            throw ErpError(QStringLiteral("Şirket açılmamış"));
        return own->branch();
    }

    std::shared_ptr<EmbeddedErp::State> m_state;
};

} // namespace

EmbeddedErp::EmbeddedErp(db::Database database, QString companyName)
    : m_state(std::make_shared<State>())
{
    m_state->database = std::move(database);
    m_state->companyName = std::move(companyName);
}

KernelFactory EmbeddedErp::kernelFactory() const
{
    auto state = m_state;
    // The lambda holds its own shared_ptr to State, so kernels keep working after this EmbeddedErp
    // is destroyed. The open-database check runs on every call.
    return [state]() -> std::unique_ptr<Kernel> {
        if (!state->database.isOpen())
            throw ErpError(QStringLiteral("ERP veritabanı açık değil"));
        return std::make_unique<EmbeddedKernel>(state);
    };
}

void EmbeddedErp::setPrintFolder(const QString &folder) { m_state->printFolder = folder; }

int EmbeddedErp::kernelsCreated() const { return m_state->kernelsCreated; }
int EmbeddedErp::kernelsOpen() const { return m_state->kernelsOpen; }
int EmbeddedErp::companiesOpen() const { return m_state->companiesOpen; }

QString documentKind(DocumentType type)
{
    return type == DocumentType::SalesOrder ? QStringLiteral("6") : QStringLiteral("3");
}

namespace {
std::function<void()> &seriesReadHook()
{
    // A function-local static gives one hook for the whole process, and it stays empty until
    // setSeriesReadHook sets it.
    static std::function<void()> hook;
    return hook;
}
} // namespace

void setSeriesReadHook(std::function<void()> hook)
{
    seriesReadHook() = std::move(hook);
}

// The series must be a single letter or digit and is upper-cased, so "a" and "A" share a counter.
// Example: SON_NO 41 for series A gives A00000000000042, which is 15 characters. If a hand-typed
// document already uses that number, 43 is tried, and so on. The counter is then saved as the
// number actually returned.
QString takeSeriesNumber(const db::Database &database, DocumentType type, const QString &series)
{
    if (series.size() != 1 || !series.at(0).isLetterOrNumber())
        throw ErpError(QStringLiteral("Geçersiz seri: %1").arg(series));
    return erpCall([&] {
        const QString kind = documentKind(type);
        const QString table = type == DocumentType::SalesOrder ? QStringLiteral("TBLSIPAMAS") : QStringLiteral("TBLFATUIRS");
        const db::Params key{{QStringLiteral("KIND"), kind}, {QStringLiteral("SERI"), series.toUpper()}};
        db::Transaction t(database);
        // Creates the counter at 0 the first time a kind and series pair is used.
        database.exec(QStringLiteral("INSERT OR IGNORE INTO TBLSERINO (FTIRSIP, SERI, SON_NO) VALUES (:KIND, :SERI, 0)"), key);
        qlonglong last = database.scalar(QStringLiteral("SELECT SON_NO FROM TBLSERINO WHERE FTIRSIP=:KIND AND SERI=:SERI"), key)
                             .toLongLong();
        // Runs between reading SON_NO and writing it back, inside the same transaction.
        if (seriesReadHook())
            seriesReadHook()();
        QString number;
        // A number typed by hand may already hold the next value: skip what exists.
        do {
            ++last;
            number = series.toUpper() + QStringLiteral("%1").arg(last, 14, 10, QLatin1Char('0'));
        } while (!database.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE FTIRSIP=:KIND AND FATIRS_NO=:NO").arg(table),
                                  {{QStringLiteral("KIND"), kind}, {QStringLiteral("NO"), number}})
                      .isNull());
        db::Params update = key;
        update.push_back({QStringLiteral("SON"), last});
        database.exec(QStringLiteral("UPDATE TBLSERINO SET SON_NO=:SON WHERE FTIRSIP=:KIND AND SERI=:SERI"), update);
        t.commit();
        return number;
    });
}

} // namespace erp
