#pragma once

#include <QString>

namespace companydb {

// The demo's stand-ins for the distributor's payment and returns web applications: small pages
// written into dir/web (the card-payment page, the second payment system's page and the returns
// page), and the demo company database in dir pointed at them: virtual POS and returns switched
// on, the second payment system active, the POS announcement picture. The client opens these
// files only where Dagitim.ini [Demo] SayfaKlasoru names the returned folder, which only the
// demo script writes. Throws db::DbError.
QString writeDemoWebPages(const QString &dir);

} // namespace companydb
