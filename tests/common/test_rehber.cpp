// The lookup window and its eleven kinds, and the record-maintenance window.

#include "common/BaseForm.h"
#include "common/BaseRehberForm.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "common/Rehber.h"
#include "companydb/CompanyDatabase.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "db/DbError.h"

#include "WhenModal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Probes a table or view with a query that returns no rows; a DbError, as for a missing name,
// means it does not exist.
bool relationExists(const db::Database &db, const QString &name)
{
    try {
        db.query(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(name));
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

// The demo company database, with the lookup sources the schema does not have yet stood in for
// by small tables, and a few customers whose names test quoting and Turkish letters.
class LookupDb : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each standIn replaces a source view with a table of two known rows; the Turkish amount
        // text in BAKIYE_R and the doubled quote in O''BRİEN are SQL literals.
        standIn(QStringLiteral("VW_CARIBAKIYE"),
                QStringLiteral("cari_kod TEXT, cari_isim TEXT, tel1 TEXT, il TEXT, ilce TEXT, BAKIYE_R TEXT,"
                               " PLASIYER_KODU TEXT, Kosul_Kodu TEXT, GRUBU TEXT"),
                {QStringLiteral("('120.01','ŞİŞLİ OTO','0212 555 10 10','İSTANBUL','ŞİŞLİ','1.250,50','P01','K1','A')"),
                 QStringLiteral("('120.02','O''BRİEN YEDEK PARÇA','0232 444 20 20','İZMİR','KONAK','-75,00','P02','K2','B')")});
        standIn(QStringLiteral("vw_pls_aciksepet"),
                QStringLiteral("cari_kodu TEXT, cari_isim TEXT, ilce TEXT, il TEXT, PLASIYER_KODU TEXT,"
                               " KALEMADET INTEGER, TUTAR REAL"),
                {QStringLiteral("('120.01','ŞİŞLİ OTO','ŞİŞLİ','İSTANBUL','P01',3,1250.5)"),
                 QStringLiteral("('120.03','GÜNEŞ MOTOR','ÇANKAYA','ANKARA','P02',1,99.9)")});
        standIn(QStringLiteral("vw_musteri_aciksepet"),
                QStringLiteral("cari_kodu TEXT, cari_isim TEXT, ilce TEXT, il TEXT, PLASIYER_KODU TEXT, GRUBU TEXT,"
                               " KAYITTARIH TEXT, KALEMADET INTEGER, TUTAR REAL"),
                {QStringLiteral("('120.01','ŞİŞLİ OTO','ŞİŞLİ','İSTANBUL','P01','A','2026-12-01',3,1250.5)"),
                 QStringLiteral("('120.04','DOĞAN TİCARET','SELÇUKLU','KONYA','P02','B','2026-11-20',2,40)")});
        standIn(QStringLiteral("VW_SIPARIS_TESLIM"), QStringLiteral("sipno TEXT, cari_kod TEXT, cari_isim TEXT, Tarih TEXT"),
                {QStringLiteral("('S000000000101','120.01','ŞİŞLİ OTO','2026-12-03')"),
                 QStringLiteral("('S000000000102','120.02','O''BRİEN YEDEK PARÇA','2026-12-05')")});
        standIn(QStringLiteral("VW_MUSTERI_SIPARIS"), QStringLiteral("FATIRS_NO TEXT, CARI_KOD TEXT, CARI_ISIM TEXT, TARIH TEXT"),
                {QStringLiteral("('M000000000201','120.01','ŞİŞLİ OTO','2026-12-02')"),
                 QStringLiteral("('M000000000202','120.03','GÜNEŞ MOTOR','2026-12-04')")});

        // Three customers for the rbMusteri cases, with an apostrophe, Turkish Ş, İ and Ü, and a
        // dotless ı with Ğ; AYNICARI and KOSUL_KODU feed the restriction test, where only T-SS is
        // GRP1 with K1.
        for (const auto &[kod, isim, aynicari, kosul] :
             {std::tuple{"T-SS", "ŞİŞLİ GÜVEN OTO", "GRP1", "K1"}, {"T-OB", "O'BRİEN OTOMOTİV", "GRP1", "K2"},
              {"T-IG", "IĞDIR IŞIK", "GRP2", "K1"}}) {
            db().exec(QStringLiteral("INSERT INTO tb_carisabit (cari_kod, cari_isim, AYNICARI, KOSUL_KODU)"
                                     " VALUES (:K, :I, :A, :S)"),
                      {{QStringLiteral("K"), QString::fromUtf8(kod)}, {QStringLiteral("I"), QString::fromUtf8(isim)},
                       {QStringLiteral("A"), QString::fromUtf8(aynicari)}, {QStringLiteral("S"), QString::fromUtf8(kosul)}});
        }
    }

    // The lookups are tested over rows of our own: a view of the company database is replaced
    // by a table holding them, so the cases do not depend on what the demo data contains.
    void standIn(const QString &name, const QString &columns, const QStringList &rows)
    {
        // A view of that name is dropped first so the table can take its name.
        if (relationExists(db(), name))
            db().exec(QStringLiteral("DROP VIEW %1").arg(name));
        standIns << name;
        db().exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns));
        for (const QString &row : rows)
            db().exec(QStringLiteral("INSERT INTO %1 VALUES %2").arg(name, row));
    }

    const db::Database &db() const { return m_company.db(); }

    // A lookup window of a kind over the test database, not shown.
    std::unique_ptr<TBaseRehberForm> form(TRehberListType kind, const QStringList &kisit = {}) const
    {
        // qryRehber gets the test database before Ayarla applies the kind and any restriction
        // lines.
        auto f = std::make_unique<TBaseRehberForm>();
        f->qryRehber = db();
        TRehber::Ayarla(*f, kind, kisit);
        return f;
    }

    // A column of the answer, in the grid's row order.
    static QStringList column(const TBaseRehberForm &f, const QString &field)
    {
        // sourceRow maps each shown row back to the result set, so the list follows any sorting
        // done in the grid.
        const GridModel *model = f.grdRehber->gridModel();
        const int col = model->resultSet().requireColumn(field);
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->resultSet().str(model->sourceRow(r), col);
        return out;
    }

    static QStringList keys(TBaseRehberForm &f, const QString &field, const QString &text)
    {
        // Fills one field, searches, then clears it, so the next search through another field is
        // not narrowed by this one.
        f.aramaAlani(field)->setText(text);
        f.btnBulClick();
        f.aramaAlani(field)->clear();
        return column(f, f.ReturnField);
    }

    companydb::TemporaryCompanyDatabase m_company;
    QStringList standIns;
};

