// The search: the fourteen values sent to the search procedure, the refusals and their messages,
// the not-found message and the search log row.

#include "AramaFixture.h"

#include "mainwindow/search/AramaKriterleri.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct ParametreDurumu {
    const char *ad;
    std::function<void(AramaFixture &)> hazirla;
    QMap<QString, QVariant> beklenen;
};

void PrintTo(const ParametreDurumu &d, std::ostream *os) { *os << d.ad; }

void anaKategoriSec(AramaFixture &f, const QString &kod)
{
    f.sayfa->cmbAna->setCurrentIndex(AramaFixture::bulIndex(f.sayfa->cmbAna, kod));
}

class AramaParametreleri : public ::testing::TestWithParam<ParametreDurumu> {};

TEST_P(AramaParametreleri, SentAsTheFilterStripHoldsThem)
{
    AramaFixture f;
    GetParam().hazirla(f);
    f.sayfa->actBulExecute();

    ASSERT_EQ(f.gonderilen.size(), 1u) << f.mesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.gonderilen.back().sql, aramaSorgusu(QStringLiteral("ap_Liste")));
    QStringList adlar;
    for (const db::Param &p : f.gonderilen.back().params)
        adlar << p.name;
    EXPECT_EQ(adlar.join(QLatin1Char(',')), QStringLiteral("METIN,MARKA,CARIKOD,ANAGRUP,ALTGRUP1,ALTGRUP2,ARACMARKA,"
                                                            "ARACMODEL,MUADIL,TAMAMLAYICI,STOKDURUM,KMP,YENI,ISPLASIYER"));
    for (auto it = GetParam().beklenen.cbegin(); it != GetParam().beklenen.cend(); ++it)
        EXPECT_EQ(f.sonParametre(it.key()), it.value()) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Filtreler, AramaParametreleri,
    ::testing::Values(
        ParametreDurumu{"QuickSearchOnly",
                        [](AramaFixture &f) { f.sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE")); },
                        {{"METIN", QStringLiteral("FİLTRE")}, {"MARKA", QString()}, {"CARIKOD", QStringLiteral("1203")},
                         {"ANAGRUP", QString()}, {"ALTGRUP1", QString()}, {"STOKDURUM", QString()}, {"KMP", false},
                         {"YENI", false}, {"ISPLASIYER", false}, {"MUADIL", QString()}}},
        ParametreDurumu{"MainCategoryIsSentAsPrefix",
                        [](AramaFixture &f) { anaKategoriSec(f, QStringLiteral("04")); },
                        {{"ANAGRUP", QStringLiteral("04%")}, {"METIN", QString()}}},
        ParametreDurumu{"FirstMainCategoryItemSendsNoCategory",
                        [](AramaFixture &f) {
                            f.sayfa->cmbAna->setCurrentIndex(0);
                            f.sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
                        },
                        {{"ANAGRUP", QString()}}},
        ParametreDurumu{"SubCategoryValue",
                        [](AramaFixture &f) {
                            anaKategoriSec(f, QStringLiteral("04"));
                            f.sayfa->cmbAlt1->setCurrentIndex(AramaFixture::bulIndex(f.sayfa->cmbAlt1, QStringLiteral("0401")));
                        },
                        {{"ANAGRUP", QStringLiteral("04%")}, {"ALTGRUP1", QStringLiteral("0401")}}},
        ParametreDurumu{"BlankStockStateIsSentAsBlank",
                        [](AramaFixture &f) {
                            f.sayfa->cmbDurum->setCurrentIndex(0);
                            f.sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
                        },
                        {{"STOKDURUM", QStringLiteral(" ")}}},
        ParametreDurumu{"StockStateItemValue",
                        [](AramaFixture &f) { f.sayfa->cmbDurum->setCurrentIndex(5); },
                        {{"STOKDURUM", QStringLiteral("S5")}, {"METIN", QString()}}},
        ParametreDurumu{"CampaignAndNewAreBooleans",
                        [](AramaFixture &f) {
                            f.sayfa->chkKmp->setChecked(true);
                            f.sayfa->chkYeni->setChecked(true);
                        },
                        {{"KMP", true}, {"YENI", true}}},
        ParametreDurumu{"SupplierText",
                        [](AramaFixture &f) { f.sayfa->cmbMarka->setEditText(QStringLiteral("BOSCH")); },
                        {{"MARKA", QStringLiteral("BOSCH")}}},
        ParametreDurumu{"SalesRepIsNeverBlockedAndSaysSo",
                        [](AramaFixture &f) {
                            f.plasiyerOl();
                            f.sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
                        },
                        {{"ISPLASIYER", true}, {"CARIKOD", QStringLiteral("1203")}}}),
    [](const ::testing::TestParamInfo<ParametreDurumu> &info) { return std::string(info.param.ad); });

