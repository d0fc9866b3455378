// The demo data generator: determinism, the fixed demo accounts, and data the screens rely on.

#include "LoginCall.h"

#include "companydb/TestFixture.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using companydb::DemoLogin;
using companydb::DemoOptions;
using companydb::TemporaryCompanyDatabase;

namespace {

// Small counts keep each generation quick, and the seed alone decides the generated rows and
// passwords.
DemoOptions tiny(quint32 seed)
{
    DemoOptions o;
    o.seed = seed;
    o.products = 120;
    o.dealers = 9;
    o.reps = 2;
    return o;
}

// A digest of every row of every table of both files, in row order. The version table records
// when the schema was made and is left out.
QByteArray contentDigest(const db::Database &db)
{
    // The digest hashes each table's name before its rows, so an empty table still changes the
    // result.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // "main" and "erp" are the two schemas the connection reaches, one for each file in the
    // folder.
    for (const QString &schema : {QStringLiteral("main"), QStringLiteral("erp")}) {
        const db::ResultSet tables = db.query(QStringLiteral(
            "SELECT name FROM %1.sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%'"
            " AND name NOT LIKE 'tb_stokarama%' AND name <> 'tb_sema_surum' ORDER BY name").arg(schema));
        for (int t = 0; t < tables.rowCount(); ++t) {
            const QString table = tables.str(t, 0);
            hash.addData(table.toUtf8());
            // Ordering by rowid makes the digest follow insertion order, so the same rows written
            // in another order give another digest.
            const db::ResultSet rows = db.query(QStringLiteral("SELECT * FROM %1.%2 ORDER BY rowid").arg(schema, table));
            for (int r = 0; r < rows.rowCount(); ++r) {
                for (int c = 0; c < rows.columnCount(); ++c)
                    hash.addData(rows.value(r, c).toString().toUtf8().append('\x1f'));
                hash.addData("\n");
            }
        }
    }
    return hash.result();
}

// Generated owns its QTemporaryDir, so the generated files last as long as the object; the digest
// is taken once, right after generation.
struct Generated {
    QTemporaryDir dir;
    QList<DemoLogin> logins;
    QByteArray digest;

    explicit Generated(const DemoOptions &options, const QString &into = QString())
    {
        // An empty `into` writes into the object's own temporary folder; a given path lets a test
        // reuse a folder that already holds data.
        const QString path = into.isEmpty() ? dir.path() : into;
        logins = companydb::generateDemoData(path, options);
        digest = contentDigest(companydb::openFolder(path));
    }
};

// Logins are compared in list order and field by field, so the same logins in another order count
// as different.
bool sameLogins(const QList<DemoLogin> &a, const QList<DemoLogin> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].code != b[i].code || a[i].password != b[i].password || a[i].terminal != b[i].terminal
            || a[i].kind != b[i].kind || a[i].name != b[i].name)
            return false;
    }
    return true;
}

TEST(DemoData, SameSeedGivesTheSameRowsAndLogins)
{
    const Generated first(tiny(7)), second(tiny(7));
    EXPECT_EQ(first.digest, second.digest);
    EXPECT_TRUE(sameLogins(first.logins, second.logins));
}

TEST(DemoData, DifferentSeedGivesDifferentRowsAndPasswords)
{
    const Generated first(tiny(7)), second(tiny(8));
    EXPECT_NE(first.digest, second.digest);
    // Passing needs at least one login whose code, password, terminal, kind or name differs, or a
    // different login count.
    EXPECT_FALSE(sameLogins(first.logins, second.logins));
}

TEST(DemoData, GeneratingAgainIntoTheSameFolderStartsFresh)
{
    // The reference is seed 8 in a fresh folder; the reused folder first gets seed 7 and then seed
    // 8, so equal digests show that no seed-7 row survives the second run.
    const Generated expected(tiny(8));
    QTemporaryDir dir;
    companydb::generateDemoData(dir.path(), tiny(7));
    const Generated again(tiny(8), dir.path());
    EXPECT_EQ(again.digest, expected.digest);
}

