/*
 * Turns kernel creation and company opening into shown messages instead of exceptions.
 * KernelCreate and SirketCreate catch ErpError and any std::exception, pass the text to the sink
 * and return null. ErpLink calls them in that order, opening a company only when a kernel exists,
 * and its destructor closes the company before the kernel. Document, query and print requests go
 * through kernel(), which throws without a kernel, and pass the company even when it is null.
 */
#include "erp/ErpLink.h"

#include "erp/ErpError.h"

namespace erp {

Company::~Company() = default;
Document::~Document() = default;
QueryFacility::~QueryFacility() = default;
PrintFacility::~PrintFacility() = default;
Kernel::~Kernel() = default;

namespace {

void showSafely(const MessageSink &show, const QString &text)
{
    if (show)
        show(text, 1);
}

} // namespace

std::unique_ptr<Kernel> KernelCreate(const KernelFactory &factory, bool &run, const MessageSink &show)
{
    // run is set to true only on failure, after the message has been shown.
    run = false;
    try {
        if (!factory)
            throw ErpError(QStringLiteral("ERP bileşeni tanımlı değil"));
        auto kernel = factory();
        if (!kernel)
            throw ErpError(QStringLiteral("ERP çekirdeği oluşturulamadı"));
        return kernel;
    } catch (const ErpError &e) {
        showSafely(show, QStringLiteral("NetopenX ayarları bulunamıyor...") + e.message());
    } catch (const std::exception &e) {
        showSafely(show, QStringLiteral("NetopenX ayarları bulunamıyor...") + QString::fromUtf8(e.what()));
    }
    run = true;
    return nullptr;
}

// Without a kernel this returns null and shows nothing; KernelCreate has already shown its
// message.
std::unique_ptr<Company> SirketCreate(Kernel *kernel, const CompanyLogin &login, const MessageSink &show)
{
    if (!kernel)
        return nullptr;
    std::unique_ptr<Company> company;
    try {
        company = kernel->openCompany(login);
        return company;
    } catch (const ErpError &e) {
        showSafely(show, QStringLiteral("Netsis Hata : ") + e.message());
    } catch (const std::exception &e) {
        showSafely(show, QStringLiteral("Netsis Hata : ") + QString::fromUtf8(e.what()));
    }
    // When openCompany threw, company is still empty here, so this call returns at once.
    SirketClose(company);
    return nullptr;
}

void SirketClose(std::unique_ptr<Company> &company)
{
    if (!company)
        return;
    try {
        company->close();
    } catch (...) {
        // Closing is the last step of a command; its failure must not hide the command's own.
    }
    company.reset();
}

void KernelClose(std::unique_ptr<Kernel> &kernel)
{
    try {
        // Any exception from the kernel's destructor is dropped, like a failing company close.
        kernel.reset();
    } catch (...) {
    }
}

ErpLink::ErpLink(const KernelFactory &factory, const CompanyLogin &login, const MessageSink &show)
{
    bool run = false;
    m_kernel = KernelCreate(factory, run, show);
    if (!run)
        m_company = SirketCreate(m_kernel.get(), login, show);
}

ErpLink::~ErpLink()
{
    SirketClose(m_company);
    KernelClose(m_kernel);
}

Kernel &ErpLink::kernel() const
{
    if (!m_kernel)
        throw ErpError(QStringLiteral("ERP çekirdeği oluşturulamadı"));
    return *m_kernel;
}

std::unique_ptr<Document> ErpLink::newDocument(DocumentType type) const
{
    return kernel().newDocument(m_company.get(), type);
}

std::unique_ptr<QueryFacility> ErpLink::queryFacility() const
{
    return kernel().queryFacility(m_company.get());
}

std::unique_ptr<PrintFacility> ErpLink::printFacility() const
{
    return kernel().printFacility(m_company.get());
}

} // namespace erp
