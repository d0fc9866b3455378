// The lines of the rep's order analysis (ap_SiparisAnalizDetay) against one plain statement that
// reads the same lines with each line's product name and stock state looked up for itself: same
// rows, same values, by order and product name, for one rep and for every rep.

#include "companydb/TestFixture.h"
#include "db/EmbeddedFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>

using companydb::TemporaryCompanyDatabase;

namespace {

const QStringList kKolonlar = {"siparis_no", "stok_kodu", "stok_adi", "CARI_KODU", "miktar", "STOK_DURUM",
                               "ISK1", "ISK2", "ISK3", "ISK4", "ISK5", "ISK6", "KAYIT_ID", "GONDEREN_ID",
                               "net_fiat", "nettutar", "kdvnettutar"};

// Every line of the orders the analysis shows, each one's name and state read by subqueries.
const QString kTekTek = QStringLiteral(
    "SELECT d.siparis_no, d.stok_kodu, k.STOK_ADI AS stok_adi, d.cari_kodu AS CARI_KODU, d.miktar,"
    " COALESCE((SELECT sd.STOK_DURUM FROM tb_stokdepo sd WHERE sd.STOK_KODU = d.stok_kodu AND sd.DEPO_KODU = d.DEPO_KODU),"
    "          (SELECT MIN(sd.STOK_DURUM) FROM tb_stokdepo sd WHERE sd.STOK_KODU = d.stok_kodu), '5YOK') AS STOK_DURUM,"
    " d.isk1 AS ISK1, d.isk2 AS ISK2, d.isk3 AS ISK3, d.isk4 AS ISK4, d.isk5 AS ISK5, d.isk6 AS ISK6,"
    " d.kayit_id AS KAYIT_ID, s.GONDERENID AS GONDEREN_ID, d.netfiyat AS net_fiat, d.nettoplam AS nettutar,"
    " d.kdvli_toplam AS kdvnettutar"
    " FROM tb_siparis s LEFT JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu"
    " LEFT JOIN tb_siparis_plasiyer sp ON sp.siparis_no = s.siparis_no"
    " JOIN tb_siparisdetay d ON d.siparis_no = s.siparis_no LEFT JOIN TB_STOKSABIT k ON k.STOK_KODU = d.stok_kodu"
    " WHERE s.tarih >= :BAS AND s.tarih < :BIT"
    " AND (:PLS IS NULL OR COALESCE(sp.PLSKODU, c.PLASIYER_KODU) = :PLS OR (s.plasiyermi = 'E' AND s.plasiyer_kodu = :PLS))");

QString satirMetni(const db::ResultSet &rs, int r)
{
    QStringList hucreler;
    for (int c = 0; c < rs.columnCount(); ++c)
        hucreler << (rs.isNull(r, c) ? QStringLiteral("<null>") : rs.str(r, c));
    return hucreler.join(QLatin1Char('|'));
}

class SiparisAnalizDetay : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::setEmbeddedNow([] { return QDateTime(QDate(2026, 12, 12), QTime(9, 0)); });
        const db::Database &db = fx.db();
        const QString musteri = db.scalar(QStringLiteral("SELECT MIN(cari_kod) FROM tb_carisabit WHERE PLASIYER_KODU = 'P01'")).toString();
        ASSERT_FALSE(musteri.isEmpty());
        const db::ResultSet depo = db.query(QStringLiteral(
            "SELECT STOK_KODU, DEPO_KODU FROM tb_stokdepo WHERE STOK_KODU IN (SELECT STOK_KODU FROM tb_stokdepo"
            " GROUP BY STOK_KODU HAVING COUNT(DISTINCT STOK_DURUM) > 1) ORDER BY STOK_KODU, DEPO_KODU LIMIT 2"));
        ASSERT_EQ(depo.rowCount(), 2);
        m_no = db.scalar(QStringLiteral("SELECT MAX(siparis_no) + 1 FROM tb_siparis")).toLongLong();
        db.exec(QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, kayit_tarihi, GONDERENID)"
                               " VALUES (:NO, :C, :C, '2026-11-15', '2026-11-15 10:00:00', :C)"),
                {{"NO", m_no}, {"C", musteri}});
        // Lines written out of name order: a product in its own warehouse, the same product
        // written in small letters, one in a warehouse that does not hold it (its best state
        // stands for it) and a code the catalogue does not know.
        struct Satir {
            QString kod;
            qlonglong depo;
        };
        const QList<Satir> satirlar = {{QStringLiteral("YOK-404"), depo.toInt(0, 1)},
                                       {depo.str(0, 0), 987},
                                       {depo.str(0, 0).toLower(), depo.toInt(0, 1)},
                                       {depo.str(0, 0), depo.toInt(1, 1)}};
        int sira = 0;
        for (const Satir &s : satirlar)
            db.exec(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, SIRA, stok_kodu, miktar, DEPO_KODU,"
                                   " isk1, netfiyat, nettoplam, kdvli_toplam, kayit_id) VALUES (:NO, :C, :S, :K, 2, :D, 25, 7.5, 15, 18, :C)"),
                    {{"NO", m_no}, {"C", musteri}, {"S", ++sira}, {"K", s.kod}, {"D", s.depo}});
    }
    void TearDown() override { db::setEmbeddedNow({}); }

    TemporaryCompanyDatabase fx;
    qlonglong m_no = 0;
};

