// What the ODBC back end sends: placeholder rewriting, value binding, procedure-call batches and
// the connection string. None of this needs a server.
#include "db/DbError.h"
#include "db/OdbcBackend.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QMap>

using namespace db;

namespace {

// One rewrite case. The label becomes the generated test's name, and the text is the input.
struct PlaceholderCase {
    const char *label;
    // The statement as written, with named placeholders.
    const char *text;
    // The statement after rewriting, where each real placeholder becomes "?".
    const char *expected;
    // Placeholder names in order of appearance, spelled as written. A name used several times
    // appears once per use.
    QStringList names;
};

class OdbcPlaceholderRewrite : public ::testing::TestWithParam<PlaceholderCase> {};

// toPositional returns the rewritten text together with the list of names. Values are later bound
// by position in that list.
TEST_P(OdbcPlaceholderRewrite, ReplacesOnlyRealPlaceholders)
{
    const PlaceholderCase &c = GetParam();
    const odbc::PositionalText out = odbc::toPositional(QString::fromUtf8(c.text));
    EXPECT_EQ(out.text, QString::fromUtf8(c.expected));
    EXPECT_EQ(out.names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OdbcPlaceholderRewrite,
    ::testing::Values(
        PlaceholderCase{"simple", "update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu",
                        "update tb_sepet set sp_onay=? where cari_kodu=?", {"onay", "cari_kodu"}},
        PlaceholderCase{"exec_commas", "EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO",
                        "EXEC ap_CariYetkiGetir ?,?", {"CARIKOD", "TERMINALNO"}},
        PlaceholderCase{"repeated_name", "select * from t where a=:X or b=:x or c=:X",
                        "select * from t where a=? or b=? or c=?", {"X", "x", "X"}},
        PlaceholderCase{"colon_in_literal", "select * from t where saat='12:30' and a=:A",
                        "select * from t where saat='12:30' and a=?", {"A"}},
        PlaceholderCase{"name_in_literal_with_quote", "select 'O''Brien :NAME' as n, :B",
                        "select 'O''Brien :NAME' as n, ?", {"B"}},
        PlaceholderCase{"unicode_literal", "select N'Şube :KOD' where x=:KOD",
                        "select N'Şube :KOD' where x=?", {"KOD"}},
        PlaceholderCase{"bracket_identifier", "select [saat:dakika], [a]]:b] from t where c=:C",
                        "select [saat:dakika], [a]]:b] from t where c=?", {"C"}},
        PlaceholderCase{"quoted_identifier", "select \"a:b\" from t", "select \"a:b\" from t", {}},
        PlaceholderCase{"line_comment", "select a -- :NOTE here\nfrom t where b=:B",
                        "select a -- :NOTE here\nfrom t where b=?", {"B"}},
        PlaceholderCase{"block_comment", "/* :X /* nested :Y */ still :Z */ select :A",
                        "/* :X /* nested :Y */ still :Z */ select ?", {"A"}},
        PlaceholderCase{"double_colon", "GRANT SELECT ON SCHEMA::dbo TO bayi",
                        "GRANT SELECT ON SCHEMA::dbo TO bayi", {}},
        PlaceholderCase{"colon_before_digit", "select convert(time, 12:30)", "select convert(time, 12:30)", {}},
        PlaceholderCase{"turkish_name", "select :ÖDEME_TİPİ", "select ?", {"ÖDEME_TİPİ"}},
        PlaceholderCase{"at_end", "where a=:A", "where a=?", {"A"}},
        PlaceholderCase{"lone_colon", "select 1 :", "select 1 :", {}},
        PlaceholderCase{"unterminated_literal", "select 'abc :A", "select 'abc :A", {}}),
    [](const ::testing::TestParamInfo<PlaceholderCase> &info) { return std::string(info.param.label); });

// Values are matched to names ignoring case, and one value is produced per placeholder. Both "KOD"
// and "kod" take the value given as "Kod".
TEST(OdbcBindValues, FollowsPlaceholderOrderAndIgnoresCase)
{
    const QVariantList values = odbc::bindValues({"KOD", "adet", "kod"},
                                                 {{"adet", 3}, {"Kod", QStringLiteral("A-1")}});
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0], QVariant(QStringLiteral("A-1")));
    EXPECT_EQ(values[1], QVariant(3));
    EXPECT_EQ(values[2], QVariant(QStringLiteral("A-1")));
}