// The demo tool makes the database on the day it runs: that day's lists of the rep panel have rows,
// and nothing lies in the future of it.
TEST(DemoData, RowsArePlacedAroundTheChosenDay)
{
    DemoOptions o = tiny(7);
    o.today = QDate(2027, 3, 1);
    const Generated g(o);
    const db::Database db = companydb::openFolder(g.dir.path());
    const auto say = [&db](const char *sql) { return db.scalar(QString::fromUtf8(sql)).toInt(); };
    EXPECT_GT(say("SELECT COUNT(*) FROM tb_siparis WHERE date(tarih) = '2027-03-01'"), 0);
    EXPECT_GT(say("SELECT COUNT(*) FROM tb_banka_makbuz WHERE date(islem_tarihi) = '2027-03-01'"), 0);
    // Visit dates are compared as text, which orders correctly for ISO dates such as '2027-01-01'.
    EXPECT_GT(say("SELECT COUNT(*) FROM TB_ZIYARET WHERE tarih >= '2027-01-01'"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM tb_siparis WHERE date(tarih) > '2027-03-01'"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM tb_banka_makbuz WHERE date(islem_tarihi) > '2027-03-01'"), 0);
    EXPECT_EQ(say("SELECT COUNT(*) FROM tb_siparis WHERE date(tarih) = '2026-12-12'"), 0);
}

TEST(DemoData, WritesExactlyTheRequestedNumberOfProducts)
{
    // Zero, one and 57 products are tried; the count must match in both product tables, and
    // tb_stokdepo holds three rows per product, for example 57 × 3 = 171.
    for (int products : {0, 1, 57}) {
        DemoOptions o = tiny(3);
        o.products = products;
        const Generated g(o);
        const db::Database db = companydb::openFolder(g.dir.path());
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKSABIT")).toInt(), products);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")).toInt(), products);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_stokdepo")).toInt(), products * 3);
    }
}

TEST(DemoData, EveryPrintedLoginIsAccepted)
{
    TemporaryCompanyDatabase fx;
    ASSERT_FALSE(fx.logins().isEmpty());
    for (const DemoLogin &l : fx.logins()) {
        // Every kind except "bayi" passes true as the last field; a result code of 0 means the
        // login was accepted, and the message names the kind and code of any login that fails.
        LoginCall call{l.code, l.password, l.terminal, l.kind != QLatin1String("bayi")};
        EXPECT_EQ(resultCode(call.run(fx.db())), 0) << qPrintable(l.kind + QLatin1Char(' ') + l.code);
    }
}

TEST(DemoData, HasTheFixedDemoDealerAndTheInitialPasswordLogin)
{
    TemporaryCompanyDatabase fx;
    // The fixed demo dealer is pinned to code "1203" on terminal 2 with the fixed demo password.
    const DemoLogin dealer = fx.dealerLogin(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal);
    EXPECT_EQ(dealer.code, "1203");
    EXPECT_EQ(dealer.terminal, 2);
    EXPECT_EQ(dealer.password, companydb::kDemoDealerPassword);

    // kIlkSifre must be exactly three lowercase ASCII letters.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z]{3}$")).match(companydb::kIlkSifre).hasMatch());
    EXPECT_EQ(fx.dealerLogin(companydb::kDemoFirstLoginCode, 1).password, companydb::kIlkSifre);
    // sifre1 is compared with passwordDigest of kIlkSifre, not the plain text, and exactly one
    // account may match it.
    const int withInitial = fx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit WHERE sifre1=:D"),
                                           {{"D", companydb::passwordDigest(companydb::kIlkSifre)}}).toInt();
    EXPECT_EQ(withInitial, 1);
}

