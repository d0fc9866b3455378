// The sales-support pages of order balances on the demo company database: the open operations
// with "İşlemleri Kapat" and the double-click that carries one out, and the two shipment lists
// with their columns, footers and export.
#include "orders/BakiyeIslemSayfasi.h"
#include "orders/SevkListesiSayfasi.h"

#include "SirketTestOrtami.h"

#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/ProgramDurumu.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the horizontal header texts in column order.
QStringList basliklar(const GridView *g)
{
    QStringList out;
    for (int k = 0; k < g->model()->columnCount(); ++k)
        out << g->model()->headerData(k, Qt::Horizontal).toString();
    return out;
}

class BakiyeIslemSayfalariTest : public SirketTestOrtami {
protected:
    void SetUp() override
    {
        // The global login flag is set, because the open-operations page does not reload without
        // it. TearDown clears it again so later tests do not inherit it.
        ProgramDurumu::GirisYapildi = true;
        destekGirisi(QStringLiteral("destek"));
        // D01 is the code later found in kapatan_kullanici.
        user.PlasiyerKodu = QStringLiteral("D01");
    }
    void TearDown() override { ProgramDurumu::GirisYapildi = false; }

    int acikIslem() const
    {
        // Counts open operations ('A') across the whole table.
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE durum = 'A'")).toInt();
    }
    // The operations page is passed here too, so it derives from TSevkListesiSayfasi.
    static void satiraGit(TSevkListesiSayfasi &s, int satir)
    {
        s.grid->setCurrentIndex(s.grid->model()->index(satir, 0));
    }
    static void ciftTikla(TSevkListesiSayfasi &s, int satir)
    {
        satiraGit(s, satir);
        // The signal is emitted directly after the row is made current, so code that reads the
        // current row sees the right one.
        emit s.grid->doubleClicked(s.grid->model()->index(satir, 0));
    }
};

TEST_F(BakiyeIslemSayfalariTest, OpenOperationsPageListsTheOpenDecisions)
{
    TBakiyeIslemSayfasi sayfa(db(), user);
    EXPECT_EQ(sayfa.btnYenile->text(), QStringLiteral("Yenile"));
    EXPECT_EQ(sayfa.btnYenile->objectName(), QStringLiteral("btnBakiyeIslem"));
    EXPECT_EQ(sayfa.btnIslemKapat->text(), QStringLiteral("İşlemleri Kapat"));
    EXPECT_EQ(basliklar(sayfa.grid), (QStringList{"Cari Kod", "Cari İsim", "Tarih", "Stok Kodu", "Stok Adı", "Sipariş No",
                                                  "Kalan Miktar", "İşlem", "Not"}));
    // Nothing is loaded until Yenile.
    EXPECT_EQ(sayfa.satirSayisi(), 0);
    sayfa.btnYenile->click();
    ASSERT_EQ(sayfa.satirSayisi(), acikIslem());
    ASSERT_GT(sayfa.satirSayisi(), 0);
    // Column 7 is "İşlem".
    const int islem = 7;
    QSet<QString> gorunen;
    for (int r = 0; r < sayfa.satirSayisi(); ++r)
        gorunen << sayfa.grid->model()->index(r, islem).data().toString();
    EXPECT_EQ(gorunen, (QSet<QString>{"Sevk Et", "İptal Et"}));

    // not while nobody is logged in
    ProgramDurumu::GirisYapildi = false;
    // Every operation is closed in the database. With the flag off, the click keeps the old rows,
    // which shows no reload happened.
    db().exec(QStringLiteral("UPDATE tb_siparisbakiyeislem SET durum = 'K'"));
    sayfa.btnYenile->click();
    EXPECT_GT(sayfa.satirSayisi(), 0);
}

