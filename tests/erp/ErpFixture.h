/*
 * Base fixture for the ERP tests. It opens a temporary company database, builds an EmbeddedErp
 * over it for company DEMO and fills a login for that company. It also reads the dealer's code and
 * the first three product codes in STOK_KODU order. sink() gives an ERP message callback that
 * records each message in shown as "kind|text". saveOrder writes a complete two-line sales order
 * through a given link and returns the order's number.
 */
#pragma once

#include "companydb/TestFixture.h"
#include "erp/EmbeddedErp.h"
#include "erp/ErpError.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace erp_test {

// The demo company database with its ERP file, an embedded ERP over it and a recording of the
// messages the link shows.
class ErpFixture : public ::testing::Test {
protected:
    // erp is built from fx.db(), so fx must stay declared before erp; members are initialised in
    // declaration order.
    ErpFixture()
        : erp(fx.db(), QStringLiteral("DEMO"))
    {
        login.company = QStringLiteral("DEMO");
        login.databaseUser = QStringLiteral("erp");
        login.user = QStringLiteral("TICARI");
        login.branch = 0;
        dealer = fx.login(QStringLiteral("bayi")).code;
        const db::ResultSet products =
            fx.db().query(QStringLiteral("SELECT STOK_KODU FROM erp.TBLSTSABIT ORDER BY STOK_KODU LIMIT 3"));
        // The tests use productCodes at 0 and 1, so the demo data must hold at least two products.
        for (int i = 0; i < products.rowCount(); ++i)
            productCodes << products.str(i, 0);
    }

    erp::MessageSink sink()
    {
        // The callback captures this, so it must not outlive the fixture.
        return [this](const QString &text, int kind) { shown << QStringLiteral("%1|%2").arg(kind).arg(text); };
    }

    qlonglong count(const QString &sql, const db::Params &params = {}) const
    {
        return fx.db().scalar(sql, params).toLongLong();
    }

    // A sales order of the dealer: 5 of the first product, 2 of the second.
    QString saveOrder(erp::ErpLink &link, const QString &companyOrderNumber)
    {
        auto doc = link.newDocument(erp::DocumentType::SalesOrder);
        doc->prepare(0);
        erp::DocumentHeader &h = doc->header();
        // The number is taken from the document's series S.
        h.number = doc->nextNumber(QStringLiteral("S"));
        h.customerCode = dealer;
        h.date = QDate(2026, 12, 1);
        h.description = companyOrderNumber;
        h.extra[2] = QStringLiteral("Kargo");
        h.extra[7] = QStringLiteral("Sipariş notu");
        doc->setBooleanSwitch(true);
        erp::DocumentLine &a = doc->newLine(productCodes.at(0));
        a.quantity = 5;
        a.grossPrice = 100;
        a.netPrice = 90;
        a.vatRate = 20;
        erp::DocumentLine &b = doc->newLine(productCodes.at(1));
        b.quantity = 2;
        b.grossPrice = 50;
        b.netPrice = 50;
        b.vatRate = 20;
        // Both lines are written by one save; the number returned is the one the tests look the
        // order up by.
        doc->save();
        return h.number;
    }

    companydb::TemporaryCompanyDatabase fx;
    erp::EmbeddedErp erp;
    erp::CompanyLogin login;
    QString dealer;
    QStringList productCodes;
    QStringList shown;
};

} // namespace erp_test