// The error names the placeholder that has no value, with its leading colon.
TEST(OdbcBindValues, MissingValueNamesThePlaceholder)
{
    try {
        odbc::bindValues({"KOD", "TERMINALNO"}, {{"KOD", QStringLiteral("1203")}});
        FAIL() << "no error for a placeholder without a value";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral(":TERMINALNO"))) << e.message().toStdString();
    }
}

// An unsigned int becomes LongLong and a float becomes Double. A date passes through unchanged,
// and a null stays null.
TEST(OdbcBindValues, BringsOddTypesToOnesTheDriverBinds)
{
    const QVariantList values = odbc::bindValues(
        {"U", "F", "D", "N"},
        {{"U", QVariant(uint(7))}, {"F", QVariant(1.5f)}, {"D", QDate(2026, 12, 12)}, {"N", QVariant()}});
    EXPECT_EQ(values[0].typeId(), QMetaType::LongLong);
    EXPECT_EQ(values[0].toLongLong(), 7);
    EXPECT_EQ(values[1].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(values[1].toDouble(), 1.5);
    EXPECT_EQ(values[2], QVariant(QDate(2026, 12, 12)));
    EXPECT_TRUE(values[3].isNull());
}

// Each output is declared with its SQL type (Float float, Integer int, String nvarchar(4000)).
// Inputs become "@name=?" in the order given, with "@" added when it is missing, as for
// TERMINALNO. Outputs are passed as OUTPUT. A final SELECT returns a marker column and then each
// output, aliased by its own name.
TEST(OdbcProcedureBatch, DeclaresOutputsAndSelectsThemAfterTheCall)
{
    const QString batch = odbc::procedureBatch(
        QStringLiteral("ap_Sepet"),
        {{"@CARIKOD", QStringLiteral("1203")}, {"TERMINALNO", 2}},
        {{"@BRUTTUTAR", DbType::Float, {}}, {"@ADET", DbType::Integer, {}}, {"@ACIKLAMA", DbType::String, {}}});
    EXPECT_EQ(batch,
              QStringLiteral("DECLARE @BRUTTUTAR float;\n"
                             "DECLARE @ADET int;\n"
                             "DECLARE @ACIKLAMA nvarchar(4000);\n"
                             "EXEC ap_Sepet @CARIKOD=?, @TERMINALNO=?, @BRUTTUTAR=@BRUTTUTAR OUTPUT, "
                             "@ADET=@ADET OUTPUT, @ACIKLAMA=@ACIKLAMA OUTPUT;\n"
                             "SELECT 1 AS [lurda$outputs], @BRUTTUTAR AS [@BRUTTUTAR], @ADET AS [@ADET], "
                             "@ACIKLAMA AS [@ACIKLAMA];"));
}

// With no outputs there is no DECLARE and no trailing SELECT. Schema-qualified and bracketed names
// pass, and with no inputs the EXEC has no argument list.
TEST(OdbcProcedureBatch, WithoutOutputsIsJustTheCall)
{
    EXPECT_EQ(odbc::procedureBatch(QStringLiteral("dbo.ap_Liste"), {{"@ARA", QStringLiteral("filtre")}}, {}),
              QStringLiteral("EXEC dbo.ap_Liste @ARA=?;\n"));
    EXPECT_EQ(odbc::procedureBatch(QStringLiteral("[dbo].[ap_Bos]"), {}, {}), QStringLiteral("EXEC [dbo].[ap_Bos];\n"));
}

// Every case must throw DbError before any text is built. The cases cover a semicolon, a comment,
// an empty name, a four-part name, an input with trailing SQL, a bare "@" and an output with extra
// text.
TEST(OdbcProcedureBatch, RefusesNamesThatAreNotIdentifiers)
{
    struct Case {
        const char *procedure;
        const char *input;
        const char *output;
    };
    const Case cases[] = {
        {"ap_X; DROP TABLE tb_sepet", "@A", "@B"},
        {"ap_X --", "@A", "@B"},
        {"", "@A", "@B"},
        {"a.b.c.d", "@A", "@B"},
        {"ap_X", "@A=1;--", "@B"},
        {"ap_X", "@", "@B"},
        {"ap_X", "@A", "@B OUTPUT; SELECT 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.procedure) + " / " + c.input + " / " + c.output);
        EXPECT_THROW(odbc::procedureBatch(QString::fromUtf8(c.procedure), {{QString::fromUtf8(c.input), 1}},
                                          {{QString::fromUtf8(c.output), DbType::Integer, {}}}),
                     DbError);
    }
}

// "KEY=value;KEY=value" into a map; a braced value may hold ';'.
QMap<QString, QString> connectionAttributes(const QString &text)
{
    // Test-side parser used to read back the composed connection string. A part without "=" ends
    // the parse.
    QMap<QString, QString> attributes;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        if (eq < 0)
            break;
        const QString key = text.mid(i, eq - i);
        qsizetype end = eq + 1;
        QString value;
        // A braced value runs to a single "}", and "}}" stands for one literal brace. For example,
        // "{a}}b}" reads as "a}b".
        if (end < text.size() && text.at(end) == QLatin1Char('{')) {
            for (++end; end < text.size(); ++end) {
                if (text.at(end) == QLatin1Char('}')) {
                    if (end + 1 < text.size() && text.at(end + 1) == QLatin1Char('}')) {
                        value += QLatin1Char('}');
                        ++end;
                        continue;
                    }
                    ++end;
                    break;
                }
                value += text.at(end);
            }
        } else {
            // An unbraced value ends at the next ";" or at the end of the text.
            end = text.indexOf(QLatin1Char(';'), end);
            if (end < 0)
                end = text.size();
            value = text.mid(eq + 1, end - eq - 1);
        }
        attributes.insert(key, value);
        i = end + 1;
    }
    return attributes;
}

TEST(OdbcConnectionString, CarriesTheApplicationNameUnchangedWithUpperCaseKeywords)
{
    ConnectionSettings s;
    s.kind = ConnectionSettings::Kind::SqlServer;
    s.host = QStringLiteral("sql.example.com.tr");
    s.port = 1433;
    s.database = QStringLiteral("LURDA");
    s.user = QStringLiteral("bayi");
    // The ";", "=" and "}" in this password would split or add attributes unless the composer
    // quotes them.
    s.password = QStringLiteral("gizli;APP=sahte}");
    // The application name must reach the APP attribute unchanged, with its dots intact.
    s.applicationName = QStringLiteral("1203.t2.v2.50.0.5");

    const QString text = composeOdbcConnectionString(s);
    const QMap<QString, QString> attributes = connectionAttributes(text);
    EXPECT_EQ(attributes.value(QStringLiteral("APP")), QStringLiteral("1203.t2.v2.50.0.5"));
    EXPECT_EQ(attributes.value(QStringLiteral("DATABASE")), QStringLiteral("LURDA"));
    EXPECT_EQ(attributes.value(QStringLiteral("UID")), QStringLiteral("bayi"));
    // a password holding ';' must not add or replace an attribute
    EXPECT_EQ(attributes.value(QStringLiteral("PWD")), QStringLiteral("gizli;APP=sahte}"));
    EXPECT_TRUE(attributes.contains(QStringLiteral("DRIVER")));

    // the generic ODBC keywords in upper case: a Turkish locale folds "Uid" and "Driver" wrongly
    const QStringList generic{"DRIVER", "SERVER", "PORT", "DATABASE", "UID", "PWD", "APP", "DSN"};
    // A key is matched without regard to case, then must equal its own upper-case form.
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        if (generic.contains(it.key(), Qt::CaseInsensitive)) {
            EXPECT_EQ(it.key(), it.key().toUpper()) << it.key().toStdString();
        }
    }
}

} // namespace