TEST(AramaKategori, SubCategoriesOfTheChosenMainCategoryAreLoaded)
{
    AramaFixture f;
    anaKategoriSec(f, QStringLiteral("04"));
    ASSERT_GT(f.sayfa->cmbAlt1->count(), 0);
    for (int i = 0; i < f.sayfa->cmbAlt1->count(); ++i)
        EXPECT_TRUE(f.sayfa->cmbAlt1->itemData(i).toString().startsWith(QLatin1String("04")))
            << f.sayfa->cmbAlt1->itemData(i).toString().toStdString();
    EXPECT_EQ(f.sayfa->cmbAlt1->currentIndex(), -1);
}

struct RedDurumu {
    const char *ad;
    std::function<void(AramaFixture &)> hazirla;
    QString mesaj;
};

void PrintTo(const RedDurumu &d, std::ostream *os) { *os << d.ad; }

class AramaReddi : public ::testing::TestWithParam<RedDurumu> {};

TEST_P(AramaReddi, ShowsItsMessageAndSendsNothing)
{
    AramaFixture f;
    GetParam().hazirla(f);
    f.sayfa->actBulExecute();

    EXPECT_TRUE(f.gonderilen.empty());
    ASSERT_EQ(f.messages.shown.size(), 1);
    EXPECT_EQ(f.messages.shown.front().text, GetParam().mesaj);
    EXPECT_EQ(f.messages.shown.front().kind, Dikkat);
    EXPECT_TRUE(f.sayfa->btnBul->isEnabled());
    EXPECT_FALSE(f.sayfa->qryListeAcik());
}

INSTANTIATE_TEST_SUITE_P(
    Red, AramaReddi,
    ::testing::Values(
        RedDurumu{"CustomerWithoutSearchPermission",
                  [](AramaFixture &f) {
                      f.user.Aramayapsin = false;
                      f.sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
                  },
                  QStringLiteral("Arama yapma yetkiniz bulunmamaktadır")},
        RedDurumu{"NoCriterion", [](AramaFixture &) {}, QStringLiteral("En az bir kriter seçmelisiniz...")},
        // Criteria that count as given but send nothing would list the whole catalogue.
        RedDurumu{"OnlyTheBlankStockState", [](AramaFixture &f) { f.sayfa->cmbDurum->setCurrentIndex(0); },
                  QStringLiteral("En az bir kriter seçmelisiniz...")},
        RedDurumu{"OnlyBlanksInTheQuickSearch", [](AramaFixture &f) { f.sayfa->edtHizliArama->setText(QStringLiteral("   ")); },
                  QStringLiteral("En az bir kriter seçmelisiniz...")},
        RedDurumu{"OnlyTheHiddenOemCode", [](AramaFixture &f) { f.sayfa->edtOrjinalKodu->setText(QStringLiteral("123")); },
                  QStringLiteral("En az bir kriter seçmelisiniz...")}),
    [](const ::testing::TestParamInfo<RedDurumu> &info) { return std::string(info.param.ad); });

TEST(AramaKategori, AllCategoriesIsAnAcceptedCriterion)
{
    AramaFixture f;
    f.cevap = sonucKumesi({QStringLiteral("stok_kodu")}, {{QStringLiteral("A1")}});
    f.sayfa->cmbAna->setCurrentIndex(0);
    ASSERT_EQ(f.sayfa->cmbAna->currentText(), QStringLiteral("Tüm Kategoriler"));
    f.sayfa->actBulExecute();
    ASSERT_EQ(f.gonderilen.size(), 1u);
    EXPECT_EQ(f.sonParametre(QStringLiteral("ANAGRUP")), QVariant(QString()));
    EXPECT_TRUE(f.mesajlar().isEmpty()) << f.mesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.sayfa->qryListe().rowCount(), 1);
}