TEST(DemoData, HasLockedDealersSalesSupportAndRepsWithCustomers)
{
    TemporaryCompanyDatabase fx;
    const db::Database &db = fx.db();
    // Accounts 1204 and 1205 must carry the states "B" and "C".
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT cari_durumu FROM VW_CARI WHERE cari_kod='1204'")).toString(), "B");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT cari_durumu FROM VW_CARI WHERE cari_kod='1205'")).toString(), "C");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_plasiyer WHERE kullanici_tipi=2")).toInt(), 1);
    // A firm with two accounts, as the customer switch at start counts them
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"),
                        {{"AYNIKOD", "1206"}}).toInt(),
              2);

    // Each rep's restriction text, appended to a customer list, gives exactly his customers.
    const db::ResultSet reps = db.query(QStringLiteral(
        "SELECT plasiyer_kodu, plasiyer_kisit FROM tb_plasiyer WHERE kullanici_tipi=1"));
    ASSERT_EQ(reps.rowCount(), 2);
    for (int r = 0; r < reps.rowCount(); ++r) {
        // plasiyer_kisit is pasted after "WHERE 1=1", so it must be SQL that follows that text; if
        // it were empty, every customer would be counted.
        const int listed = db.scalar(QStringLiteral("SELECT COUNT(*) FROM VW_CARI WHERE 1=1") + reps.str(r, "plasiyer_kisit")).toInt();
        const int own = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit WHERE PLASIYER_KODU=:P"),
                                  {{"P", reps.str(r, "plasiyer_kodu")}}).toInt();
        EXPECT_GT(own, 0);
        EXPECT_EQ(listed, own);
    }
    // The sales rep lists of the main window
    const db::ResultSet list = db.query(QStringLiteral(
        "SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE ISNULL(PLASIYER_KODU,'') <> ''"
        " GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"));
    // Grouping by PLASIYER_KODU gives one row per rep code that has customers, and the demo's two
    // reps give two rows.
    EXPECT_EQ(list.rowCount(), 2);
    // The representative card
    EXPECT_EQ(db.query(QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"), {{"KOD", "P01"}}).rowCount(), 1);
}

TEST(DemoData, SettingsRowHasEveryColumnTheClientReads)
{
    TemporaryCompanyDatabase fx;
    const db::ResultSet settings = fx.db().query(QStringLiteral("select * from tb_ayarlar"));
    // The settings table holds exactly one row; every column check below reads row 0.
    ASSERT_EQ(settings.rowCount(), 1);
    // The names are split on single spaces and each is checked with hasColumn, so a missing column
    // fails with its own name in the message.
    const QStringList read = QStringLiteral(
        "teccat_adres ISKATALOG KATALOG_NAME VTSUNUCU_ADRES VTSUNUCU_USER VTSUNUCU_PASSWORD vtsunucu_dbase "
        "WEBADRESI SERINO VERSIYON YAZIHIZI ISK1NAME ISK2NAME ISK3NAME ISK4NAME ISK5NAME ISK6NAME ISK7NAME "
        "KMPISKONTOSU CEPISKNAME DOVIZ_ISVISIBLE HDOKUM_ISPASSWORD ISIRSALIYE FATURA_KILIT ISSEPETSORGU "
        "ISPRINTCHECK FATURA_MESAJ TUM_KILIT TUM_MESAJ PRG_BASLIK ISMINSIPARIS ISPLSCHANGE IS_SIPARISLIMIT "
        "IS_KARGOLIMIT SIPARIS_LIMITMESAJ KARGO_LIMITMESAJ SIPARIS_LIMITTUTAR KARGO_LIMITTUTAR YASLANDIRMA "
        "IRSALIYE_OZELDIZAYN KDVDAHIL ISSIPARISBAKIYE WEBOEM BANNER_SURE BANNER_TEKRAR YAZI_TEKRAR VADE_UYARI "
        "VADE_ALTLIMIT VADE_GECMISGUN VADE_MESAJ ISBAKIYETAKIBI ISKALEMNOT COKLUCARI PROJE_KODU IS_PROJE "
        "AKTARIM_TIPI DEK_SERINO IS_AKTARIM MUADILVARYOK EKRAN_KARARTMA MUADIL_AYRIEKRAN PRG_BILGI IS_COKLUSUBE "
        "PUAN_AKTIF PUAN_URUN MUADILCOKLUEKLEME SIPARIS_DEGISIM SIPARIS_ISKONTODEGISTIREMESIN SANALPOS_EXTERNAL "
        "IADE_AKTIF CEKSENET_BUGUN_UYARI IADEURL SEPET_HIZLICARI RENK1 RENK2 SANALPOS_ISACTIVE "
        "SANALPOS_WEB_ADRESYENI SERIOTOGELSIN MUHASEBEONAY YASLANDIRMACIKSIN MUSTERIISIM YURUYENYAZI POS_IMAGE "
        "ALTBANNER FIYATSEKMESI MUADILGELSIN SIPARIS_UYARISI USTBANNER SUBE_KODU DEPO_KODU SUBE_ADI "
        "PROGRAMMUSTERI_ISPASSIVE PROGRAMPLASIYER_ISPASSIVE PROGRAMPASSIVE_MESSAGE").split(QLatin1Char(' '));
    for (const QString &column : read)
        EXPECT_TRUE(settings.hasColumn(column)) << qPrintable(column);
    // A differing version sends the client into its update wizard.
    EXPECT_EQ(settings.str(0, "VERSIYON"), QStringLiteral(LURDA_VERSION));
    // The program is not switched off for anyone.
    EXPECT_FALSE(settings.toBool(0, "PROGRAMMUSTERI_ISPASSIVE"));
    EXPECT_FALSE(settings.toBool(0, "PROGRAMPLASIYER_ISPASSIVE"));
}

TEST(DemoData, CurrenciesBranchesAndWarehouses)
{
    TemporaryCompanyDatabase fx;
    const db::Database &db = fx.db();
    for (int id : {1, 2}) { // the dollar and euro ids the client asks for
        EXPECT_GT(db.scalar(QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"),
                            {{"DOVIZ_ID", id}}).toDouble(), 1.0);
    }
    const db::ResultSet branches = db.query(QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER ORDER BY SUBE_KODU"));
    // Branches are ordered by SUBE_KODU, so the names are checked in code order.
    ASSERT_EQ(branches.rowCount(), 3);
    EXPECT_EQ(branches.str(0, "SUBE_ADI"), "Merkez");
    EXPECT_EQ(branches.str(1, "SUBE_ADI"), "Denizli");
    EXPECT_EQ(branches.str(2, "SUBE_ADI"), "İzmir Şube");
    // The settings row must also answer the branch columns, read here through the upper-case table
    // name.
    EXPECT_EQ(db.query(QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR")).rowCount(), 1);
}

TEST(DemoData, ProductsAreConsistent)
{
    TemporaryCompanyDatabase fx;
    const db::Database &db = fx.db();
    auto count = [&](const char *sql) { return db.scalar(QString::fromUtf8(sql)).toInt(); };

    // The row count equals the distinct count only if no STOK_KODU occurs twice.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TB_STOKSABIT"), count("SELECT COUNT(DISTINCT STOK_KODU) FROM TB_STOKSABIT"));
    // Part numbers with separators, to exercise the search
    EXPECT_GT(count("SELECT COUNT(*) FROM TB_STOKSABIT WHERE STOK_KODU LIKE '% %' OR STOK_KODU LIKE '%-%'"
                    " OR STOK_KODU LIKE '%/%' OR STOK_KODU LIKE '%.%'"), 0);
    // Three warehouses per product, states from the shared vocabulary only
    EXPECT_EQ(count("SELECT COUNT(*) FROM TB_STOKSABIT s WHERE (SELECT COUNT(*) FROM tb_stokdepo d"
                    " WHERE d.STOK_KODU = s.STOK_KODU) <> 3"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tb_stokdepo WHERE STOK_DURUM NOT IN"
                    " ('1VAR','2KRT','3YOL','3ARA','3MAL','4SU','5YOK')"), 0);
    // A row in state '1VAR' must have a positive BAKIYE, and rows in '3YOL' or '5YOK' must have a
    // BAKIYE of exactly 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tb_stokdepo WHERE STOK_DURUM = '1VAR' AND BAKIYE <= 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tb_stokdepo WHERE STOK_DURUM IN ('3YOL','5YOK') AND BAKIYE <> 0"), 0);
    // Equivalence groups have at least two members
    EXPECT_GT(count("SELECT COUNT(*) FROM TB_STOKSABIT WHERE MUADILID > 0"), 0);
    // The inner query lists each MUADILID shared by fewer than two products, and this list must be
    // empty.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0"
                    " GROUP BY MUADILID HAVING COUNT(*) < 2)"), 0);
    // Complement groups list existing products
    EXPECT_GT(count("SELECT COUNT(*) FROM vw_tamamlayici_grupstok"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tb_tamamlayici_urundetay d WHERE NOT EXISTS"
                    " (SELECT 1 FROM TB_STOKSABIT s WHERE s.STOK_KODU = d.stok_kodu)"), 0);
    // Prices in lira, dollars and euros
    EXPECT_EQ(count("SELECT COUNT(DISTINCT DOVIZ_TIPI) FROM TB_STOKSABIT"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TB_STOKSABIT WHERE LISTE_FIAT <= 0"), 0);
    // Three category levels, each code inside its parent, all defined
    EXPECT_EQ(count("SELECT COUNT(*) FROM TB_STOKSABIT WHERE substr(KOD_1,1,2) <> GRUP_KODU"
                    " OR substr(KOD_2,1,4) <> KOD_1"), 0);
    // Each product's KOD_2 must be a level-3 tb_kategori row whose UST_KOD is the product's KOD_1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TB_STOKSABIT s WHERE NOT EXISTS (SELECT 1 FROM tb_kategori k"
                    " WHERE k.KATEGORI_KODU = s.KOD_2 AND k.SEVIYE = 3 AND k.UST_KOD = s.KOD_1)"), 0);
    // Vehicles of the products are in the vehicle lists
    EXPECT_EQ(count("SELECT COUNT(*) FROM TB_STOKSABIT s WHERE NOT EXISTS (SELECT 1 FROM tb_aracmodel m"
                    " WHERE m.ARAC_MARKA = s.ARAC_MARKA AND m.ARAC_MODEL = s.ARAC_MODEL)"), 0);
    // Every product carries its maker's number among its OEM numbers
    EXPECT_EQ(count("SELECT COUNT(*) FROM TB_STOKSABIT s WHERE NOT EXISTS (SELECT 1 FROM tb_stokoem o"
                    " WHERE o.STOK_KODU = s.STOK_KODU AND o.OEM_NO = s.URETICI_KODU)"), 0);
    // Turkish names
    EXPECT_GT(count("SELECT COUNT(*) FROM TB_STOKSABIT WHERE STOK_ADI LIKE '%FİLTRESİ%'"
                    " OR STOK_ADI LIKE '%BALATASI%' OR STOK_ADI LIKE '%DEBRİYAJ%'"), 0);
}

TEST(DemoData, DealersHaveDiscountsAndAVisibilityProfile)
{
    TemporaryCompanyDatabase fx;
    const db::Database &db = fx.db();
    // Every customer must have a tb_cariiskonto row with an empty MARKA, and this query counts
    // those that lack one.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit c WHERE NOT EXISTS"
                                       " (SELECT 1 FROM tb_cariiskonto i WHERE i.cari_kod = c.cari_kod AND i.MARKA = '')"))
                  .toInt(),
              0);
    // The column profile the product grid reads, for a dealer and for a rep
    const QString columns = QStringLiteral(
        "SELECT kl_baslik,kl_carpan,kl_iskcarpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,kl_TedarikciDurum,"
        "kl_birim,kl_min_siparisadet,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,kl_ureticikodu,kl_stoknot,kl_isk1,"
        "kl_isk2,kl_isk3,kl_isk4,kl_isk5,kl_isk6,kl_isk7,kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,"
        "kl_isk_fiat,kl_muadil,kl_tamamlayici,kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,kl_dovizfiat,kl_doviztipi,"
        "KL_KOLIADEDI ");
    // Each query throws if a listed column is missing, so one row from each table shows that both
    // the dealer 1203 and the rep have the full column set.
    EXPECT_EQ(db.query(columns + QStringLiteral("from tb_carisabit where cari_kod='1203'")).rowCount(), 1);
    EXPECT_EQ(db.query(columns + QStringLiteral("from tb_plasiyer where plasiyer_giris_kodu='ayilmaz'")).rowCount(), 1);
}

