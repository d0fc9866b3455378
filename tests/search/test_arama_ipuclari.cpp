// The product grid's cell hints and cell colours.

#include "AramaFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// These are the columns of every fake answer in this file, in result order. satir fills them, and
// the tests address cells by grid column name through kolonIndex.
const QStringList kSutunlar = {
    QStringLiteral("stok_kodu"), QStringLiteral("stok_durum"), QStringLiteral("stok_durum1"), QStringLiteral("stok_durum2"),
    QStringLiteral("KAMPANYA"),  QStringLiteral("oran1"),      QStringLiteral("oran2"),       QStringLiteral("oran3"),
    QStringLiteral("oran4"),     QStringLiteral("ORAN5"),      QStringLiteral("ORAN6"),       QStringLiteral("ORAN7"),
    QStringLiteral("netmaliyet"), QStringLiteral("KDVNETMALIYET"), QStringLiteral("sizin_fiat"), QStringLiteral("muadil"),
    QStringLiteral("tamamlayici"), QStringLiteral("STOKICON"), QStringLiteral("IMG"),         QStringLiteral("stok_bakiye"),
    QStringLiteral("stok_bakiye1"), QStringLiteral("RENK1"),   QStringLiteral("RENK2"),       QStringLiteral("TSTOKDURUM"),
    QStringLiteral("STOKNOT"),
};

// One row: zeros and empty texts except what is given.
QVariantList satir(const QMap<QString, QVariant> &degerler)
{
    QVariantList s;
    for (const QString &sutun : kSutunlar) {
        // stok_kodu, the stok_durum columns and STOKICON default to empty text and every other
        // column to 0, so unset values stand for no state, no flag and a zero balance.
        const bool metin = sutun == QLatin1String("stok_kodu") || sutun.startsWith(QLatin1String("stok_durum"))
            || sutun == QLatin1String("STOKICON");
        // Keys that are not in kSutunlar are ignored; the colour test relies on this for its
        // bos_bakiye marker.
        s << degerler.value(sutun, metin ? QVariant(QString()) : QVariant(0));
    }
    return s;
}

// Shows the given rows as the result of a search.
void goster(AramaFixture &f, const QList<QMap<QString, QVariant>> &satirlar)
{
    QList<QVariantList> rows;
    for (const auto &s : satirlar)
        rows << satir(s);
    f.cevap = sonucKumesi(kSutunlar, rows);
    f.ara(QStringLiteral("X"));
    // Each given map must become exactly one result row before any hint is read.
    ASSERT_EQ(f.sayfa->qryListe().rowCount(), satirlar.size());
}

QString ipucu(AramaFixture &f, int satir, const char *kolon)
{
    // hucreIpucu takes a model row and column; the grid column name is turned into that column
    // through kolonIndex.
    return f.sayfa->hucreIpucu(satir, f.sayfa->kolonIndex(QLatin1String(kolon)));
}

// One hint case: ad names the test, kolon is the grid column, satir holds the row values and ipucu
// the expected text, empty for no hint. muadilVarYok is the MuadilVarYok property set before the
// row is shown.
struct IpucuDurumu {
    const char *ad;
    const char *kolon;
    QMap<QString, QVariant> satir;
    QString ipucu;
    bool muadilVarYok = false;
};

void PrintTo(const IpucuDurumu &d, std::ostream *os) { *os << d.ad; }

class HucreIpucu : public ::testing::TestWithParam<IpucuDurumu> {};

TEST_P(HucreIpucu, FollowsTheRowsValues)
{
    AramaFixture f;
    // The property is set before goster, because the search and the hint lookup both run after it.
    f.properties.MuadilVarYok = GetParam().muadilVarYok;
    goster(f, {GetParam().satir});
    EXPECT_EQ(ipucu(f, 0, GetParam().kolon), GetParam().ipucu);
}

using M = QMap<QString, QVariant>;

