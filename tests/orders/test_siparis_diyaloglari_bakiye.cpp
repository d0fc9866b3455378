// The two read-only order balance views on the demo company database: the lines they list, their
// captions and the sums under the three quantities.
#include "orders/frmMusteriSiparis.h"
#include "orders/frmMusteriSiparisCari.h"

#include "common/HataYakalayici.h"
#include "common/grid/GridView.h"
#include "companydb/TestFixture.h"
#include "core/ProgramUser.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Checks the two read-only order balance dialogs on a temporary company database:
// TfrmMusteriSiparis for one stock code across customers and TfrmMusteriSiparisCari for one
// customer across products. satir writes order lines into TBLSIPATRA, then each test opens a
// dialog and reads captions and display texts back from its grid model with basliklar and sutun.
// saltOkunur asserts the grid offers no sorting, moving or editing. Footer sums are compared as
// text.
class SiparisBakiyeGoruntusuTest : public ::testing::Test {
protected:
    companydb::TemporaryCompanyDatabase temp;
    TProgramUser user;

    // An open (or, with delivered equal to ordered, finished) customer order line of the ERP.
    void satir(const QString &fisNo, const QString &stokKodu, const QString &cari, const char *tarih, double siparis,
               double teslim, int sube = 0)
    {
        // The ordered quantity goes into both STHAR_GCMIK and STHAR_GCMIK2 and the delivered one
        // into FIRMA_DOVTUT; the customer code fills both STHAR_ACIKLAMA and STHAR_CARIKOD.
        temp.db().exec(QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR,"
                                      " STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_NF, STHAR_ACIKLAMA, STHAR_CARIKOD,"
                                      " SUBE_KODU, C_YEDEK6) VALUES (:F, :K, :T, 'C', 'H', :M, :M, :TES, 10, :C, :C, :S, '')"),
                       {{QStringLiteral("F"), fisNo}, {QStringLiteral("K"), stokKodu},
                        {QStringLiteral("T"), QString::fromLatin1(tarih)}, {QStringLiteral("M"), siparis},
                        {QStringLiteral("TES"), teslim}, {QStringLiteral("C"), cari}, {QStringLiteral("S"), sube}});
    }

    static QStringList basliklar(const GridView *g)
    {
        QStringList out;
        for (int k = 0; k < g->model()->columnCount(); ++k)
            out << g->model()->headerData(k, Qt::Horizontal).toString();
        return out;
    }
    static QStringList sutun(const GridView *g, int kolon)
    {
        QStringList out;
        // Display texts, so dates and numbers are compared as the grid formats them.
        for (int r = 0; r < g->model()->rowCount(); ++r)
            out << g->model()->index(r, kolon).data().toString();
        return out;
    }
    // The grid cannot be sorted, filtered, grouped or rearranged by the user.
    static void saltOkunur(const GridView *g)
    {
        EXPECT_FALSE(g->gridModel()->gridLayout().sortable);
        EXPECT_FALSE(g->isSortingEnabled());
        EXPECT_FALSE(g->horizontalHeader()->sectionsClickable());
        EXPECT_FALSE(g->horizontalHeader()->sectionsMovable());
        EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
};