TEST_F(BakiyeIslemSayfalariTest, DoubleClickCarriesOutTheOperationOfItsKindThenReloads)
{
    TBakiyeIslemSayfasi sayfa(db(), user);
    QStringList sevk, iptal;
    // Both actions are replaced by recorders of the customer code passed in.
    sayfa.sevkIrsaliyesi = [&](const QString &cari) { sevk << cari; };
    sayfa.siparisKapat = [&](const QString &cari) { iptal << cari; };
    sayfa.Yenile();
    const db::ResultSet &rs = sayfa.satirlar();
    int sevkSatiri = -1, iptalSatiri = -1;
    for (int r = 0; r < rs.rowCount(); ++r)
        (rs.str(r, "islem") == "SEVK" ? sevkSatiri : iptalSatiri) = r;
    ASSERT_GE(sevkSatiri, 0);
    ASSERT_GE(iptalSatiri, 0);
    const QString sevkCari = rs.str(sevkSatiri, "cari_kod"), iptalCari = rs.str(iptalSatiri, "cari_kod");
    const int satirlar = sayfa.satirSayisi();

    ciftTikla(sayfa, sevkSatiri);
    EXPECT_EQ(sevk, QStringList{sevkCari});
    EXPECT_TRUE(iptal.isEmpty());
    // a row closed meanwhile is gone after the reload
    db().exec(QStringLiteral("UPDATE tb_siparisbakiyeislem SET durum = 'K' WHERE inc_key_no = :K"),
              {{QStringLiteral("K"), sayfa.satirlar().value(iptalSatiri, "inc_key_no")}});
    ciftTikla(sayfa, iptalSatiri);
    EXPECT_EQ(iptal, QStringList{iptalCari});
    // One row fewer means the page reloaded after the second double-click.
    EXPECT_EQ(sayfa.satirSayisi(), satirlar - 1);
}

TEST_F(BakiyeIslemSayfalariTest, IslemleriKapatClosesEveryListedOperation)
{
    TBakiyeIslemSayfasi sayfa(db(), user);
    sayfa.Yenile();
    const int listelenen = sayfa.satirSayisi();
    ASSERT_GT(listelenen, 1);
    // one written after the list was loaded stays open
    db().exec(QStringLiteral("INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no, islem)"
                             " VALUES ('1203', '2030-01-01', 'X', 'Z9', 'SEVK')"));
    satiraGit(sayfa, 0); // not only the focused one

    // No answer is queued, so the question is declined and nothing closes.
    sayfa.btnIslemKapat->click(); // "Hayır"
    ASSERT_EQ(seam.shown.size(), 1);
    EXPECT_EQ(seam.shown[0].text, QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz.."));
    EXPECT_EQ(acikIslem(), listelenen + 1);

    seam.clear();
    seam.answers = {true};
    sayfa.btnIslemKapat->click();
    ASSERT_EQ(seam.shown.size(), 2);
    EXPECT_EQ(seam.shown[1].text, QStringLiteral("İşlemler tamamlandı.."));
    EXPECT_EQ(seam.shown[1].kind, 0);
    // Only the unlisted row stays open, which shows the close acts on the loaded rows rather than
    // on every open row.
    EXPECT_EQ(acikIslem(), 1);
    // Each closed row records the closer D01 and a closing date.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisbakiyeislem WHERE durum = 'K'"
                                         " AND kapatan_kullanici = 'D01' AND kapatma_tarihi IS NOT NULL")).toInt(),
              listelenen);
    EXPECT_EQ(sayfa.satirSayisi(), 1); // reloaded
}