// Worked discount chains: oran1 10 with oran2 5 gives %10+5+. ORAN5 3 alone gives %+3. oran1 20,
// oran4 2.5 and ORAN6 1 give %20+2,5+1. Each is followed by netmaliyet and KDVNETMALIYET in
// Turkish format with TL, joined by carriage returns. MuadilVarYok decides whether the equivalents
// hint mentions stock. The sizin_fiat hint shows KDVNETMALIYET, its preceding column, rounded:
// 12345.678 becomes 12.345,68. STOKICON digits combine into one sentence.
INSTANTIATE_TEST_SUITE_P(
    Kurallar, HucreIpucu,
    ::testing::Values(
        IpucuDurumu{"StateInStock", "grdAramaViewStokDurumu1", M{{"stok_durum1", "1VAR"}}, QStringLiteral("Stok Var")},
        IpucuDurumu{"StateCritical", "grdAramaViewStokDurumu2", M{{"stok_durum2", "2KRT"}}, QStringLiteral("Stok Kritik Miktarda")},
        IpucuDurumu{"StateCallUsIsTheLegendsCaption", "grdAramaViewStokDurumu1", M{{"stok_durum1", "3ARA"}}, QStringLiteral("Arayınız..")},
        IpucuDurumu{"StateOnOrder", "grdAramaViewStokDurumu", M{{"stok_durum", "4SU"}}, QStringLiteral("Sipariş Üzerine Getirtilir.")},
        IpucuDurumu{"StateGoodsReceipt", "grdAramaViewStokDurumu", M{{"stok_durum", "3MAL"}}, QStringLiteral("Mal Kabul Aşamasında.")},
        IpucuDurumu{"StateUnknown", "grdAramaViewStokDurumu", M{{"stok_durum", "9XX"}}, QString()},
        IpucuDurumu{"FourthStateHasNoField", "grdAramaViewStokDurumu3", M{{"stok_durum", "1VAR"}}, QString()},
        IpucuDurumu{"NetPriceCampaign", "grdAramaViewKampanya", M{{"KAMPANYA", 1}}, QStringLiteral("Net Fiyat Kampanyası")},
        IpucuDurumu{"PercentageCampaign", "grdAramaViewKampanya", M{{"KAMPANYA", 2}}, QStringLiteral("Yüzde Kampanyası")},
        IpucuDurumu{"NoCampaign", "grdAramaViewKampanya", M{{"KAMPANYA", 0}}, QString()},
        IpucuDurumu{"DiscountChainFirstTwo", "grdAramaViewListeFiyati",
                    M{{"oran1", 10}, {"oran2", 5}, {"netmaliyet", 1250.5}, {"KDVNETMALIYET", 1500.6}},
                    QStringLiteral("İskonto : %10+5+\r\rNet Fiyat : 1.250,50 TL\rKDV'li Net Fiyat : 1.500,60 TL")},
        IpucuDurumu{"DiscountChainCampaignOnly", "grdAramaViewListeFiyati", M{{"ORAN5", 3}, {"netmaliyet", 9.5}},
                    QStringLiteral("İskonto : %+3\r\rNet Fiyat : 9,50 TL\rKDV'li Net Fiyat : 0,00 TL")},
        IpucuDurumu{"DiscountChainFourthStandsAlone", "grdAramaViewListeFiyati",
                    M{{"oran1", 20}, {"oran4", 2.5}, {"ORAN6", 1}},
                    QStringLiteral("İskonto : %20+2,5+1\r\rNet Fiyat : 0,00 TL\rKDV'li Net Fiyat : 0,00 TL")},
        IpucuDurumu{"YourPriceShowsTheColumnBeforeIt", "grdAramaViewSizinFiat", M{{"KDVNETMALIYET", 12345.678}, {"sizin_fiat", 1}},
                    QStringLiteral("12.345,68")},
        IpucuDurumu{"EquivalentInStock", "grdAramaViewmuadil", M{{"muadil", 1}}, QStringLiteral("Muadili var, stokta mevcut"), true},
        IpucuDurumu{"EquivalentOutOfStock", "grdAramaViewmuadil", M{{"muadil", 2}}, QStringLiteral("Muadili var, stokta mevcut değil"), true},
        IpucuDurumu{"EquivalentWithoutStockDistinction", "grdAramaViewmuadil", M{{"muadil", 2}}, QStringLiteral("Muadili var"), false},
        IpucuDurumu{"NoEquivalent", "grdAramaViewmuadil", M{{"muadil", 0}}, QString(), true},
        IpucuDurumu{"Complements", "grdAramaViewtamamlayici", M{{"tamamlayici", 1}}, QStringLiteral("Tamamlayıcısı var")},
        IpucuDurumu{"NoComplements", "grdAramaViewtamamlayici", M{{"tamamlayici", 0}}, QString()},
        IpucuDurumu{"BoughtThisYear", "grdAramaViewStokIcon", M{{"STOKICON", "1"}}, QStringLiteral("Bu sene almış")},
        IpucuDurumu{"BoughtLastYearAndInBasket", "grdAramaViewStokIcon", M{{"STOKICON", "23"}}, QStringLiteral("Geçen Sene almış ve sepette var")},
        IpucuDurumu{"AllThree", "grdAramaViewStokIcon", M{{"STOKICON", "123"}}, QStringLiteral("Bu Sene, geçen sene almış ve sepette var")},
        IpucuDurumu{"PictureHasNone", "grdAramaViewResim", M{{"IMG", 1}}, QString()}),
    [](const ::testing::TestParamInfo<IpucuDurumu> &info) { return std::string(info.param.ad); });