// ----------------------------------------------------------------------------------------------
// The kinds

struct KindCase {
    // One kind's expected definition: caption, source with its WHERE, return and sort fields, the
    // field focused on opening, window width and the columns.
    TRehberListType kind;
    const char *caption;
    const char *table;
    const char *returns;
    const char *sort;
    const char *focus;
    int width;
    const char *fields; // name|caption|width;...
};

void PrintTo(const KindCase &c, std::ostream *os) { *os << c.caption << " (" << int(c.kind) << ")"; }

class LookupKind : public LookupDb, public ::testing::WithParamInterface<KindCase> {};

TEST_P(LookupKind, BuildsItsWindowFromTheDefinition)
{
    const KindCase c = GetParam();
    auto f = form(c.kind);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(f->TableName, QString::fromUtf8(c.table));
    EXPECT_EQ(f->ReturnField, QString::fromUtf8(c.returns));
    EXPECT_EQ(f->SortField, QString::fromUtf8(c.sort));
    EXPECT_EQ(f->FocusControlName, QString::fromUtf8(c.focus));
    EXPECT_EQ(f->width(), c.width);
    // No restriction lines are passed, so fKisit must stay empty.
    EXPECT_TRUE(f->fKisit.isEmpty());

    const QStringList fields = QString::fromUtf8(c.fields).split(QLatin1Char(';'));
    // fPos must equal the number of search fields.
    EXPECT_EQ(f->fPos, fields.size());
    const QAbstractItemModel *model = f->grdRehber->model();
    ASSERT_EQ(model->columnCount(), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        const QStringList parts = fields[i].split(QLatin1Char('|'));
        const QString name = parts[0];
        auto *label = f->pnlLeft->findChild<QLabel *>(QStringLiteral("Label") + name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        // Each label shows its caption after two leading spaces, while the grid header has the
        // bare caption.
        EXPECT_EQ(label->text(), QStringLiteral("  ") + parts[1]);
        QLineEdit *edit = f->aramaAlani(name);
        ASSERT_NE(edit, nullptr) << name.toStdString();
        EXPECT_EQ(edit->objectName(), name);
        EXPECT_EQ(model->headerData(i, Qt::Horizontal).toString(), parts[1]);
        EXPECT_EQ(f->grdRehber->columnWidth(i), parts[2].toInt()) << name.toStdString();
    }
}

// Every search field is a column of the kind's source: searching each one with the full value of
// a row finds that row's key.
TEST_P(LookupKind, EveryFieldFindsARowByItsValue)
{
    const KindCase c = GetParam();
    auto f = form(c.kind);
    // An unfiltered search first, to get a real row to search for.
    f->btnBulClick();
    ASSERT_GT(f->satirSayisi(), 0) << "the source has rows";
    const QAbstractItemModel *model = f->grdRehber->model();
    const QStringList fields = QString::fromUtf8(c.fields).split(QLatin1Char(';'));
    int returnColumn = -1;
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].section(QLatin1Char('|'), 0, 0) == f->ReturnField)
            returnColumn = i;
    ASSERT_GE(returnColumn, 0);
    const int row = model->rowCount() - 1;
    // Values are read with EditRole, the form the search is expected to match against the source.
    const QString key = model->index(row, returnColumn).data(Qt::EditRole).toString();
    QStringList values;
    for (int i = 0; i < fields.size(); ++i)
        values << model->index(row, i).data(Qt::EditRole).toString();
    for (int i = 0; i < fields.size(); ++i) {
        // Empty values are skipped, as an empty field adds no condition to the search.
        if (values[i].isEmpty())
            continue;
        const QString name = fields[i].section(QLatin1Char('|'), 0, 0);
        EXPECT_TRUE(keys(*f, name, values[i]).contains(key)) << name.toStdString() << " = " << values[i].toStdString();
    }
}

