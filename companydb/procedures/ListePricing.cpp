/*
 * Computes one product's Prices from PriceInputs in a fixed chain. The chain runs from list price
 * in TL, to discounted net, to the campaign override, then VAT, the customer's factor, the
 * campaign-percentage price and the points worth.
 */
#include "ListePricing.h"

#include "core/Para.h"

namespace companydb::procedures::liste {

Prices computePrices(const PriceInputs &in)
{
    // Each step as the SQL wrote it, left to right, so that every intermediate double is the same.
    Prices p;
    p.list = para::yuvarla(in.listPrice * in.rate, 2);
    double discounted = p.list * (100 - in.discounts[0]);
    discounted = discounted * (100 - in.discounts[1]);
    discounted = discounted * (100 - in.discounts[2]);
    discounted = discounted * (100 - in.discounts[3]);
    discounted = para::yuvarla(discounted / 100000000.0, 2);
    p.net = discounted;
    const std::int64_t campaignKurus = para::kurus(in.campaignPrice);
    // The campaign price is compared in whole kuruş, so floating noise cannot decide the case.
    // Example: list 100 with discounts 10,0,0,0 gives 90.00. A campaign at 89.99 gives net 89.99,
    // while one at 95 leaves 90.00.
    if (in.campaign == 1 && campaignKurus > 0 && campaignKurus <= para::kurus(discounted))
        p.net = para::tl(campaignKurus);
    p.netWithVat = para::yuvarla(p.net * (100 + in.vatRate) / 100.0, 2);
    p.yours = para::yuvarla(p.netWithVat * in.priceFactor, 2);
    // Only a percentage campaign (2) lowers the discounted price. Otherwise it equals the net
    // price.
    const double campaignRate = in.campaign == 2 ? in.campaignRate : 0.0;
    p.discounted = para::yuvarla(p.net * (100 - campaignRate) / 100.0, 2);
    p.pointsWorth = para::yuvarla(in.points * p.net / 100.0, 2);
    return p;
}

} // namespace companydb::procedures::liste