// A product of the demo catalogue, for hints that look the product up.
QString birUrun(AramaFixture &f)
{
    // Returns the first stock code of TB_STOKSABIT in sort order, so rows can refer to a product
    // that exists in the demo database.
    return f.companyDb.db().scalar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU LIMIT 1")).toString();
}

TEST(DurumIpucu, CustomerSeesTheStateText)
{
    AramaFixture f;
    // A plain customer user sees the state text for stok_durum 5YOK.
    goster(f, {M{{"stok_kodu", birUrun(f)}, {"stok_durum", "5YOK"}}});
    EXPECT_EQ(ipucu(f, 0, "grdAramaViewStokDurumu"), QStringLiteral("Stok Yok"));
}

TEST(DurumIpucu, SalesRepSeesPendingOrders)
{
    AramaFixture f;
    // After plasiyerOl the state hint lists pending lines from TBLSIPATRA instead of the state
    // text.
    f.plasiyerOl();
    const QString kod = birUrun(f);
    // Deleting the product's lines gives a known start; with none pending, the hint is just the
    // carriage return that joins its two parts.
    f.companyDb.db().exec(QStringLiteral("DELETE FROM TBLSIPATRA WHERE STOK_KODU = :K"), {{QStringLiteral("K"), kod}});
    goster(f, {M{{"stok_kodu", kod}, {"stok_durum", "1VAR"}}});
    EXPECT_EQ(ipucu(f, 0, "grdAramaViewStokDurumu"), QStringLiteral("\r")) << "nothing pending: the joining return alone";

    const QString ekle = QStringLiteral(
        "INSERT INTO TBLSIPATRA (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, FIRMA_DOVTUT, SUBE_KODU)"
        " VALUES (:K, :T, :Y, 'H', :M, :D, 0)");
    auto satirEkle = [&](const char *tarih, const char *yon, double miktar, double teslim) {
        f.companyDb.db().exec(ekle, {{QStringLiteral("K"), kod}, {QStringLiteral("T"), QLatin1String(tarih)},
                                     {QStringLiteral("Y"), QLatin1String(yon)}, {QStringLiteral("M"), miktar},
                                     {QStringLiteral("D"), teslim}});
    };
    // G lines add quantity minus delivered, (10-4)+(5-0) = 11, and show the later G line's date. C
    // lines give 3+(2-2); the fully delivered line is left out, so the customer order reads 3.
    satirEkle("2026-11-02", "G", 10, 4);
    satirEkle("2026-11-20", "G", 5, 0);
    satirEkle("2026-10-01", "C", 3, 0);
    satirEkle("2026-10-05", "C", 2, 2); // delivered: not pending
    EXPECT_EQ(ipucu(f, 0, "grdAramaViewStokDurumu"),
              QStringLiteral("Siparis Tarihi:20.11.2026 11 Adet\rMüşteri Siparişi :3 Adet"));

    // With Plasiyermi set to H, the same row shows the plain state text again.
    f.user.Plasiyermi = QStringLiteral("H");
    EXPECT_EQ(ipucu(f, 0, "grdAramaViewStokDurumu"), QStringLiteral("Stok Var"));
}

