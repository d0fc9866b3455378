#include "SiparisYazma.h"

namespace companydb::procedures {

void yazmaKilidiAl(const db::Database &db)
{
    // A write statement takes the write lock when it starts, whether or not it changes a row.
    db.exec(QStringLiteral("UPDATE tb_siparis SET siparis_no = siparis_no WHERE 0"));
}

} // namespace companydb::procedures