// Each source ends in 'where 1=1' so later conditions can be appended with 'and'. rbStok and
// rbMuadil read the demo data's vw_liste; rbPlsAcikSepet and rbTumAcikSepet share one source but
// differ in widths; rbMarka has no sort field.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LookupKind,
    ::testing::Values(
        KindCase{rbCari, "Cari Rehber", "VW_CARIBAKIYE where 1=1", "cari_kod", "cari_kod", "cari_isim", 1080,
                 "cari_kod|Cari Kodu|120;cari_isim|Cari İsim|200;tel1|Telefon|80;il|İl|80;ilce|İlçe|80;"
                 "BAKIYE_R|Bakiye|100;PLASIYER_KODU|Pls Kodu|60;Kosul_Kodu|Koşul Kodu|60;GRUBU|Grup Kodu|60"},
        KindCase{rbStok, "Stok Rehber", "vw_liste where 1=1", "stok_kodu", "stok_kodu", "", 800,
                 "stok_kodu|Stok Kodu|80;stok_adi|Stok Adı|200;grup_kodu|Grup Kodu|80;kod_1|Kod 1|80;kod_2|Kod 2|80"},
        KindCase{rbPlsAcikSepet, "Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1", "cari_kodu",
                 "cari_kodu", "", 1100,
                 "cari_kodu|Cari Kod|100;cari_isim|Cari İsim|400;ilce|ilçe|100;il|İl|100;PLASIYER_KODU|Pls Kodu|40;"
                 "KALEMADET|Adedi|40;TUTAR|Tutarı|60"},
        KindCase{rbTumAcikSepet, "Tüm Plasiyer Açık Sepet Rehberi", "vw_pls_aciksepet where 1=1", "cari_kodu",
                 "cari_kodu", "", 950,
                 "cari_kodu|Cari Kod|80;cari_isim|Cari İsim|300;ilce|ilçe|100;il|İl|100;PLASIYER_KODU|Pls Kodu|40;"
                 "KALEMADET|Adedi|40;TUTAR|Tutarı|60"},
        KindCase{rbMusteriAcikSepet, "Tüm Açık Sepet Rehberi", "vw_musteri_aciksepet where 1=1", "cari_kodu",
                 "cari_kodu", "", 1120,
                 "cari_kodu|Cari Kod|80;cari_isim|Cari İsim|300;ilce|ilçe|100;il|İl|100;PLASIYER_KODU|Pls Kodu|60;"
                 "GRUBU|Grup Kodu|60;KAYITTARIH|Son Ekleme|80;KALEMADET|Adedi|40;TUTAR|Tutarı|70"},
        KindCase{rbBekleyenSip, "Bekleyen Sipariş Rehberi", "VW_SIPARIS_TESLIM where 1=1", "sipno", "TARIH DESC",
                 "Tarih", 700, "sipno|Sipariş No|120;cari_kod|Cari Kodu|100;cari_isim|Cari İsim|220;Tarih|Tarih|100"},
        KindCase{rbMusteriSiparis, "Müşteri Sipariş Rehberi", "VW_MUSTERI_SIPARIS where 1=1", "FATIRS_NO",
                 "TARIH DESC", "TARIH", 700,
                 "FATIRS_NO|Sipariş No|120;CARI_KOD|Cari Kodu|100;CARI_ISIM|Cari İsim|220;TARIH|Tarih|100"},
        KindCase{rbMuadil, "Muadil Rehberi", "vw_liste where 1=1", "MUADIL_GRUP", "MUADIL_GRUP", "stok_adi", 800,
                 "stok_kodu|Stok Kodu|80;stok_adi|Stok Adı|200;grup_kodu|Grup Kodu|80;kod_1|Kod 1|80;kod_2|Kod 2|80;"
                 "MUADIL_GRUP|Muadil Grup|80"},
        KindCase{rbTamamlayici, "Tamamlayıcı Rehberi", "TB_TAMAMLAYICI_URUN WHERE 1=1", "TAMAMLAYICI_ID",
                 "TAMAMLAYICI_ID", "ACIKLAMA", 500, "TAMAMLAYICI_ID|Tamamlayıcı ID|100;ACIKLAMA|Tamamlayıcı Grubu|300"},
        KindCase{rbMusteri, "Cari Rehber", "VW_CARI where 1=1", "cari_kod", "cari_kod", "cari_isim", 580,
                 "cari_kod|Cari Kodu|80;cari_isim|Cari İsim|200;KOSUL_KODU|Koşul Kodu|80"},
        KindCase{rbMarka, "Marka Rehberi", "VW_MARKA where 1=1", "MARKA", "", "MARKA", 700, "MARKA|MARKA|300"}));

