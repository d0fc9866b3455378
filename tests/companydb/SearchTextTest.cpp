// The search-text form, its SQL functions and the trigram index built over it.

#include "companydb/SearchText.h"
#include "companydb/TestFixture.h"

#include <gtest/gtest.h>

using companydb::TemporaryCompanyDatabase;

namespace {

// Both sides are UTF-16 literals, so Turkish letters, tabs and the no-break space reach QString
// without any source-encoding step.
struct Normalised {
    const char16_t *typed;
    const char16_t *expected;
};

// Shown in test names: control characters and the no-break space spelled out.
void PrintTo(const Normalised &c, std::ostream *os)
{
    const QString typed = QString::fromUtf16(c.typed);
    if (typed.isEmpty())
        *os << "empty";
    for (QChar ch : typed) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0xA0)
            *os << QStringLiteral("\\u%1").arg(int(ch.unicode()), 4, 16, QLatin1Char('0')).toStdString();
        else
            *os << QString(ch).toStdString();
    }
}

class NormaliseSearchText : public ::testing::TestWithParam<Normalised> {};

TEST_P(NormaliseSearchText, FoldsCaseAndStripsSeparators)
{
    EXPECT_EQ(companydb::normaliseSearchText(QString::fromUtf16(GetParam().typed)),
              QString::fromUtf16(GetParam().expected));
}

// Every dotted and dotless i form folds to plain I, while the other Turkish letters stay Turkish
// in upper case. Dash, dot, slash and all whitespace are removed, so a text made only of
// separators becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Table, NormaliseSearchText,
    ::testing::Values(
        Normalised{u"FİLTRE", u"FILTRE"}, Normalised{u"filtre", u"FILTRE"}, Normalised{u"Fıltre", u"FILTRE"},
        Normalised{u"FILTRE", u"FILTRE"}, Normalised{u"fİLTRE", u"FILTRE"},
        // "İ" lower-cased by the language-neutral rule leaves i + combining dot above
        Normalised{u"fi\u0307ltre", u"FILTRE"},
        Normalised{u"tdi", u"TDI"},
        Normalised{u"yağ filtresi", u"YAĞFILTRESI"}, Normalised{u"YAĞ FİLTRESİ", u"YAĞFILTRESI"},
        Normalised{u"çşöüğ", u"ÇŞÖÜĞ"},
        Normalised{u"04-465-0H010", u"044650H010"}, Normalised{u"04465 0h010", u"044650H010"},
        Normalised{u"W 712/73", u"W71273"}, Normalised{u"09.A761.11", u"09A76111"},
        Normalised{u"  0 986\t494 \u00A0015 ", u"0986494015"},
        Normalised{u"-./ ", u""}, Normalised{u"", u""}));

// The empty second field is dropped rather than leaving two bars in a row, and each remaining
// field is normalised on its own before the bar joins them.
TEST(ProductSearchText, JoinsNormalisedFieldsSoThatNoMatchSpansTwo)
{
    EXPECT_EQ(companydb::productSearchText({"W 712/73", "", "yağ filtresi", "MANN FILTER"}),
              "W71273|YAĞFILTRESI|MANNFILTER");
}

// Unlike the search form, case and spaces stay as given; only the letters are replaced.
TEST(EnglishLetters, ReplacesTurkishLettersAndTheirErpForms)
{
    EXPECT_EQ(companydb::englishLetters(QStringLiteral("ŞİŞLİ ığüçö ÇĞÖÜ")), "SISLI iguco CGOU");
    // The single-byte forms the ERP stores Ş ş İ ı Ğ ğ in
    EXPECT_EQ(companydb::englishLetters(QString::fromUtf16(u"\u00DE\u00FE\u00DD\u00FD\u00D0\u00F0")), "SsIiGg");
}

TEST(SearchFunctions, AreCallableFromSql)
{
    TemporaryCompanyDatabase fx;
    // The SQL function gives the same result as normaliseSearchText, and a NULL argument stays
    // NULL instead of becoming an empty string.
    EXPECT_EQ(fx.db().scalar(QStringLiteral("SELECT af_AramaMetni(:T)"), {{"T", "Yağ Fİltresi 04-465"}}).toString(),
              "YAĞFILTRESI04465");
    EXPECT_TRUE(fx.db().scalar(QStringLiteral("SELECT af_AramaMetni(NULL)")).isNull());
    // The lookup dialogs' comparison, as they write it
    EXPECT_EQ(fx.db().scalar(QStringLiteral("SELECT COUNT(*) FROM VW_MARKA WHERE 1=1"
                                            " and dbo.af_EngChange(MARKA,'') LIKE dbo.af_EngChange('%lemfOrder%','')"))
                  .toInt(),
              1);
}

