#pragma once

#include "db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class ProcedureCall;
}

// The basket as the basket and order procedures see it: which lines a call covers, and each line
// priced for its customer the way the product list prices it.
namespace companydb::procedures {

// Which lines of a customer's basket a call covers: the whole basket, or only the lines this
// user wrote on this terminal (as "Kullanıcı Sepeti" shows them).
struct SepetKapsami {
    QString customer;
    QString salesRepFlag; // "E" or "H"
    QString salesRepCode;
    qlonglong terminal = 0;
    bool wholeBasket = false;

    // From @CARIKOD, @PLASIYERMI, @PLASIYERKODU, @TERMINALNO, @TUMU.
    static SepetKapsami fromCall(const db::ProcedureCall &call);
    // The WHERE condition over tb_sepet aliased "sp", with its values.
    QString condition() const;
    db::Params params() const;
};

// One basket line with its prices. Discounts: 1-4 the customer's, 5 the line's extra discount,
// 6 the campaign rate (from the campaign quantity on). A special price, or a campaign net price
// below the discounted price, becomes the gross price with the discounts it replaces at 0.
struct SepetSatiri {
    qlonglong key = 0;
    QString productCode;
    double quantity = 0;
    bool ticked = false;
    QString note;
    QString senderId;
    QString writtenAt;
    QString salesRepFlag;
    QString salesRepCode;
    qlonglong terminal = 0;
    double lineDiscount = 0; // cep_isk
    double specialPrice = 0; // OZELFIYAT

    bool known = false; // the product exists
    QString name, brand, makerCode, unit, shelf, equivalenceGroup;
    qlonglong picture = 0, equivalents = 0, factoryStock = 0, campaign = 0;
    QString states[4];
    double balances[4] = {0, 0, 0, 0};
    double vatRate = 0;
    double listPrice = 0;
    double grossPrice = 0;      // what the discounts apply to
    double discounts[6] = {0, 0, 0, 0, 0, 0};
    double netPrice = 0;
    double netPriceWithVat = 0;
    double netTotal = 0;
    double netTotalWithVat = 0;
    double netTotalBeforeLineDiscount = 0;
};

struct SepetToplamlari {
    double gross = 0;         // list prices × quantities
    double lineDiscounts = 0; // what the lines' own discounts and special prices take off
    double totalDiscount = 0; // gross − net
    double vat = 0;
};

// The lines of the scope, by key; only ticked ones when asked. Reads nothing else.
QList<SepetSatiri> sepetSatirlari(const db::Database &db, const SepetKapsami &scope, bool onlyTicked);

// Totals of the ticked lines, rounded to kuruş.
SepetToplamlari sepetToplamlari(const QList<SepetSatiri> &lines);

// The warehouses in stock-column order (first: the one that ships), at most four.
QList<qlonglong> sepetDepolari(const db::Database &db);

// How much of each line the warehouse at index `warehouse` (of sepetDepolari) can give, handing
// out the stock of a product to its lines in key order. Lines of unknown products get nothing.
QList<double> stoktanVerilebilir(const QList<SepetSatiri> &lines, int warehouse);

} // namespace companydb::procedures