TEST_F(LookupDb, TheSearchTextIsAParameterAndTheStatementKeepsItsShape)
{
    auto f = form(rbMarka);
    f->aramaAlani(QStringLiteral("MARKA"))->setText(QStringLiteral("Bosch"));
    // The typed text appears only as parameter ARA0, wrapped in % for a contains match, and
    // af_EngChange is applied to both the column and the parameter.
    const TBaseRehberForm::Sorgu sorgu = f->SorguOlustur();
    EXPECT_EQ(sorgu.metin, QStringLiteral("select MARKA from VW_MARKA where 1=1\n"
                                          " and dbo.af_EngChange(MARKA,'') LIKE dbo.af_EngChange(:ARA0,'')"));
    ASSERT_EQ(sorgu.parametreler.size(), 1u);
    EXPECT_EQ(sorgu.parametreler[0].name, QStringLiteral("ARA0"));
    EXPECT_EQ(sorgu.parametreler[0].value.toString(), QStringLiteral("%Bosch%"));
}

struct QuoteCase {
    const char *name;
    const char *typed;
    const char *keys; // comma-separated, in order
};

void PrintTo(const QuoteCase &c, std::ostream *os) { *os << c.name; }

class LookupQuoting : public LookupDb, public ::testing::WithParamInterface<QuoteCase> {};

TEST_P(LookupQuoting, TypedQuotesNeitherBreakNorWidenTheSearch)
{
    // The restriction limits the answer to the three T- customers added in SetUp.
    auto f = form(rbMusteri, {QStringLiteral("and cari_kod LIKE 'T-%'")});
    const QString typed = QString::fromUtf8(GetParam().typed);
    f->aramaAlani(QStringLiteral("cari_isim"))->setText(QStringLiteral("abc"));
    // The statement built for harmless text is the reference that the typed text's statement must
    // equal.
    const QString plain = f->SorguOlustur().metin;
    f->aramaAlani(QStringLiteral("cari_isim"))->setText(typed);
    EXPECT_EQ(f->SorguOlustur().metin, plain) << "the statement text does not depend on what is typed";
    f->btnBulClick();
    const QString found = column(*f, QStringLiteral("cari_kod")).join(QLatin1Char(','));
    EXPECT_EQ(found, QString::fromUtf8(GetParam().keys));
}

// A lone quote matches only O'BRİEN; the injection texts match nothing; OTO matches ŞİŞLİ GÜVEN
// OTO and O'BRİEN OTOMOTİV, listed T-OB,T-SS in cari_kod order; lower case, plain Latin letters
// and ü all reach the Turkish names.
INSTANTIATE_TEST_SUITE_P(Texts, LookupQuoting,
                         ::testing::Values(QuoteCase{"apostrophe", "O'Brien", "T-OB"}, QuoteCase{"lone_quote", "'", "T-OB"},
                                           QuoteCase{"or_true", "x' OR '1'='1", ""},
                                           QuoteCase{"drop_table", "'; DROP TABLE tb_carisabit; --", ""},
                                           // Turkish letters typed in either case, or left out
                                           QuoteCase{"lower_turkish", "şişli", "T-SS"}, QuoteCase{"plain_upper", "SISLI", "T-SS"},
                                           QuoteCase{"u_umlaut", "Güven", "T-SS"}, QuoteCase{"dotless_i", "ığdır ışık", "T-IG"},
                                           QuoteCase{"plain_g", "IGDIR", "T-IG"}, QuoteCase{"two_rows", "OTO", "T-OB,T-SS"}));

TEST_F(LookupDb, RestrictionLinesFollowTheSearchLinesInTheirOrder)
{
    // Only T-SS is in GRP1 with KOSUL_KODU K1 and has an o in its name, so both lines must apply
    // to leave that single row.
    const QStringList kisit{QStringLiteral("AND AYNICARI <> '' AND AYNICARI ='GRP1'"), QStringLiteral("and KOSUL_KODU='K1'")};
    auto f = form(rbMusteri, kisit);
    f->aramaAlani(QStringLiteral("cari_isim"))->setText(QStringLiteral("o"));
    const QString text = f->SorguOlustur().metin;
    const qsizetype like = text.indexOf(QStringLiteral("LIKE"));
    const qsizetype first = text.indexOf(kisit[0]);
    const qsizetype second = text.indexOf(kisit[1]);
    const qsizetype order = text.indexOf(QStringLiteral(" ORDER BY cari_kod"));
    // The search condition comes first, then each restriction line in the given order, and ORDER
    // BY last.
    EXPECT_TRUE(like >= 0 && like < first && first < second && second < order) << text.toStdString();
    f->btnBulClick();
    EXPECT_EQ(column(*f, QStringLiteral("cari_kod")), QStringList{QStringLiteral("T-SS")});
}