TEST(DemoData, EveryCustomerHasItsAgeingRegionAndTheAccountingsNotes)
{
    TemporaryCompanyDatabase fx;
    const db::Database &db = fx.db();
    // Every customer needs a tb_cari_yaslandirma row whose bolge, kull2s, kull3s and kull6s are
    // all non-empty.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit c WHERE NOT EXISTS"
                                       " (SELECT 1 FROM tb_cari_yaslandirma y WHERE y.cari_kod = c.cari_kod"
                                       "  AND y.bolge <> '' AND y.kull2s <> '' AND y.kull3s <> '' AND y.kull6s <> '')"))
                  .toInt(),
              0);
    // One region holds the dealers of neighbouring provinces; a locked account is followed up.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_carisabit c JOIN tb_cari_yaslandirma y ON y.cari_kod = c.cari_kod"
                                       " WHERE c.il IN ('İZMİR', 'MANİSA') AND y.bolge <> 'KUZEY EGE'"))
                  .toInt(),
              0);
    // Account 1205 is the one with state "C" in the test above.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT kull3s FROM tb_cari_yaslandirma WHERE cari_kod = '1205'")).toString(),
              QStringLiteral("TAKİPTE"));
    // More than two distinct regions must be in use, so the region is not the same for every
    // customer.
    EXPECT_GT(db.scalar(QStringLiteral("SELECT COUNT(DISTINCT bolge) FROM tb_cari_yaslandirma")).toInt(), 2);
}

} // namespace