TEST_F(BakiyeIslemSayfalariTest, IslemleriKapatClosesNoneWhenOneFails)
{
    TBakiyeIslemSayfasi sayfa(db(), user);
    QStringList hatalar;
    // Errors are captured instead of shown, and exactly one is expected.
    sayfa.hataBildir = [&](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
    sayfa.Yenile();
    const int listelenen = sayfa.satirSayisi();
    db().exec(QStringLiteral("CREATE TRIGGER tr_test_red BEFORE UPDATE ON tb_siparisbakiyeislem"
                             " WHEN old.inc_key_no = %1 BEGIN SELECT RAISE(ABORT, 'kapatilamadi'); END")
                  .arg(sayfa.satirlar().value(listelenen - 1, "inc_key_no").toLongLong()));
    seam.answers = {true};
    sayfa.btnIslemKapat->click();
    EXPECT_EQ(hatalar.size(), 1);
    // The earlier updates are undone too, so every listed operation stays open.
    EXPECT_EQ(acikIslem(), listelenen);
}

TEST_F(BakiyeIslemSayfalariTest, ShipmentListsShowTheirColumnsAndFooters)
{
    TSevkeHazirSayfasi hazir(db());
    TSevkEdilemeyenSayfasi edilemeyen(db());
    const QStringList ortak = {"Bölge", "Plasiyer Kodu", "Cari Kod", "Cari İsim", "Siparis No", "Tarih", "Stok Kodu",
                               "Stok Adı", "Üretici Kodu", "Marka", "Grup Kodu", "Kod 1", "Kod 2", "Kod 3"};
    const QStringList hazirSon = {"Durumu", "Bakiye", "Sipariş Miktarı", "Sevk Edilen", "Kalan Miktar", "Kalan Tutar"};
    const QStringList edilemeyenSon = {"Sipariş Miktarı", "Sevk Edilen", "Kalan Miktar", "Satıcı Siparişi",
                                       "Kalan Sip. Tutarı"};
    // Both lists share the first 14 columns. In the ready list, columns 14 to 19 are Durumu to
    // Kalan Tutar.
    EXPECT_EQ(basliklar(hazir.grid), ortak + hazirSon);
    EXPECT_EQ(basliklar(edilemeyen.grid), ortak + edilemeyenSon);
    EXPECT_EQ(hazir.btnYenile->objectName(), QStringLiteral("btnSevkHazir"));
    EXPECT_EQ(edilemeyen.btnYenile->objectName(), QStringLiteral("btnSevkEdilemeyen"));

    const QString stok = db().scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_ID LIMIT 1")).toString();
    // The existing customer order lines are removed, so the lists hold only the two inserted ones.
    db().exec(QStringLiteral("DELETE FROM TBLSIPATRA WHERE STHAR_GCKOD = 'C'"));
    db().exec(QStringLiteral("INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM) VALUES (:K, 99, 5000, '1VAR')"),
              {{QStringLiteral("K"), stok}});
    // Both lines are for the same stock at price 1.255. ZS1 has 1200 ordered with 200 in
    // FIRMA_DOVTUT, which the list shows as shipped. ZS2 has 10 ordered with none shipped.
    for (const auto &[fis, miktar, teslim] : {std::tuple{"ZS1", 1200.0, 200.0}, std::tuple{"ZS2", 10.0, 0.0}})
        db().exec(QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,"
                                 " STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_ACIKLAMA, STHAR_CARIKOD)"
                                 " VALUES (:F, :K, '2030-01-01', 'C', 'H', :M, :M, :T, 1.255, '1203', '1203')"),
                  {{QStringLiteral("F"), QString::fromLatin1(fis)}, {QStringLiteral("K"), stok},
                   {QStringLiteral("M"), miktar}, {QStringLiteral("T"), teslim}});
    hazir.btnYenile->click();
    edilemeyen.btnYenile->click();
    ASSERT_EQ(hazir.satirSayisi(), 2);
    EXPECT_EQ(edilemeyen.satirSayisi(), 0);
    EXPECT_EQ(hazir.grid->model()->index(0, 2).data().toString(), QStringLiteral("1203"));
    // ZS1's remaining quantity is 1200 − 200 = 1000, shown with a dot as the thousands separator.
    EXPECT_EQ(hazir.grid->model()->index(0, 18).data().toString(), QStringLiteral("1.000"));
    // The footers sum the columns: 1200 + 10 ordered, 200 shipped, 1000 + 10 remaining.
    EXPECT_EQ(hazir.grid->footer()->text(16), QStringLiteral("1.210"));
    EXPECT_EQ(hazir.grid->footer()->text(17), QStringLiteral("200"));
    EXPECT_EQ(hazir.grid->footer()->text(18), QStringLiteral("1.010"));
    // The remaining amount is 1000 × 1.255 + 10 × 1.255.
    EXPECT_EQ(hazir.grid->footer()->text(19), QStringLiteral("1.267,55")); // 1.255,00 + 12,55

    // the export writes the grid
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("sevk.xlsx"));
    // The file dialog is replaced so the export writes into the temporary folder. It is reset
    // afterwards so later code does not reuse the hook.
    installExcelFileDialog([&](QWidget *, const QString &, const QString &) { return dosya; });
    hazir.mmExcel->trigger();
    installExcelFileDialog({});
    EXPECT_GT(QFileInfo(dosya).size(), 0);

    // a double-click opens the dispatch note for the row's customer
    QStringList cariler;
    hazir.sevkIrsaliyesi = [&](const QString &cari) { cariler << cari; };
    // Both rows belong to customer 1203, and the double-click on row 1 passes that code.
    ciftTikla(hazir, 1);
    EXPECT_EQ(cariler, QStringList{"1203"});

    // Both the grid and the page are resized only for the screenshot.
    hazir.grid->resize(1400, 300);
    hazir.resize(1400, 360);
    hazir.grab().save(QStringLiteral("/tmp/bakiye_sevke_hazir.png"));
}

} // namespace