TEST(FabrikaIpucu, OnlyForAvailableFactoryStock)
{
    AramaFixture f;
    const QString kod = birUrun(f);
    // The product gets factory state 1 and a supplier note; the hint must read that note from the
    // database.
    f.companyDb.db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET TSTOKDURUM = 1, TEDARIKCI_ACIKLAMA = :A WHERE STOK_KODU = :K"),
                          {{QStringLiteral("A"), QStringLiteral("Fabrikada 2 günde")}, {QStringLiteral("K"), kod}});
    // Both rows share the code and differ only in TSTOKDURUM, so the row value alone decides
    // whether the note is shown.
    goster(f, {M{{"stok_kodu", kod}, {"TSTOKDURUM", 1}}, M{{"stok_kodu", kod}, {"TSTOKDURUM", 0}}});
    EXPECT_EQ(ipucu(f, 0, "grdAramaViewFabrikaStok"), QStringLiteral("Fabrikada 2 günde"));
    EXPECT_EQ(ipucu(f, 1, "grdAramaViewFabrikaStok"), QString());
}

TEST(NotIpucu, TheProductsNoteWhenTheRowHasOne)
{
    AramaFixture f;
    const QString kod = birUrun(f);
    f.companyDb.db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET STOK_NOTU = :N WHERE STOK_KODU = :K"),
                          {{QStringLiteral("N"), QStringLiteral("Sağ ve sol ayrı satılır")}, {QStringLiteral("K"), kod}});
    // Both rows share the code, so STOKNOT in the row alone decides whether the stored note
    // appears.
    goster(f, {M{{"stok_kodu", kod}, {"STOKNOT", 1}}, M{{"stok_kodu", kod}, {"STOKNOT", 0}}});
    EXPECT_EQ(ipucu(f, 0, "grdAramaViewStokNot"), QStringLiteral("Sağ ve sol ayrı satılır"));
    EXPECT_EQ(ipucu(f, 1, "grdAramaViewStokNot"), QString());
}

TEST(NotIpucu, AFailingLookupShowsNoHint)
{
    AramaFixture f;
    goster(f, {M{{"stok_kodu", QStringLiteral("X")}, {"STOKNOT", 1}}});
    // A default-constructed database replaces the company one after the search, so the note lookup
    // fails and the hint must be empty.
    f.data.dbSirket = db::Database(); // every lookup now fails
    EXPECT_EQ(ipucu(f, 0, "grdAramaViewStokNot"), QString());
}

