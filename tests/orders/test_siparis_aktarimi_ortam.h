#pragma once

// What the transfer tests share: a demo company database with the embedded ERP over the same
// connection, the settings a transfer runs with, and the dealer's first waiting order.

#include "orders/SiparisAktarimi.h"

#include "companydb/TestFixture.h"
#include "erp/EmbeddedErp.h"

#include <gtest/gtest.h>

namespace aktarim_test {

inline const QString kBayi = QStringLiteral("1203");
inline const QString kAktaran = QStringLiteral("D01");

inline orders::AktarimAyarlari ayarlar()
{
    orders::AktarimAyarlari a;
    a.seriOtomatik = true;
    a.erpGirisi.company = QStringLiteral("DEMO");
    a.erpGirisi.databaseUser = QStringLiteral("erp");
    a.erpGirisi.user = QStringLiteral("TICARI");
    return a;
}

inline qlonglong ilkBekleyen(const db::Database &db)
{
    return db
        .scalar(QStringLiteral("SELECT MIN(siparis_no) FROM tb_siparis WHERE cari_kodu = :C AND onaylanmis = 'H'"
                               " AND kilitli = 'H'"),
                {{QStringLiteral("C"), kBayi}})
        .toLongLong();
}

inline orders::AktarimGirdisi girdi(qlonglong no)
{
    orders::AktarimGirdisi g;
    g.siparisNo = no;
    g.seri = QStringLiteral("S");
    g.belgeTarihi = QDate(2026, 12, 10);
    g.cevap = QStringLiteral("Yarın sevk edilecek");
    return g;
}

inline qlonglong sayi(const db::Database &db, const QString &sql, const db::Params &p = {})
{
    return db.scalar(sql, p).toLongLong();
}

// ERP sales orders whose description is the company order number.
inline qlonglong erpBelgeSayisi(const db::Database &erpDb, qlonglong no)
{
    return sayi(erpDb, QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = :A"),
                {{QStringLiteral("A"), QString::number(no)}});
}

} // namespace aktarim_test