TEST_F(SiparisAnalizDetay, GivesEachLineItsProductsNameAndStateByOrderAndName)
{
    const QDate bas(2020, 1, 1), bit(2026, 12, 31);
    for (const QVariant &pls : {QVariant(QStringLiteral("P01")), QVariant(QStringLiteral("P02")), QVariant()}) {
        const db::ResultSet rs = fx.db().query(QStringLiteral("EXEC ap_SiparisAnalizDetay :PLS,:BAS,:BIT"),
                                               {{"PLS", pls}, {"BAS", QDateTime(bas, QTime(0, 0))}, {"BIT", QDateTime(bit, QTime(0, 0))}});
        const db::ResultSet beklenen = fx.db().query(kTekTek, {{"PLS", pls}, {"BAS", bas.toString(Qt::ISODate)},
                                                               {"BIT", bit.addDays(1).toString(Qt::ISODate)}});
        const std::string ad = pls.isNull() ? "every rep" : pls.toString().toStdString();
        EXPECT_EQ(rs.columnNames(), kKolonlar) << ad;
        ASSERT_GT(beklenen.rowCount(), 0) << ad;
        QStringList gelen, istenen;
        for (int r = 0; r < rs.rowCount(); ++r)
            gelen << satirMetni(rs, r);
        for (int r = 0; r < beklenen.rowCount(); ++r)
            istenen << satirMetni(beklenen, r);
        // The same lines with the same values; lines of one product in one order may stand in
        // either order.
        QStringList gelenSirali = gelen, istenenSirali = istenen;
        gelenSirali.sort();
        istenenSirali.sort();
        EXPECT_EQ(gelenSirali, istenenSirali) << ad;
        for (int r = 1; r < rs.rowCount(); ++r) {
            const auto anahtar = [&](int i) {
                return std::make_tuple(rs.toInt(i, 0), !rs.isNull(i, 2), rs.str(i, 2).toUtf8());
            };
            EXPECT_LE(anahtar(r - 1), anahtar(r)) << ad << " row " << r;
        }
    }

    // The order written here, as the rep sees it.
    const db::ResultSet rs = fx.db().query(QStringLiteral("EXEC ap_SiparisAnalizDetay :PLS,:BAS,:BIT"),
                                           {{"PLS", QStringLiteral("P01")}, {"BAS", QDateTime(QDate(2026, 11, 15), QTime(0, 0))},
                                            {"BIT", QDateTime(QDate(2026, 11, 15), QTime(0, 0))}});
    QStringList bu;
    for (int r = 0; r < rs.rowCount(); ++r)
        if (rs.toInt(r, 0) == m_no)
            bu << (rs.isNull(r, 2) ? QStringLiteral("<null>") : QStringLiteral("ad")) + QLatin1Char('/') + rs.str(r, 5);
    ASSERT_EQ(bu.size(), 4);
    EXPECT_EQ(bu.first(), QStringLiteral("<null>/5YOK"));
    for (const QString &s : bu.mid(1))
        EXPECT_TRUE(s.startsWith(QStringLiteral("ad/"))) << s.toStdString();
}

TEST_F(SiparisAnalizDetay, AnEmptyRangeGivesTheColumnsWithoutRows)
{
    const db::ResultSet rs = fx.db().query(QStringLiteral("EXEC ap_SiparisAnalizDetay :PLS,:BAS,:BIT"),
                                           {{"PLS", QStringLiteral("P01")}, {"BAS", QDateTime(QDate(1990, 1, 1), QTime(0, 0))},
                                            {"BIT", QDateTime(QDate(1990, 1, 31), QTime(0, 0))}});
    EXPECT_EQ(rs.rowCount(), 0);
    EXPECT_EQ(rs.columnNames(), kKolonlar);
}

} // namespace
