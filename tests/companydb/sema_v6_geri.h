#pragma once

// Takes a company database back to how version 5 left it, so that tests can open it as an older
// database and watch it being upgraded.

#include "db/Database.h"

namespace sema_test {

inline void surum6yiGeriAl(const db::Database &db)
{
    db.exec("DROP INDEX ux_sepet_cari_stok");
    db.exec("CREATE INDEX ix_sepet_cari ON tb_sepet (cari_kodu, stok_kodu)");
    db.exec("DROP INDEX ux_siparisbakiyeislem_iptal");
    db.exec("ALTER TABLE tb_siparisbakiyeislem DROP COLUMN TEKRAR");
    db.exec("DELETE FROM tb_sema_surum WHERE surum >= 6");
}

} // namespace sema_test