// A customer change repeats the search the user made; criteria the search would refuse clear the
// page without a message, since the user did not ask for a search.
TEST(AramaMusteriDegisimi, RefusedCriteriaClearThePageQuietly)
{
    struct Vaka {
        const char *ad;
        std::function<void(AramaFixture &)> hazirla;
    };
    const Vaka vakalar[] = {
        {"only the blank stock state", [](AramaFixture &f) { f.sayfa->cmbDurum->setCurrentIndex(0); }},
        {"only blanks in the quick search", [](AramaFixture &f) { f.sayfa->edtHizliArama->setText(QStringLiteral("  ")); }},
        {"a dealer without the search permission",
         [](AramaFixture &f) {
             f.user.Aramayapsin = false;
             f.sayfa->edtHizliArama->setText(QStringLiteral("FİLTRE"));
         }},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AramaFixture f;
        v.hazirla(f);
        f.sayfa->MusteriDegisti();
        EXPECT_TRUE(f.mesajlar().isEmpty()) << f.mesajlar().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(f.gonderilen.empty());
        EXPECT_FALSE(f.sayfa->kriterler().kriterVar());
    }
}

TEST(AramaMusteriDegisimi, AGivenSearchRunsAgain)
{
    AramaFixture f;
    f.ara(QStringLiteral("FİLTRE"));
    f.sayfa->MusteriDegisti();
    EXPECT_EQ(f.gonderilen.size(), 2u);
    EXPECT_EQ(f.sonParametre(QStringLiteral("METIN")), QVariant(QStringLiteral("FİLTRE")));
}

TEST(AramaBulunamadi, MessageNamesTheSupplierTheBoxesAndTheText)
{
    AramaFixture f;
    f.sayfa->cmbMarka->setEditText(QStringLiteral("BOSCH"));
    f.sayfa->chkKmp->setChecked(true);
    f.ara(QStringLiteral("QQZZXXWW"));

    ASSERT_EQ(f.gonderilen.size(), 1u);
    EXPECT_EQ(f.sayfa->qryListe().rowCount(), 0);
    EXPECT_EQ(f.mesajlar(), QStringList{QStringLiteral("BOSCH Markalı  Kampanyalı  QQZZXXWW aramalı  ürün bulunamadı.. ")});
    EXPECT_TRUE(f.sayfa->btnBul->isEnabled());
}

TEST(AramaBulunamadi, NoMessageWhenOnlyStatesOrCategoriesWereSet)
{
    AramaFixture f;
    f.cevap = sonucKumesi({QStringLiteral("stok_kodu")}, {});
    f.sayfa->cmbDurum->setCurrentIndex(7);
    anaKategoriSec(f, QStringLiteral("04"));
    f.sayfa->actBulExecute();

    ASSERT_EQ(f.gonderilen.size(), 1u);
    EXPECT_TRUE(f.messages.shown.isEmpty());
}

struct MesajDurumu {
    const char *ad;
    AramaKriterleri kriter;
    QString mesaj;
};

void PrintTo(const MesajDurumu &d, std::ostream *os) { *os << d.ad; }

class BulunamadiMesaji : public ::testing::TestWithParam<MesajDurumu> {};

TEST_P(BulunamadiMesaji, IsBuiltFromThePartsThatApply)
{
    EXPECT_EQ(GetParam().kriter.bulunamadiMesaji(), GetParam().mesaj);
}

AramaKriterleri kriter(const std::function<void(AramaKriterleri &)> &f)
{
    AramaKriterleri k;
    f(k);
    return k;
}

INSTANTIATE_TEST_SUITE_P(
    Parcalar, BulunamadiMesaji,
    ::testing::Values(
        MesajDurumu{"TextOnly", kriter([](AramaKriterleri &k) { k.metin = QStringLiteral("XYZ"); }),
                    QStringLiteral(" XYZ aramalı  ürün bulunamadı.. ")},
        MesajDurumu{"SupplierOnly", kriter([](AramaKriterleri &k) { k.tedarikci = QStringLiteral("SACHS"); }),
                    QStringLiteral("SACHS Markalı  ürün bulunamadı.. ")},
        MesajDurumu{"NewAndCampaign", kriter([](AramaKriterleri &k) { k.kampanya = k.yeni = true; }),
                    QStringLiteral(" Kampanyalı  Yeni  ürün bulunamadı.. ")},
        MesajDurumu{"StateAndCategory", kriter([](AramaKriterleri &k) {
                        k.stokDurumIndex = 3;
                        k.anaKategoriMetni = QStringLiteral("FİLTRELER");
                    }),
                    QString()}),
    [](const ::testing::TestParamInfo<MesajDurumu> &info) { return std::string(info.param.ad); });

