#pragma once

#include "demodata/Writers.h"

#include <QByteArray>
#include <QList>

namespace companydb::demo {

// What the product search and the product details read beyond the product rows: ERP order lines
// (open purchase orders for the products on their way, the dealers' orders of the last two
// years, some still open) and product pictures in the ERP document store. Runs after
// writeProducts(), inside the generator's transaction; creates the ERP tables it fills when the
// schema lacks them.
void writeProductDetails(const Context &ctx);

// The demo's catalogue pictures (JPEG files).
QList<QByteArray> demoPictures();

} // namespace companydb::demo
