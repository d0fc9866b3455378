#pragma once

#include "db/Param.h"

#include <QDate>
#include <QString>
#include <array>
#include <memory>

// The ERP as the order screens see it: a kernel opens a company for a branch, and through the
// kernel come documents, the query facility and the print facility. Every failure is an
// erp::ErpError carrying the ERP's text.
namespace erp {

enum class DocumentType { DispatchNote = 2, SalesOrder = 7 };

// What opens a company (the settings and the user record give them).
struct CompanyLogin {
    int databaseType = 0;
    QString company;       // AktarimSirketi
    QString databaseUser;  // a deployment value, never a literal in the source
    QString databasePassword;
    QString user;          // TicarisetUser
    QString password;      // TicarisetPassword
    int branch = 0;
};

struct DocumentHeader {
    QString number;
    QString customerCode;
    QDate date;
    QDate deliveryDate;
    QDate orderDate;
    bool vatIncluded = false;
    QString salesRep;
    QString projectCode;
    QString description;
    std::array<QString, 14> extra; // extra descriptions 1-14, extra[0] is the first
    double freight = 0;
    bool flag = false;
};

struct DocumentLine {
    QString productCode;
    double quantity = 0;
    double grossPrice = 0;
    double netPrice = 0;
    std::array<double, 6> discounts{};
    double vatRate = 0;
    int warehouse = 0;
    QString note;
    QDate dueDate;
    int paymentDays = 0;
    QString projectCode;
    QString orderNumber; // dispatch note: the order the line delivers from
    int orderLineKey = 0; // dispatch note: that order's line; sales order: given by the ERP on save
};

class Company {
public:
    virtual ~Company();
    virtual int branch() const = 0;
    virtual void close() = 0;
};

class Document {
public:
    virtual ~Document();
    virtual DocumentType type() const = 0;
    // A 15-character number of the series, never handed out again.
    virtual QString nextNumber(const QString &series) = 0;
    virtual void prepare(int mode) = 0;
    virtual DocumentHeader &header() = 0;
    virtual void conditionOperations() = 0;
    virtual void setBooleanSwitch(bool on) = 0;
    virtual DocumentLine &newLine(const QString &productCode) = 0;
    virtual int lineCount() const = 0;
    virtual const DocumentLine &line(int index) const = 0; // throws ErpError outside the lines
    virtual void save() = 0;
};

class QueryFacility {
public:
    virtual ~QueryFacility();
    virtual void open(const QString &statement, const db::Params &params = {}) = 0;
    virtual bool atEnd() const = 0;
    virtual void next() = 0;
    virtual QString field(const QString &name) const = 0; // of the current row
    virtual int execute(const QString &statement, const db::Params &params = {}) = 0;
};

class PrintFacility {
public:
    virtual ~PrintFacility();
    virtual void print(DocumentType type, const QString &number, const QString &customerCode) = 0;
};

class Kernel {
public:
    virtual ~Kernel();
    virtual std::unique_ptr<Company> openCompany(const CompanyLogin &login) = 0;
    // company may be null (its opening failed): the call then fails with the ERP's text.
    virtual std::unique_ptr<Document> newDocument(Company *company, DocumentType type) = 0;
    virtual std::unique_ptr<QueryFacility> queryFacility(Company *company) = 0;
    virtual std::unique_ptr<PrintFacility> printFacility(Company *company) = 0;
};

} // namespace erp