// --- search log --------------------------------------------------------------------------------

db::ResultSet sonLog(AramaFixture &f)
{
    return f.companyDb.db().query(
        QStringLiteral("SELECT KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE FROM TB_ARAMA ORDER BY ARAMA_ID DESC LIMIT 1"));
}

TEST(AramaLogu, OneRowPerSearchWithCriteriaResultAndActiveTime)
{
    AramaFixture f;
    f.sayfa->chkKmp->setChecked(true);
    f.ara(QStringLiteral("FİLTRE"));

    const db::ResultSet log = sonLog(f);
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.str(0, QStringLiteral("KULLID")), QStringLiteral("1203"));
    EXPECT_EQ(log.toInt(0, QStringLiteral("TERMINALNO")), 2);
    EXPECT_EQ(log.str(0, QStringLiteral("KISIT1")), QStringLiteral("[Hızlı Arama]->{FİLTRE} [Kampanya]->{x} "));
    EXPECT_EQ(log.toInt(0, QStringLiteral("SONUC")), f.sayfa->qryListe().rowCount());
    EXPECT_EQ(log.toInt(0, QStringLiteral("AKTIFSURE")), 7);
}

TEST(AramaLogu, SalesRepIsLoggedUnderHisRepCode)
{
    AramaFixture f;
    f.plasiyerOl();
    f.ara(QStringLiteral("FİLTRE"));
    EXPECT_EQ(sonLog(f).str(0, QStringLiteral("KULLID")), f.user.PlasiyerKodu);
    EXPECT_FALSE(f.user.PlasiyerKodu.isEmpty());
}

TEST(AramaLogu, RefusedSearchesAreNotLogged)
{
    AramaFixture f;
    const qlonglong once = f.companyDb.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).toLongLong();
    f.sayfa->actBulExecute();
    EXPECT_EQ(f.companyDb.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).toLongLong(), once);
}

TEST(AramaLogu, TextListsEveryGivenCriterionInOrder)
{
    AramaKriterleri k;
    k.metin = QStringLiteral("DİSK");
    k.aracMarka = QStringLiteral("FORD");
    k.aracModel = QStringLiteral("FOCUS");
    k.stokDurumIndex = 1;
    k.stokDurumAciklama = QStringLiteral("Var");
    k.tedarikci = QStringLiteral("BOSCH");
    k.anaKategoriMetni = QStringLiteral("FREN SİSTEMİ");
    k.altKategori1Metni = QStringLiteral("FREN DİSKLERİ");
    k.kampanya = k.yeni = true;
    k.muadil = QStringLiteral("17");
    k.orjinalKodu = QStringLiteral("1K0615301");
    k.grupKodu = QStringLiteral("G1");
    EXPECT_EQ(k.logMetni(), QStringLiteral("[Hızlı Arama]->{DİSK} [Araç Marka]->{FORD} [Araç Model]->{FOCUS} "
                                           "[Stok Durumu]->{Var} [Tedarikçi]->{BOSCH} [Ana Ürün Grubu]->{FREN SİSTEMİ} "
                                           "[Alt Ürün Grubu 1]->{FREN DİSKLERİ} [Kampanya]->{x} [Yeni]->{x} "
                                           "[Muadil]->{17} [Orjinal Kodu]->{1K0615301} [Grup Kodu]->{G1} "));

    k = AramaKriterleri();
    k.stokDurumIndex = 0; // the blank state is not logged
    k.stokDurumAciklama = QStringLiteral(" ");
    EXPECT_EQ(k.logMetni(), QString());
}

TEST(AramaHatasi, DatabaseErrorIsReportedAndBulComesBack)
{
    AramaFixture f;
    f.sayfa->kancalar.sorgu = [](const QString &, const db::Params &) -> db::ResultSet {
        throw db::DbError(QStringLiteral("bağlantı yok"));
    };
    f.ara(QStringLiteral("FİLTRE"));
    EXPECT_EQ(f.hatalar.size(), 1);
    EXPECT_TRUE(f.sayfa->btnBul->isEnabled());
    EXPECT_FALSE(f.sayfa->qryListeAcik());
}

} // namespace