TEST(BaslikIpucu, TheHeaderHintIsTheColumnsAlternateCaption)
{
    AramaFixture f;
    f.sayfa->GetGridValues();
    // The page is made wide and shown so every header section is laid out with a position to hover
    // over.
    f.sayfa->resize(3600, 600);
    f.sayfa->show();
    QApplication::processEvents();
    QHeaderView *baslik = f.sayfa->grdArama->horizontalHeader();
    auto ipucuUzerinde = [&](const char *kolon) {
        const int k = f.sayfa->kolonIndex(QLatin1String(kolon));
        // The point is the middle of the column's header section, in viewport coordinates.
        const QPoint yer(baslik->sectionViewportPosition(k) + baslik->sectionSize(k) / 2, baslik->height() / 2);
        // A ToolTip help event at that point is sent to the header viewport, and whatever tooltip
        // then shows is read back.
        QHelpEvent olay(QEvent::ToolTip, yer, baslik->viewport()->mapToGlobal(yer));
        QApplication::sendEvent(baslik->viewport(), &olay);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A column without an alternate caption shows no tooltip.
    EXPECT_EQ(ipucuUzerinde("grdAramaViewStokAdi"), QString());
    EXPECT_EQ(ipucuUzerinde("grdAramaViewmuadil"), QStringLiteral("Muadillerin gelmesi için çif tıklayınız.."));
    EXPECT_EQ(ipucuUzerinde("grdAramaViewtamamlayici"), QStringLiteral("Tamamlayıcı Ürün"));
}

// --- colours ------------------------------------------------------------------------------------

struct RenkDurumu {
    const char *ad;
    const char *kolon;
    QMap<QString, QVariant> satir;
    // An invalid zemin means hucreRengi must return false and leave the grid's own colours.
    QColor zemin; // invalid: the grid's own colours
    QColor yazi;
};

void PrintTo(const RenkDurumu &d, std::ostream *os) { *os << d.ad; }

class HucreRengi : public ::testing::TestWithParam<RenkDurumu> {};

// These are the two row colours given through setSatirRenkleri; RENK1 and RENK2 rows must show
// them.
const QColor kRenk1(0x11, 0x22, 0x33), kRenk2(0x44, 0x55, 0x66);

TEST_P(HucreRengi, FollowsBalanceAndRowStyles)
{
    AramaFixture f;
    f.sayfa->setSatirRenkleri(kRenk1, kRenk2);
    QMap<QString, QVariant> s = GetParam().satir;
    QList<QVariantList> rows{satir(s)};
    f.cevap = sonucKumesi(kSutunlar, rows);
    // bos_bakiye is not in kSutunlar, so satir drops it. The marker instead replaces the answer
    // with a result set whose single row is begun with no values, leaving the balance cells empty.
    if (s.contains(QStringLiteral("bos_bakiye"))) { // a balance the database left empty
        db::ResultSet rs;
        rs.setColumns(kSutunlar);
        rs.beginRow();
        f.cevap = rs;
    }
    f.ara(QStringLiteral("X"));
    TAramaSayfasi::HucreRengi renk;
    // hucreRengi fills renk and returns true only when the cell gets its own colours.
    const bool ozel = f.sayfa->hucreRengi(0, f.sayfa->kolonIndex(QLatin1String(GetParam().kolon)), renk);
    EXPECT_EQ(ozel, GetParam().zemin.isValid());
    if (ozel) {
        EXPECT_EQ(renk.zemin, GetParam().zemin);
        EXPECT_EQ(renk.yazi, GetParam().yazi);
    }
}

// Expected balance colours: green background with black text for balance 1, red with white text
// for zero, negative or empty balances.
const QColor kYesil(0x79, 0xFF, 0x79), kKirmizi(0xFF, 0x5B, 0x5B);

// Priorities shown: RENK2 beats both RENK1 and the campaign colour, and a campaign row gets its
// own light background. The cost column keeps its style even with RENK1, and the picture column is
// white whatever the row holds. Row colours leave the text colour invalid.
INSTANTIATE_TEST_SUITE_P(
    Renkler, HucreRengi,
    ::testing::Values(
        RenkDurumu{"BalanceZeroIsRed", "grdAramaViewBakiye", M{{"stok_bakiye", 0}}, kKirmizi, Qt::white},
        RenkDurumu{"BalanceOneIsGreen", "grdAramaViewBakiye", M{{"stok_bakiye", 1}}, kYesil, Qt::black},
        RenkDurumu{"NegativeBalanceIsRed", "grdAramaViewBakiye1", M{{"stok_bakiye1", -3}}, kKirmizi, Qt::white},
        RenkDurumu{"EmptyBalanceIsRed", "grdAramaViewBakiye", M{{"bos_bakiye", 1}}, kKirmizi, Qt::white},
        RenkDurumu{"CampaignRow", "grdAramaViewStokAdi", M{{"KAMPANYA", 1}}, QColor(0xC6, 0xFF, 0xC6), QColor()},
        RenkDurumu{"ColourTwoWinsOverCampaign", "grdAramaViewStokAdi", M{{"KAMPANYA", 1}, {"RENK2", 1}}, kRenk2, QColor()},
        RenkDurumu{"ColourTwoWinsOverColourOne", "grdAramaViewstokkodu", M{{"RENK1", 1}, {"RENK2", 1}}, kRenk2, QColor()},
        RenkDurumu{"ColourOne", "grdAramaViewstokkodu", M{{"RENK1", 1}}, kRenk1, QColor()},
        RenkDurumu{"PlainRowKeepsTheGridColours", "grdAramaViewStokAdi", M{}, QColor(), QColor()},
        RenkDurumu{"CostColumnKeepsItsStyle", "grdAramaViewKDVDahilMaliyet", M{{"RENK1", 1}}, QColor(), QColor()},
        RenkDurumu{"PictureColumnIsWhite", "grdAramaViewResim", M{{"KAMPANYA", 1}}, QColor(Qt::white), QColor()}),
    [](const ::testing::TestParamInfo<RenkDurumu> &info) { return std::string(info.param.ad); });

TEST(SatirRengi, InvalidSettingColoursFallBackToTheDefault)
{
    AramaFixture f;
    // Invalid colours from the setting must not reach the cell: a RENK1 row still gets a valid
    // background.
    f.sayfa->setSatirRenkleri(QColor(), QColor());
    f.cevap = sonucKumesi(kSutunlar, {satir(M{{"RENK1", 1}})});
    f.ara(QStringLiteral("X"));
    TAramaSayfasi::HucreRengi renk;
    ASSERT_TRUE(f.sayfa->hucreRengi(0, f.sayfa->kolonIndex(QStringLiteral("grdAramaViewStokAdi")), renk));
    EXPECT_TRUE(renk.zemin.isValid());
}

} // namespace