TEST_F(LookupDb, EmptySearchFieldsListTheWholeSourceSorted)
{
    auto f = form(rbStok);
    f->btnBulClick();
    // The count comes straight from the source, so the lookup must list every row when no field is
    // filled.
    const int all = db().scalar(QStringLiteral("SELECT COUNT(*) FROM vw_liste")).toInt();
    const QStringList codes = column(*f, QStringLiteral("stok_kodu"));
    EXPECT_EQ(codes.size(), all);
    QStringList sorted = codes;
    // The expected order compares the codes without regard to case.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(codes, sorted);

    auto orders = form(rbBekleyenSip);
    orders->btnBulClick();
    const QStringList dates = column(*orders, QStringLiteral("Tarih"));
    ASSERT_GE(dates.size(), 2);
    // Tarih holds ISO text, so comparing strings gives date order.
    EXPECT_GE(dates.first(), dates.last()) << "newest first";
}

TEST_F(LookupDb, AmountsAndDatesAreShownInTurkishForm)
{
    auto f = form(rbMusteriAcikSepet);
    f->aramaAlani(QStringLiteral("cari_kodu"))->setText(QStringLiteral("120.01"));
    f->btnBulClick();
    const QAbstractItemModel *model = f->grdRehber->model();
    // Columns 8, 6 and 7 are TUTAR, KAYITTARIH and KALEMADET in this kind's field order; a stored
    // 1250.5 must read 1.250,50.
    EXPECT_EQ(model->index(0, 8).data().toString(), QStringLiteral("1.250,50")) << "TUTAR";
    EXPECT_EQ(model->index(0, 6).data().toString(), QStringLiteral("01.12.2026")) << "KAYITTARIH";
    EXPECT_EQ(model->index(0, 7).data().toString(), QStringLiteral("3")) << "KALEMADET stays a count";
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("120.01")) << "a code stays as written";
}

TEST_F(LookupDb, AHeaderClickSortsAndTheChosenRowIsStillTheOneShown)
{
    auto f = form(rbMusteri, {QStringLiteral("and cari_kod LIKE 'T-%'")});
    f->btnBulClick();
    f->grdRehber->sortByColumn(1, Qt::DescendingOrder); // by name, descending: ŞİŞLİ... first
    // Row 0 of the view after sorting is selected, not row 0 of the answer.
    f->grdRehber->setCurrentIndex(f->grdRehber->model()->index(0, 0));
    const QString shown = f->grdRehber->model()->index(0, 0).data().toString();
    f->btnEvetClick();
    // The key must come from the row as shown; T-IG, first by cari_kod, is what the unsorted first
    // row holds.
    EXPECT_EQ(f->ReturnValue, shown);
    EXPECT_NE(f->ReturnValue, QStringLiteral("T-IG")) << "the first row of the unsorted answer";
}

// ----------------------------------------------------------------------------------------------
// The modal lookup

class LookupChoice : public LookupDb, public ::testing::WithParamInterface<const char *> {};

