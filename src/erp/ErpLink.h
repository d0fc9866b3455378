#pragma once

#include "erp/Erp.h"

#include <functional>

namespace erp {

using KernelFactory = std::function<std::unique_ptr<Kernel>()>;
// Shows a message with the kind of UyariGoster (0 positive, 1 attention).
using MessageSink = std::function<void(const QString &text, int kind)>;

// The four main-window operations. KernelCreate shows "NetopenX ayarları bulunamıyor..." and the
// ERP's text on failure and sets run to true (the command then stops silently).
std::unique_ptr<Kernel> KernelCreate(const KernelFactory &factory, bool &run, const MessageSink &show);
// Shows "Netsis Hata : " and the ERP's text on failure and returns null; the caller's next ERP
// call then fails and is reported by the caller.
std::unique_ptr<Company> SirketCreate(Kernel *kernel, const CompanyLogin &login, const MessageSink &show);
void SirketClose(std::unique_ptr<Company> &company);
void KernelClose(std::unique_ptr<Kernel> &kernel);

// One ERP link for one command: kernel, company, then on leaving the scope company closed and
// kernel closed, also when the work threw. No link outlives its command.
class ErpLink {
public:
    ErpLink(const KernelFactory &factory, const CompanyLogin &login, const MessageSink &show);
    ~ErpLink();
    ErpLink(const ErpLink &) = delete;
    ErpLink &operator=(const ErpLink &) = delete;

    // False when the kernel could not be created: the command stops without a message of its own.
    bool usable() const { return m_kernel != nullptr; }
    Kernel &kernel() const; // throws ErpError when the kernel could not be created
    Company *company() const { return m_company.get(); }

    std::unique_ptr<Document> newDocument(DocumentType type) const;
    std::unique_ptr<QueryFacility> queryFacility() const;
    std::unique_ptr<PrintFacility> printFacility() const;

private:
    std::unique_ptr<Kernel> m_kernel;
    std::unique_ptr<Company> m_company;
};

} // namespace erp
