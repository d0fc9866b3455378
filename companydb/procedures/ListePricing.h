#pragma once

// The customer's prices of a product, worked out in C++ exactly as the company database's SQL
// would work them out (same operations in the same order on doubles, the same rounding: half away
// from zero on the decimal value, which the database's round() gives as well), so that the product
// list, the product record and the basket all show the same kuruş.
namespace companydb::procedures::liste {

struct PriceInputs {
    double listPrice = 0;       // LISTE_FIAT in its currency
    double rate = 1;            // TL per unit of that currency
    double discounts[4] = {0, 0, 0, 0}; // the customer's four rates for the product's brand
    int campaign = 0;           // KAMPANYA: 1 net-price campaign, 2 percentage campaign
    double campaignPrice = 0;   // KAMPANYA_FIAT
    double campaignRate = 0;    // KAMPANYA_ORAN
    double vatRate = 0;         // KDV_ORANI
    double points = 0;          // STOKPUAN
    double priceFactor = 1;     // the customer's kl_carpan
};

struct Prices {
    double list = 0;       // list price in TL, rounded to kuruş
    double net = 0;        // after the four discounts, or the campaign's net price when lower
    double netWithVat = 0;
    double yours = 0;      // net price with VAT × the customer's factor
    double discounted = 0; // net price less the campaign percentage (from the campaign quantity on)
    double pointsWorth = 0; // one point is one percent of the net price
};

Prices computePrices(const PriceInputs &in);

} // namespace companydb::procedures::liste