TEST_P(LookupChoice, TheChosenRowsKeyIsReturned)
{
    const QString how = QString::fromLatin1(GetParam());
    // RehberCreate runs the lookup modally, so the choice is made in this callback once the window
    // is open.
    whenModal([&](QWidget *modal) {
        auto *f = qobject_cast<TBaseRehberForm *>(modal);
        ASSERT_NE(f, nullptr);
        QLineEdit *isim = f->aramaAlani(QStringLiteral("cari_isim"));
        isim->setText(QStringLiteral("şişli güven"));
        QTest::keyClick(isim, Qt::Key_Return); // Enter in a search field searches
        // Only ŞİŞLİ GÜVEN OTO matches the lower-case text.
        ASSERT_EQ(f->satirSayisi(), 1);
        if (how == QLatin1String("Tamam")) {
            QTest::mouseClick(f->btnEvet, Qt::LeftButton);
        } else if (how == QLatin1String("Enter")) {
            QTest::keyClick(f->grdRehber, Qt::Key_Return);
        } else {
            // A cell of row 0, column 1, whose centre both clicks hit.
            const QRect cell = f->grdRehber->visualRect(f->grdRehber->model()->index(0, 1));
            // A double-click arrives after the press of its first click
            QTest::mouseClick(f->grdRehber->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(f->grdRehber->viewport(), Qt::LeftButton, {}, cell.center());
        }
    });
    // Each way of choosing returns the key of the single matching row.
    EXPECT_EQ(TRehber::RehberCreate(db(), rbMusteri, true), QStringLiteral("T-SS"));
}

INSTANTIATE_TEST_SUITE_P(Ways, LookupChoice, ::testing::Values("Tamam", "Enter", "DoubleClick"));

TEST_F(LookupDb, CancellingReturnsAnEmptyKey)
{
    // Both ways of cancelling, each after a search that found rows.
    for (const char *how : {"İptal", "Escape"}) {
        whenModal([&](QWidget *modal) {
            auto *f = qobject_cast<TBaseRehberForm *>(modal);
            ASSERT_NE(f, nullptr);
            QTest::mouseClick(f->btnBul, Qt::LeftButton);
            ASSERT_GT(f->satirSayisi(), 0);
            if (QString::fromUtf8(how) == QStringLiteral("Escape"))
                QTest::keyClick(f, Qt::Key_Escape);
            else
                QTest::mouseClick(f->btnHayir, Qt::LeftButton);
        });
        EXPECT_EQ(TRehber::RehberCreate(db(), rbMarka, false), QString()) << how;
    }
}

TEST_F(LookupDb, TamamWithoutRowsKeepsTheWindowOpen)
{
    bool stillOpen = false;
    whenModal([&](QWidget *modal) {
        auto *f = qobject_cast<TBaseRehberForm *>(modal);
        ASSERT_NE(f, nullptr);
        // Tamam with nothing listed, and again after a search that finds no brand; neither may
        // close the window.
        QTest::mouseClick(f->btnEvet, Qt::LeftButton); // before any search
        f->aramaAlani(QStringLiteral("MARKA"))->setText(QStringLiteral("böyle bir marka yok"));
        QTest::mouseClick(f->btnBul, Qt::LeftButton);
        QTest::mouseClick(f->btnEvet, Qt::LeftButton);
        // activeModalWidget confirms the dialog is still the running modal window, not merely
        // visible.
        stillOpen = f->isVisible() && QApplication::activeModalWidget() == f;
        // İptal ends the modal call so the test can go on.
        QTest::mouseClick(f->btnHayir, Qt::LeftButton);
    });
    EXPECT_EQ(TRehber::RehberCreate(db(), rbMarka, false), QString());
    EXPECT_TRUE(stillOpen);
}

TEST_F(LookupDb, AFailedSearchIsReportedAndTheWindowStays)
{
    RecordingMessageSeam messages;
    ScopedMessageSeam scope(&messages);
    // A restriction naming a missing column makes the query itself fail.
    auto f = form(rbMusteri, {QStringLiteral("and NO_SUCH_COLUMN = 1")});
    f->show();
    QTest::mouseClick(f->btnBul, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Hata : "))) << messages.shown[0].text.toStdString();
    EXPECT_EQ(messages.shown[0].kind, Dikkat);
    EXPECT_TRUE(f->isVisible());
}

// A lost connection is not a search error: the lookup closes and the program-wide handler (which
// reconnects) gets it; no "Hata : " box.
TEST_F(LookupDb, ALostConnectionClosesTheLookupAndGoesToTheHandler)
{
    RecordingMessageSeam messages;
    ScopedMessageSeam scope(&messages);
    QStringList handled;
    // Installs, for this scope, a handler that records the text of each error given to the
    // program-wide handler.
    hata::IsleyiciKapsami handler([&handled](const std::exception &e) { handled << hata::HataMetni(e); });
    auto f = form(rbMusteri);
    f->show();
    // Deleting the company file under the open connection makes the next query fail with an error
    // that names that file.
    ASSERT_TRUE(QFile::remove(QDir(m_company.dir()).filePath(companydb::companyFileName())));
    QTest::mouseClick(f->btnBul, Qt::LeftButton);
    EXPECT_TRUE(messages.shown.isEmpty());
    // Exactly one error reaches the handler, and no message box is shown, since messages stays
    // empty.
    ASSERT_EQ(handled.size(), 1);
    EXPECT_TRUE(handled[0].contains(companydb::companyFileName())) << handled[0].toStdString();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), int(QDialog::Rejected));
}

TEST_F(LookupDb, OpeningFocusesTheKindsFocusField)
{
    // Each kind's FocusControlName must name the field holding focus once shown; Tarih and TARIH
    // differ only in case.
    for (const auto &[kind, field] : {std::pair{rbBekleyenSip, "Tarih"}, {rbMusteriSiparis, "TARIH"},
                                      {rbCari, "cari_isim"}, {rbTamamlayici, "ACIKLAMA"}}) {
        auto f = form(kind);
        f->show();
        ASSERT_NE(f->focusWidget(), nullptr);
        EXPECT_EQ(f->focusWidget()->objectName(), QString::fromLatin1(field));
    }
}