TEST_F(SiparisBakiyeGoruntusuTest, ProductBalancesAcrossCustomersWithFooterSums)
{
    const QString stok = QStringLiteral("ZZDENEME-1");
    satir(QStringLiteral("ZS1"), stok, QStringLiteral("1203"), "2030-03-01", 10, 4);
    satir(QStringLiteral("ZS2"), stok, QStringLiteral("1204"), "2030-05-01", 5, 0, 2);
    satir(QStringLiteral("ZS3"), stok, QStringLiteral("1205"), "2030-04-01", 8, 8);  // delivered in full
    // ZS4 is another product and must not appear.
    satir(QStringLiteral("ZS4"), QStringLiteral("ZZBASKA"), QStringLiteral("1203"), "2030-04-01", 7, 1);

    TfrmMusteriSiparis dlg(temp.db());
    dlg.fStokKodu = stok;
    dlg.show();
    QApplication::processEvents();

    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    EXPECT_EQ(dlg.btnTamam->text(), QStringLiteral("Tamam"));
    const GridView *g = dlg.grdBakiye;
    EXPECT_EQ(basliklar(g), (QStringList{"Tarih", "Fiş No", "Stok Kodu", "Cari Kodu", "Cari İsim", "Sipariş Miktarı",
                                         "Teslim Miktarı", "Kalan Miktar"}));
    // Every branch (branch 0), newest first.
    EXPECT_EQ(sutun(g, 1), (QStringList{"ZS2", "ZS1"}));
    EXPECT_EQ(sutun(g, 0), (QStringList{"01.05.2030", "01.03.2030"}));
    EXPECT_EQ(sutun(g, 3), (QStringList{"1204", "1203"}));
    EXPECT_FALSE(sutun(g, 4).first().isEmpty());
    // Sums of the listed lines only: ordered 10+5 = 15, delivered 4+0 = 4, remaining 6+5 = 11; the
    // fully delivered ZS3 adds nothing.
    EXPECT_EQ(g->footer()->text(5), QStringLiteral("15"));
    EXPECT_EQ(g->footer()->text(6), QStringLiteral("4"));
    EXPECT_EQ(g->footer()->text(7), QStringLiteral("11"));
    // The five text columns carry no sum.
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(g->footer()->text(k).isEmpty()) << k;
    saltOkunur(g);
    EXPECT_TRUE(dlg.grab().save(QStringLiteral("/tmp/frmMusteriSiparis.png")));

    dlg.btnTamam->click();
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(SiparisBakiyeGoruntusuTest, CustomerBalancesOfEveryDateWithFooterSums)
{
    // A customer code made up for the test, so only the lines inserted here can appear.
    user.CariKodu = QStringLiteral("ZZCARI");
    satir(QStringLiteral("ZC1"), QStringLiteral("ZZA"), user.CariKodu, "1901-02-03", 3, 1);
    satir(QStringLiteral("ZC2"), QStringLiteral("ZZB"), user.CariKodu, "2049-12-01", 20, 5);
    satir(QStringLiteral("ZC3"), QStringLiteral("ZZC"), user.CariKodu, "2051-01-01", 9, 0);  // after 31.12.2050
    // ZC4 belongs to another customer and must not appear.
    satir(QStringLiteral("ZC4"), QStringLiteral("ZZD"), QStringLiteral("1203"), "2030-01-01", 9, 0);

    TfrmMusteriSiparisCari dlg(temp.db(), user);
    dlg.show();
    QApplication::processEvents();

    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Müşteri bazında sipariş bakiyeleri"));
    const GridView *g = dlg.grdBakiye;
    EXPECT_EQ(basliklar(g), (QStringList{"Tarihi", "Stok Kodu", "Stok Adı", "Sipariş Miktarı", "Gönderilen Miktar",
                                         "Kalan Miktar"}));
    EXPECT_EQ(sutun(g, 1), (QStringList{"ZZB", "ZZA"}));
    EXPECT_EQ(sutun(g, 0), (QStringList{"01.12.2049", "03.02.1901"}));
    // Ordered 3+20 = 23, sent 1+5 = 6, remaining 2+15 = 17; ZC3 and ZC4 are not counted.
    EXPECT_EQ(g->footer()->text(3), QStringLiteral("23"));
    EXPECT_EQ(g->footer()->text(4), QStringLiteral("6"));
    EXPECT_EQ(g->footer()->text(5), QStringLiteral("17"));
    saltOkunur(g);
}

TEST_F(SiparisBakiyeGoruntusuTest, DemoScreenshotOfTheDealersBalances)
{
    user.CariKodu = QStringLiteral("1203");
    TfrmMusteriSiparisCari dlg(temp.db(), user);
    dlg.show();
    QApplication::processEvents();
    // Only checks that the demo customer has some open order lines.
    EXPECT_GT(dlg.grdBakiye->model()->rowCount(), 0);
    EXPECT_TRUE(dlg.grab().save(QStringLiteral("/tmp/frmMusteriSiparisCari.png")));
}

TEST_F(SiparisBakiyeGoruntusuTest, DatabaseErrorGoesToTheErrorHandler)
{
    QStringList raporlanan;
    hata::IsleyiciKapsami kapsam([&](const std::exception &e) { raporlanan << QString::fromUtf8(e.what()); });
    // Dropping tb_carisabit makes loading the list fail.
    temp.db().exec(QStringLiteral("DROP TABLE tb_carisabit"));
    TfrmMusteriSiparis dlg(temp.db());
    dlg.fStokKodu = QStringLiteral("X");
    // FormShow is called directly, without showing the window; its failure reaches the handler
    // once and leaves the grid empty.
    dlg.FormShow();
    EXPECT_EQ(raporlanan.size(), 1);
    EXPECT_EQ(dlg.grdBakiye->model()->rowCount(), 0);
}

} // namespace