// The rows the trigram index finds for a typed text.
QStringList findCodes(const db::Database &db, const QString &typed)
{
    // The normal form is put in double quotes so the full-text MATCH reads it as one string and
    // not as query syntax. The index rowid is joined to STOK_ID, and sorting by code makes the
    // list comparable with a fixed QStringList.
    const db::ResultSet rs = db.query(QStringLiteral(
        "SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_ID IN"
        " (SELECT rowid FROM tb_stokarama WHERE tb_stokarama MATCH :Q) ORDER BY STOK_KODU"),
        {{"Q", QLatin1Char('"') + companydb::normaliseSearchText(typed) + QLatin1Char('"')}});
    QStringList codes;
    for (int r = 0; r < rs.rowCount(); ++r)
        codes << rs.str(r, 0);
    return codes;
}

TEST(TrigramIndex, FindsAProductByItsCodeTypedWithOtherSeparatorsAndCase)
{
    TemporaryCompanyDatabase fx;
    // Takes the lowest-STOK_ID product whose code contains a slash, so the typed form can differ
    // in separators; the ASSERT stops the test if the demo has none.
    const QString code = fx.db().scalar(QStringLiteral(
        "SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU LIKE '%/%' ORDER BY STOK_ID LIMIT 1")).toString();
    ASSERT_FALSE(code.isEmpty());
    // Lower case, slash to dash, spaces removed: a code like "W 712/73" would be typed "w712-73",
    // and both normalise to W71273.
    QString typed = code.toLower();
    typed.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(' '), QString());
    EXPECT_TRUE(findCodes(fx.db(), typed).contains(code)) << qPrintable(typed);
}

TEST(TrigramIndex, FindsAProductByItsOemNumberAndName)
{
    TemporaryCompanyDatabase fx;
    const db::ResultSet p = fx.db().query(QStringLiteral(
        "SELECT s.STOK_KODU, s.STOK_ADI, o.OEM_NO FROM TB_STOKSABIT s JOIN tb_stokoem o ON o.STOK_KODU = s.STOK_KODU"
        " ORDER BY s.STOK_ID LIMIT 1"));
    ASSERT_EQ(p.rowCount(), 1);
    // The OEM number is looked up as stored and the name in lower case; both must lead to the same
    // product.
    EXPECT_TRUE(findCodes(fx.db(), p.str(0, "OEM_NO")).contains(p.str(0, "STOK_KODU")));
    EXPECT_TRUE(findCodes(fx.db(), p.str(0, "STOK_ADI").toLower()).contains(p.str(0, "STOK_KODU")));
}

// The index follows rows written after the bulk load: its triggers were put back.
TEST(TrigramIndex, FollowsInsertedChangedAndDeletedProducts)
{
    TemporaryCompanyDatabase fx;
    const db::Database &db = fx.db();
    // ARAMA_METNI is filled in the insert itself by af_AramaMetni; "zz 9001" normalises to ZZ9001,
    // the same text "ZZ-900/1" gives.
    db.exec(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, ARAMA_METNI)"
                           " VALUES ('ZZ-900/1', 'DENEME PARÇASI', af_AramaMetni('ZZ-900/1 DENEME PARÇASI'))"));
    EXPECT_EQ(findCodes(db, QStringLiteral("zz 9001")), QStringList{"ZZ-900/1"});

    // After the update the old word "deneme" must no longer match, so the old index entry was
    // removed and not only a new one added.
    db.exec(QStringLiteral("UPDATE TB_STOKSABIT SET ARAMA_METNI = af_AramaMetni('ZZ-900/1 YENİ AD') WHERE STOK_KODU='ZZ-900/1'"));
    EXPECT_EQ(findCodes(db, QStringLiteral("yeni ad")), QStringList{"ZZ-900/1"});
    EXPECT_TRUE(findCodes(db, QStringLiteral("deneme")).isEmpty());

    // Once the row is deleted the code is no longer found, so deletes also reach the index.
    db.exec(QStringLiteral("DELETE FROM TB_STOKSABIT WHERE STOK_KODU='ZZ-900/1'"));
    EXPECT_TRUE(findCodes(db, QStringLiteral("zz 9001")).isEmpty());
}

} // namespace