TEST_F(LookupDb, WhileTheGridHasTheFocusEnterChoosesInsteadOfSearching)
{
    auto f = form(rbMarka);
    f->show();
    // The window is made active so focus changes and default-button handling take effect.
    QApplication::setActiveWindow(f.get());
    // Bul is the default while a search field has focus, so Enter searches; after a search the
    // grid takes focus and Bul stops being the default, leaving Enter to the grid.
    EXPECT_TRUE(f->btnBul->isDefault());
    f->btnBulClick();
    EXPECT_TRUE(f->grdRehber->hasFocus() || f->focusWidget() == f->grdRehber);
    EXPECT_FALSE(f->btnBul->isDefault());
    f->aramaAlani(QStringLiteral("MARKA"))->setFocus();
    EXPECT_TRUE(f->btnBul->isDefault());
}

TEST_F(LookupDb, ExcelEntryExportsTheGrid)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("markalar.xlsx"));
    // Replaces the save dialog with one returning the temporary path, so the export writes without
    // asking; the default is restored before checking.
    installExcelFileDialog([&path](QWidget *, const QString &, const QString &) { return path; });
    auto f = form(rbMarka);
    f->btnBulClick();
    EXPECT_EQ(f->mmRehper->text(), QStringLiteral("Excel'e Aktar"));
    EXPECT_TRUE(f->grdRehber->actions().contains(f->mmRehper)) << "on the grid's context menu";
    f->mmRehper->trigger();
    installExcelFileDialog({});
    EXPECT_GT(QFileInfo(path).size(), 0);
}

// ----------------------------------------------------------------------------------------------
// Record maintenance

class RecordForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ID INTEGER PRIMARY KEY lets the database assign keys: 1 and 2 for these rows, 3 for the
        // next insert.
        db().exec(QStringLiteral("CREATE TABLE tb_deneme (ID INTEGER PRIMARY KEY, KELIME TEXT NOT NULL, ACIKLAMA TEXT)"));
        db().exec(QStringLiteral("INSERT INTO tb_deneme (KELIME, ACIKLAMA) VALUES ('balata', 'fren'), ('filtre', 'yağ')"));
        form = new TBaseForm(db());
        // The query reads rows with sql and writes changes back to tabloAdi, matching rows by
        // anahtarAlan.
        form->qryKayit->sql = QStringLiteral("SELECT ID, KELIME, ACIKLAMA FROM tb_deneme ORDER BY ID");
        form->qryKayit->tabloAdi = QStringLiteral("tb_deneme");
        form->qryKayit->anahtarAlan = QStringLiteral("ID");
    }
    // data() is null if the form was already destroyed, and deleting null does nothing.
    void TearDown() override { delete form.data(); }

    const db::Database &db() const { return m_company.db(); }
    QStringList rows() const
    {
        const db::ResultSet rs = db().query(QStringLiteral("SELECT ID, KELIME, ACIKLAMA FROM tb_deneme ORDER BY ID"));
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.str(r, 0) + QLatin1Char('|') + rs.str(r, 1) + QLatin1Char('|') + rs.str(r, 2);
        return out;
    }
    // One digit per button in the order Ekle, Sil, Kaydet, Vazgeç: 1 enabled, 0 disabled.
    QString buttons() const
    {
        QString out;
        for (QToolButton *b : {form->btnEkle, form->btnSIL, form->btnKAYDET, form->btnVAZGEC})
            out += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }

    companydb::TemporaryCompanyDatabase m_company;
    QPointer<TBaseForm> form;
    RecordingMessageSeam messages;
    // Declared after messages, so the scope ends before the seam it points to is destroyed.
    ScopedMessageSeam scope{&messages};
};

TEST_F(RecordForm, ButtonsFollowTheQueryState)
{
    // Ekle, Sil, Kaydet, Vazgeç
    EXPECT_EQ(buttons(), QStringLiteral("0000")) << "closed";
    // Expected: closed 0000, browsing 1100, inserting or editing 0011; Kaydet and Vazgeç return to
    // browsing.
    form->qryKayit->Open();
    EXPECT_EQ(buttons(), QStringLiteral("1100")) << "browsing";
    QTest::mouseClick(form->btnEkle, Qt::LeftButton);
    EXPECT_EQ(buttons(), QStringLiteral("0011")) << "inserting";
    QTest::mouseClick(form->btnVAZGEC, Qt::LeftButton);
    EXPECT_EQ(buttons(), QStringLiteral("1100"));
    // Changing a field while browsing puts the query into editing with no button pressed.
    form->qryKayit->setFieldByName(QStringLiteral("ACIKLAMA"), QStringLiteral("x"));
    EXPECT_EQ(buttons(), QStringLiteral("0011")) << "editing";
    QTest::mouseClick(form->btnKAYDET, Qt::LeftButton);
    EXPECT_EQ(buttons(), QStringLiteral("1100"));
    form->qryKayit->Close();
    EXPECT_EQ(buttons(), QStringLiteral("0000"));
}

