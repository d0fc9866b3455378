// The demo orders shown as transferred are in the ERP as the transfer leaves them, so a screen that
// follows an order from the company database into the ERP finds it; and the ERP's series go on
// after the demo numbers, so a new transfer never repeats one.

#include "ErpFixture.h"

#include <QMap>

using namespace erp_test;

namespace {

class ErpDemoAktarilanTest : public ErpFixture {
protected:
    // "code|quantity" per line, in line order.
    QStringList lines(const QString &sql, const db::Params &params) const
    {
        QStringList out;
        const db::ResultSet rs = fx.db().query(sql, params);
        for (int r = 0; r < rs.rowCount(); ++r)
            out << QStringLiteral("%1|%2").arg(rs.str(r, 0)).arg(rs.toDouble(r, 1));
        return out;
    }
};

TEST_F(ErpDemoAktarilanTest, AktarilanHerSiparisinErpBasligiVeAyniKalemleriVar)
{
    const db::ResultSet orders = fx.db().query(QStringLiteral(
        "SELECT siparis_no, entegre_no, kayit_carikodu, SEVKTIPI FROM tb_siparis WHERE onaylanmis = 'E' ORDER BY siparis_no"));
    ASSERT_GT(orders.rowCount(), 1);
    for (int o = 0; o < orders.rowCount(); ++o) {
        const QString number = orders.str(o, QStringLiteral("entegre_no"));
        SCOPED_TRACE(number.toStdString());
        const db::Params key{{QStringLiteral("NO"), number}};
        const db::ResultSet header = fx.db().query(
            QStringLiteral("SELECT ACIKLAMA, CARI_KODU FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND FATIRS_NO = :NO"), key);
        ASSERT_EQ(header.rowCount(), 1);
        EXPECT_EQ(header.str(0, QStringLiteral("ACIKLAMA")), orders.str(o, QStringLiteral("siparis_no")));
        EXPECT_EQ(header.str(0, QStringLiteral("CARI_KODU")), orders.str(o, QStringLiteral("kayit_carikodu")));

        const QStringList company = lines(QStringLiteral("SELECT stok_kodu, miktar FROM tb_siparisdetay WHERE siparis_no = :NO"
                                                         " ORDER BY SIRA"),
                                          {{QStringLiteral("NO"), orders.toInt(o, QStringLiteral("siparis_no"))}});
        const QStringList erpLines = lines(QStringLiteral("SELECT STOK_KODU, STHAR_GCMIK FROM TBLSIPATRA"
                                                          " WHERE STHAR_FTIRSIP = '6' AND FISNO = :NO AND STHAR_ACIKLAMA = :CARI"
                                                          " AND STHAR_HTUR = 'H' AND FIRMA_DOVTUT = 0 ORDER BY STRA_SIPKONT"),
                                           {{QStringLiteral("NO"), number}, {QStringLiteral("CARI"), header.str(0, 1)}});
        EXPECT_FALSE(company.isEmpty());
        EXPECT_EQ(erpLines, company);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLFATUEK WHERE FKOD = '6' AND FATIRSNO = :NO AND ACIK3 = :SEVK"),
                        {{QStringLiteral("NO"), number}, {QStringLiteral("SEVK"), orders.str(o, QStringLiteral("SEVKTIPI"))}}),
                  1);
    }
    // Orders that were not transferred have no ERP order.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS m JOIN tb_siparis o ON CAST(o.siparis_no AS TEXT) = m.ACIKLAMA"
                                   " WHERE o.onaylanmis <> 'E'")),
              0);
}

TEST_F(ErpDemoAktarilanTest, SeriNumarasiDemoNumaralarininUstundenDevamEder)
{
    // The highest demo number of each series (one letter and 14 digits).
    QMap<QString, qlonglong> highest;
    const db::ResultSet numbers = fx.db().query(QStringLiteral(
        "SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND length(FATIRS_NO) = 15"
        " AND substr(FATIRS_NO, 2) NOT GLOB '*[^0-9]*'"));
    for (int r = 0; r < numbers.rowCount(); ++r) {
        const QString number = numbers.str(r, 0);
        highest[number.left(1)] = std::max(highest.value(number.left(1)), number.mid(1).toLongLong());
    }
    ASSERT_TRUE(highest.contains(QStringLiteral("W")));

    erp::ErpLink link(erp.kernelFactory(), login, sink());
    auto doc = link.newDocument(erp::DocumentType::SalesOrder);
    for (auto it = highest.cbegin(); it != highest.cend(); ++it) {
        const QString next = doc->nextNumber(it.key());
        EXPECT_GT(next.mid(1).toLongLong(), it.value()) << next.toStdString();
    }
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