TEST_F(RecordForm, InsertedRowIsWrittenAndBecomesCurrentWithItsKey)
{
    form->qryKayit->Open();
    form->btnEkleClick();
    // An apostrophe in the value must be written intact.
    form->qryKayit->setFieldByName(QStringLiteral("KELIME"), QStringLiteral("O'Brien"));
    form->qryKayit->setFieldByName(QStringLiteral("ACIKLAMA"), QStringLiteral("tırnaklı"));
    form->btnKAYDETClick();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|balata|fren"), QStringLiteral("2|filtre|yağ"),
                                   QStringLiteral("3|O'Brien|tırnaklı")}));
    // The new row's database key, 3, is read back into the current record.
    EXPECT_EQ(form->qryKayit->FieldByName(QStringLiteral("ID")).toInt(), 3);
    EXPECT_EQ(form->qryKayit->RecordCount(), 3);
}

TEST_F(RecordForm, EditedRowIsUpdatedByItsKeyOnly)
{
    form->qryKayit->Open();
    form->qryKayit->setRecNo(1);
    form->qryKayit->setFieldByName(QStringLiteral("KELIME"), QStringLiteral("hava filtresi"));
    EXPECT_EQ(rows()[1], QStringLiteral("2|filtre|yağ")) << "nothing written before Kaydet";
    form->btnKAYDETClick();
    // The write goes by ID, so only row 2 changes.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1|balata|fren"), QStringLiteral("2|hava filtresi|yağ")}));
}

TEST_F(RecordForm, VazgecDropsANewRowAndRestoresAnEditedOne)
{
    form->qryKayit->Open();
    form->btnEkleClick();
    // Ekle adds the new row to the query at once; Vazgeç removes it, and later puts an edited
    // row's old value back.
    EXPECT_EQ(form->qryKayit->RecordCount(), 3);
    form->btnVAZGECClick();
    EXPECT_EQ(form->qryKayit->RecordCount(), 2);
    form->qryKayit->setFieldByName(QStringLiteral("KELIME"), QStringLiteral("değişti"));
    EXPECT_EQ(form->qryKayit->data(form->qryKayit->index(form->qryKayit->RecNo(), 1)).toString(), QStringLiteral("değişti"));
    form->btnVAZGECClick();
    EXPECT_EQ(form->qryKayit->FieldByName(QStringLiteral("KELIME")).toString(), QStringLiteral("balata"));
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(RecordForm, SilDeletesTheCurrentRowUnlessTheSubclassRefuses)
{
    form->qryKayit->Open();
    bool allow = false;
    // silmedenOnce is asked before deleting; returning false cancels the delete.
    form->qryKayit->silmedenOnce = [&allow] { return allow; };
    form->btnSILClick();
    EXPECT_EQ(rows().size(), 2);
    allow = true;
    form->btnSILClick();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("2|filtre|yağ")});
    // After row 1 is deleted, the current record moves to the remaining row.
    EXPECT_EQ(form->qryKayit->FieldByName(QStringLiteral("KELIME")).toString(), QStringLiteral("filtre"));
}

TEST_F(RecordForm, AFailedWriteIsShownAndTheRowStaysInEdit)
{
    form->qryKayit->Open();
    form->btnEkleClick(); // KELIME left empty violates NOT NULL
    form->btnKAYDETClick();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Hata : ")));
    // A failed write keeps the row in Ekle with Kaydet and Vazgeç enabled, so the entry can be
    // corrected.
    EXPECT_EQ(form->qryKayit->State(), TKayitSorgusu::Durum::Ekle);
    EXPECT_EQ(buttons(), QStringLiteral("0011"));
}

TEST_F(RecordForm, EditingACellInTheGridStartsEditingItsRow)
{
    form->qryKayit->Open();
    TKayitSorgusu *model = form->qryKayit;
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable) << "the key is not edited";
    // setData on row 1 both changes the cell and moves the query into Duzenle.
    ASSERT_TRUE(model->setData(model->index(1, 2), QStringLiteral("motor yağı")));
    EXPECT_EQ(model->State(), TKayitSorgusu::Durum::Duzenle);
    // Moving to another row writes the edited one first
    model->setRecNo(0);
    EXPECT_EQ(rows()[1], QStringLiteral("2|filtre|motor yağı"));
}

TEST_F(RecordForm, EnterMovesTheFocusToTheNextControl)
{
    auto *first = new QLineEdit(form->pnlBase);
    auto *second = new QLineEdit(form->pnlBase);
    auto *layout = new QVBoxLayout(form->pnlBase);
    layout->addWidget(first);
    layout->addWidget(second);
    // Counts returnPressed to show the key is consumed before the line edit sees it.
    QSignalSpy returned(first, &QLineEdit::returnPressed);
    form->show();
    QApplication::setActiveWindow(form);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), second);
    EXPECT_EQ(returned.count(), 0) << "the key never reaches the control";
    // The form also opens maximised; either check covers the way the window state is reported.
    EXPECT_TRUE(form->isMaximized() || (form->windowState() & Qt::WindowMaximized));
}

} // namespace
