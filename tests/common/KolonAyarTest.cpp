/*
 * Tests the column visibility profile and the TfrmKolonAyar dialog against a temporary embedded
 * database. The fixture creates both profile tables, seeds one customer row and one sales rep row,
 * and builds dialogs wired to that database, a user, and a counter in place of GetGridValues. The
 * first tests call the visibility functions directly to check the statement text and how each
 * stored flag value is read and written back. The later tests drive the dialog through FormShow or
 * show, edit its cells and fields, and press save or cancel. Each checks the rows left in the
 * database, the dialog result, the GetGridValues count and the messages the recording seam
 * captured.
 */
#include "common/grid/VisibilityProfile.h"
#include "common/HataYakalayici.h"
#include "common/grid/frmKolonAyar.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

using visibility::FlagState;
using visibility::Owner;

// The two profile tables with the columns the dialog reads and writes, in a fresh embedded
// company file; one customer and one sales rep row with every flag at 1.
class KolonAyarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every later step writes under the temporary directory, so a directory that could not be
        // made stops the test here.
        ASSERT_TRUE(dir.isValid());
        db::ConnectionSettings s;
        s.kind = db::ConnectionSettings::Kind::Embedded;
        s.companyFile = dir.filePath(QStringLiteral("sirket.db"));
        database = db::Database::open(s);
        // Both tables get the same columns apart from their name and key column, so each test can
        // compare a customer row with a rep row.
        for (const Owner owner : {Owner::Customer, Owner::SalesRep}) {
            QString sql = QStringLiteral("CREATE TABLE %1 (%2 TEXT PRIMARY KEY COLLATE NOCASE, "
                                         "kl_baslik TEXT, kl_carpan REAL, kl_iskcarpan REAL, kl_TedarikciDurum INTEGER")
                              .arg(visibility::tableName(owner), visibility::keyColumn(owner));
            // There is one INTEGER column per flag with default 1, so the inserted rows start with
            // every flag ticked, and tests change single flags afterwards with setStored.
            for (const visibility::Flag &f : visibility::flags())
                sql += QStringLiteral(", %1 INTEGER DEFAULT 1").arg(QLatin1String(f.column));
            database.exec(sql + QStringLiteral(")"));
        }
        // The customer row has kl_TedarikciDurum 7, a column the update statement leaves out; the
        // save test checks that it is still 7 afterwards.
        database.exec(QStringLiteral("INSERT INTO tb_carisabit (cari_kod, kl_baslik, kl_carpan, kl_iskcarpan, "
                                     "kl_TedarikciDurum) VALUES ('120.01', 'SATIŞ FİYATINIZ', 1, 1, 7)"));
        // The rep's multipliers 2 and 3 differ from the customer's 1 and 1, so a test can tell
        // which row the dialog loaded.
        database.exec(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, kl_baslik, kl_carpan, "
                                     "kl_iskcarpan) VALUES ('P01', 'FİYAT', 2, 3)"));
        customer.CariKodu = QStringLiteral("120.01");
        customer.KullaniciKodu = QStringLiteral("120.01");
        rep.Plasiyermi = QStringLiteral("E");
        rep.KullaniciKodu = QStringLiteral("P01");
        // The rep also carries the customer's code, yet with Plasiyermi "E" the dialog must use
        // the P01 row; ASalesRepSavesHisOwnRow checks this through owner() and kod().
        rep.CariKodu = QStringLiteral("120.01"); // a rep working for a customer saves his own row
    }

    // Reads one column through the same select statement the module builds, binding the key as
    // :kodu and taking row 0; tests use it to see what a save wrote.
    QVariant stored(Owner owner, const QString &key, const QString &column) const
    {
        return database
            .query(visibility::selectStatement(owner), {{QStringLiteral("kodu"), key}})
            .value(0, column);
    }

    // Writes one column directly with a bound UPDATE; a null QVariant stores NULL, which the
    // round-trip test needs for its NULL case.
    void setStored(Owner owner, const QString &key, const char *column, const QVariant &value)
    {
        database.exec(QStringLiteral("UPDATE %1 SET %2 = :V WHERE %3 = :K")
                          .arg(visibility::tableName(owner), QLatin1String(column), visibility::keyColumn(owner)),
                      {{QStringLiteral("V"), value}, {QStringLiteral("K"), key}});
    }

    // Builds the dialog without showing it. The user is held by pointer, so the object passed must
    // outlive the dialog; the fixture members do.
    std::unique_ptr<TfrmKolonAyar> dialog(const TProgramUser &user)
    {
        auto d = std::make_unique<TfrmKolonAyar>();
        d->db = database;
        d->user = &user;
        // The counter lets tests check that a successful save calls GetGridValues exactly once and
        // that a cancel or failure does not call it.
        d->GetGridValues = [this] { ++gridValuesCalls; };
        return d;
    }

    QTemporaryDir dir;
    db::Database database;
    TProgramUser customer;
    TProgramUser rep;
    int gridValuesCalls = 0;
    RecordingMessageSeam messages;
    // Declared after messages, so the scope is built after the seam it installs and is destroyed
    // before it.
    ScopedMessageSeam messageScope{&messages};
};

// Checks the exact select text for both owners, and the shape of the update statement: caption
// first, one bound line per flag, the key in WHERE.
TEST_F(KolonAyarTest, StatementsComeFromTheFixedListsAndBindTheCode)
{
    EXPECT_EQ(visibility::selectStatement(Owner::Customer), QStringLiteral("select * from tb_carisabit where cari_kod=:kodu"));
    EXPECT_EQ(visibility::selectStatement(Owner::SalesRep),
              QStringLiteral("select * from tb_plasiyer where plasiyer_giris_kodu=:kodu"));
    const QString update = visibility::updateStatement(Owner::Customer);
    EXPECT_TRUE(update.startsWith(QStringLiteral("UPDATE tb_carisabit\n  SET\n       kl_baslik = :kl_baslik")));
    EXPECT_TRUE(update.endsWith(QStringLiteral(" WHERE cari_kod=:kod")));
    // Each flag must appear as its own ",column = :column" line, so every flag is written by name
    // on save.
    for (const visibility::Flag &f : visibility::flags())
        EXPECT_TRUE(update.contains(QStringLiteral(",%1 = :%1\n").arg(QLatin1String(f.column)))) << f.column;
    EXPECT_FALSE(update.contains(QStringLiteral("kl_TedarikciDurum"))); // not the dialog's to change
    EXPECT_TRUE(visibility::updateStatement(Owner::SalesRep).endsWith(QStringLiteral(" WHERE plasiyer_giris_kodu=:kod")));
    // The dialog test expects the same number of table rows.
    EXPECT_EQ(visibility::flags().size(), 31u);
}

// Runs each stored value through loadProfile and then saveProfile, for both tables and for two
// different flags.
TEST_F(KolonAyarTest, FlagRoundTripForEveryStoredValue)
{
    struct Case {
        QVariant stored;
        FlagState read;
        QVariant saved;
    };
    // Each case holds the stored value, the state it should read as, and what saving writes back.
    // For example, 5 reads as Ticked and is written back as 1, so only 0 and 2 survive a save
    // unchanged.
    const Case cases[] = {
        {0, FlagState::Cleared, 0},
        {1, FlagState::Ticked, 1},
        {2, FlagState::NotOffered, 2},
        // NULL is what the product grid shows as a visible column: a ticked box, saved as 1, never
        // turned into "not offered"
        {QVariant(), FlagState::Ticked, 1},
        {5, FlagState::Ticked, 1},
    };
    for (const Owner owner : {Owner::Customer, Owner::SalesRep}) {
        const QString key = owner == Owner::Customer ? QStringLiteral("120.01") : QStringLiteral("P01");
        for (const Case &c : cases) {
            // The flag is written here in lower case but looked up below as KL_ISK_FIAT, so the
            // test relies on flagIndex finding it in either case.
            setStored(owner, key, "kl_muadil", c.stored);
            setStored(owner, key, "kl_isk_fiat", c.stored);
            const std::optional<visibility::Profile> p = visibility::loadProfile(database, owner, key);
            ASSERT_TRUE(p.has_value());
            const int muadil = visibility::flagIndex(QStringLiteral("kl_muadil"));
            const int iskFiat = visibility::flagIndex(QStringLiteral("KL_ISK_FIAT"));
            EXPECT_EQ(p->states[size_t(muadil)], c.read) << c.stored.toString().toStdString();
            EXPECT_EQ(p->states[size_t(iskFiat)], c.read);
            // saveProfile returns the number of rows it updated; one here, because exactly one row
            // has this key.
            ASSERT_EQ(visibility::saveProfile(database, owner, key, *p), 1);
            EXPECT_EQ(stored(owner, key, QStringLiteral("kl_muadil")), c.saved);
            EXPECT_EQ(stored(owner, key, QStringLiteral("kl_isk_fiat")), c.saved);
        }
    }
}

// Checks that codes and the caption reach SQL as bound values, using text full of quotes and SQL
// keywords.
TEST_F(KolonAyarTest, CodesAreBoundNotPasted)
{
    const QString hostile = QStringLiteral("x' OR '1'='1");
    // Compared as a plain value, this code matches no row, so nothing is loaded.
    EXPECT_FALSE(visibility::loadProfile(database, Owner::Customer, hostile).has_value());
    visibility::Profile p;
    p.baslik = QStringLiteral("'; DROP TABLE tb_carisabit; --");
    // With no row for the code, saving updates zero rows, and the caption text runs no statement
    // of its own.
    EXPECT_EQ(visibility::saveProfile(database, Owner::Customer, hostile, p), 0);
    // a code with a quote of its own is found and written as any other
    database.exec(QStringLiteral("INSERT INTO tb_carisabit (cari_kod) VALUES (:K)"), {{QStringLiteral("K"), hostile}});
    // Once a row with that exact code exists, the save updates it; the check on 120.01 below shows
    // the WHERE clause matched only that row.
    EXPECT_EQ(visibility::saveProfile(database, Owner::Customer, hostile, p), 1);
    EXPECT_EQ(stored(Owner::Customer, hostile, QStringLiteral("kl_baslik")), QVariant(p.baslik));
    EXPECT_EQ(stored(Owner::Customer, QStringLiteral("120.01"), QStringLiteral("kl_baslik")),
              QVariant(QStringLiteral("SATIŞ FİYATINIZ")));
}

// Stored values 2, 0 and NULL cover the hidden, cleared and ticked-by-NULL rows as the dialog
// shows them.
TEST_F(KolonAyarTest, DialogShowsTheCustomersProfile)
{
    setStored(Owner::Customer, QStringLiteral("120.01"), "kl_muadil", 2);
    setStored(Owner::Customer, QStringLiteral("120.01"), "kl_stok_kodu", 0);
    setStored(Owner::Customer, QStringLiteral("120.01"), "kl_rafkodu", QVariant());
    auto d = dialog(customer);
    // Only IskKolon1 is set, so the kl_isk1 caption comes from the settings while kl_isk2 keeps
    // its default caption.
    TProperties props{dir.path()};
    props.IskKolon1 = QStringLiteral("Genel İsk.");
    d->properties = &props;
    d->FormShow();

    EXPECT_TRUE(d->profileFound());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Ayarlar"));
    EXPECT_EQ(d->edtBaslik->text(), QStringLiteral("SATIŞ FİYATINIZ"));
    EXPECT_DOUBLE_EQ(d->numCarpan->value(), 1.0);
    EXPECT_EQ(d->kategori_ek_bilgiler->rowCount(), 31);
    EXPECT_EQ(d->kategori_ek_bilgiler->verticalHeader()->width(), 123);

    const int muadil = d->rowOf(QStringLiteral("kl_muadil"));
    // A "not offered" flag (2) hides its row instead of showing it unchecked.
    EXPECT_TRUE(d->kategori_ek_bilgiler->isRowHidden(muadil));
    EXPECT_EQ(d->kategori_ek_bilgiler->verticalHeaderItem(muadil)->text(), QStringLiteral("Muadil"));
    const int code = d->rowOf(QStringLiteral("kl_stok_kodu"));
    EXPECT_EQ(d->kategori_ek_bilgiler->item(code, 0)->checkState(), Qt::Unchecked);
    const int raf = d->rowOf(QStringLiteral("kl_rafkodu"));
    EXPECT_FALSE(d->kategori_ek_bilgiler->isRowHidden(raf));
    // NULL shows as a visible, checked row.
    EXPECT_EQ(d->kategori_ek_bilgiler->item(raf, 0)->checkState(), Qt::Checked);
    // discount captions from the settings; one without a setting keeps its own
    EXPECT_EQ(d->kategori_ek_bilgiler->verticalHeaderItem(d->rowOf(QStringLiteral("kl_isk1")))->text(),
              QStringLiteral("Genel İsk."));
    EXPECT_EQ(d->kategori_ek_bilgiler->verticalHeaderItem(d->rowOf(QStringLiteral("kl_isk2")))->text(),
              QStringLiteral("İsk2"));
}

// Edits the table and fields after loading, saves, then reads every affected column back.
TEST_F(KolonAyarTest, SavingWritesTheRowsAndReappliesTheProfile)
{
    setStored(Owner::Customer, QStringLiteral("120.01"), "kl_muadil", 2);
    setStored(Owner::Customer, QStringLiteral("120.01"), "kl_stok_kodu", 0);
    auto d = dialog(customer);
    d->FormShow();
    // tick "Stok Kodu", clear "Raf Kodu", change the caption and multipliers
    d->kategori_ek_bilgiler->item(d->rowOf(QStringLiteral("kl_stok_kodu")), 0)->setCheckState(Qt::Checked);
    d->kategori_ek_bilgiler->item(d->rowOf(QStringLiteral("kl_rafkodu")), 0)->setCheckState(Qt::Unchecked);
    d->edtBaslik->setText(QStringLiteral("BAYİ FİYATI"));
    d->numCarpan->setValue(1.25);
    d->numIskCarpan->setValue(0.9);
    // The save handler writes the table state and fields and then accepts the dialog.
    d->btnSepeteEkleClick();

    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(gridValuesCalls, 1);
    const QString key = QStringLiteral("120.01");
    EXPECT_EQ(stored(Owner::Customer, key, QStringLiteral("kl_stok_kodu")), QVariant(1));
    EXPECT_EQ(stored(Owner::Customer, key, QStringLiteral("kl_rafkodu")), QVariant(0));
    // The hidden row was never offered, so its stored 2 is written back as 2 and not turned into 0
    // or 1.
    EXPECT_EQ(stored(Owner::Customer, key, QStringLiteral("kl_muadil")), QVariant(2)); // not offered stays 2
    EXPECT_EQ(stored(Owner::Customer, key, QStringLiteral("kl_baslik")), QVariant(QStringLiteral("BAYİ FİYATI")));
    EXPECT_DOUBLE_EQ(stored(Owner::Customer, key, QStringLiteral("kl_carpan")).toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(stored(Owner::Customer, key, QStringLiteral("kl_iskcarpan")).toDouble(), 0.9);
    // kl_TedarikciDurum keeps 7 because the update statement does not name it.
    EXPECT_EQ(stored(Owner::Customer, key, QStringLiteral("kl_TedarikciDurum")), QVariant(7));
    // the sales rep's row is untouched
    EXPECT_EQ(stored(Owner::SalesRep, QStringLiteral("P01"), QStringLiteral("kl_rafkodu")), QVariant(1));
    // A successful save shows no message.
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(KolonAyarTest, ASalesRepSavesHisOwnRow)
{
    auto d = dialog(rep);
    // For a user with Plasiyermi "E" the dialog picks the rep table and KullaniciKodu P01 over
    // CariKodu.
    EXPECT_EQ(d->owner(), Owner::SalesRep);
    EXPECT_EQ(d->kod(), QStringLiteral("P01"));
    d->FormShow();
    EXPECT_EQ(d->edtBaslik->text(), QStringLiteral("FİYAT"));
    EXPECT_DOUBLE_EQ(d->numIskCarpan->value(), 3.0);
    d->kategori_ek_bilgiler->item(d->rowOf(QStringLiteral("kl_arac")), 0)->setCheckState(Qt::Unchecked);
    d->btnSepeteEkleClick();
    EXPECT_EQ(stored(Owner::SalesRep, QStringLiteral("P01"), QStringLiteral("kl_arac")), QVariant(0));
    // The customer row with the rep's CariKodu keeps kl_arac at 1, so only the rep's own row
    // changed.
    EXPECT_EQ(stored(Owner::Customer, QStringLiteral("120.01"), QStringLiteral("kl_arac")), QVariant(1));
}

TEST_F(KolonAyarTest, CancelWritesNothing)
{
    auto d = dialog(customer);
    d->FormShow();
    d->kategori_ek_bilgiler->item(d->rowOf(QStringLiteral("kl_resim")), 0)->setCheckState(Qt::Unchecked);
    // Cancelling rejects the dialog without writing the unchecked box and without calling
    // GetGridValues.
    d->btnIptalClick();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(gridValuesCalls, 0);
    EXPECT_EQ(stored(Owner::Customer, QStringLiteral("120.01"), QStringLiteral("kl_resim")), QVariant(1));
}

TEST_F(KolonAyarTest, NoProfileRowUpdatesNothing)
{
    // This user has only a CariKodu that no row has.
    TProgramUser stranger;
    stranger.CariKodu = QStringLiteral("999");
    auto d = dialog(stranger);
    d->FormShow();
    EXPECT_FALSE(d->profileFound());
    // Saving with no loaded profile updates nothing, inserts no row (the count stays 1) and shows
    // no message.
    d->btnSepeteEkleClick();
    EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from tb_carisabit")).toInt(), 1);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(KolonAyarTest, DatabaseErrorsAreShownAndTheDialogStaysOpen)
{
    auto d = dialog(customer);
    d->FormShow();
    // The table is dropped after a successful load, so the failure comes from the save.
    database.exec(QStringLiteral("DROP TABLE tb_carisabit"));
    d->btnSepeteEkleClick();
    // The failure produces exactly one message box of kind Dikkat whose text starts "Hata : "; the
    // dialog is not accepted and GetGridValues is not called.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Hata : "))) << messages.shown[0].text.toStdString();
    EXPECT_EQ(messages.shown[0].kind, int(Dikkat));
    EXPECT_EQ(gridValuesCalls, 0);
    EXPECT_NE(d->result(), QDialog::Accepted);
}

// A lost connection is not an error box of the dialog: it goes to the program-wide handler, which
// runs the connection check; reading or saving, nothing is written.
TEST_F(KolonAyarTest, ALostConnectionGoesToTheProgramWideHandler)
{
    // Two rounds that differ only in when the file disappears: the first fails while loading, the
    // second while saving.
    for (const bool kaydederken : {false, true}) {
        SCOPED_TRACE(kaydederken ? "saving" : "loading");
        if (kaydederken) { // a new company file in place of the one the first round removed
            // Replaces the handle to the removed file with an empty one before SetUp opens a new
            // file at the same path.
            database = db::Database();
            SetUp();
        }
        messages.shown.clear();
        QStringList isleyiciye;
        // For this scope, the handler receives the exception instead of a dialog message, and the
        // test collects its text; exactly one is expected.
        hata::IsleyiciKapsami kapsam([&](const std::exception &e) { isleyiciye << hata::HataMetni(e); });
        auto d = dialog(customer);
        // In the saving round the profile is loaded first, so the missing file is met by the save;
        // in the loading round FormShow meets it.
        if (kaydederken)
            d->FormShow();
        // Removing the company file under the open connection is how the test produces the lost
        // connection.
        ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("sirket.db"))));
        if (kaydederken)
            d->btnSepeteEkleClick();
        else
            d->FormShow();
        EXPECT_EQ(isleyiciye.size(), 1);
        // The dialog itself shows nothing; the one report went to the handler.
        EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.value(0).text.toStdString();
        EXPECT_EQ(gridValuesCalls, 0);
        EXPECT_NE(d->result(), QDialog::Accepted);
    }
}

TEST_F(KolonAyarTest, AProfileThatCouldNotBeReadIsNotOverwritten)
{
    // With the table renamed, the load fails, shows one "Hata : " message and disables the save
    // button.
    database.exec(QStringLiteral("ALTER TABLE tb_carisabit RENAME TO tb_carisabit_yedek"));
    auto d = dialog(customer);
    d->FormShow();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Hata : ")));
    EXPECT_FALSE(d->btnSepeteEkle->isEnabled());

    // The table is back (the connection recovered): "Kaydet" still writes nothing over it.
    database.exec(QStringLiteral("ALTER TABLE tb_carisabit_yedek RENAME TO tb_carisabit"));
    // Calling the save handler directly still writes nothing, even though the table is readable
    // again: a failed load blocks saving for the life of the dialog.
    d->btnSepeteEkleClick();
    EXPECT_EQ(stored(Owner::Customer, QStringLiteral("120.01"), QStringLiteral("kl_resim")), QVariant(1));
    EXPECT_EQ(stored(Owner::Customer, QStringLiteral("120.01"), QStringLiteral("kl_baslik")),
              QVariant(QStringLiteral("SATIŞ FİYATINIZ")));
    EXPECT_EQ(gridValuesCalls, 0);
    EXPECT_NE(d->result(), QDialog::Accepted);
    // This attempt adds a second message of kind Dikkat.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].kind, int(Dikkat));
}

} // namespace

namespace {

// Checks that show() alone, without a direct FormShow call, loads the profile, and that the dialog
// is a Qt::Tool window.
TEST_F(KolonAyarTest, ShowingTheDialogLoadsTheProfile)
{
    setStored(Owner::Customer, QStringLiteral("120.01"), "kl_bakiye", 0);
    auto d = dialog(customer);
    EXPECT_TRUE(d->windowFlags().testFlag(Qt::Tool));
    d->show();
    EXPECT_TRUE(d->profileFound());
    EXPECT_EQ(d->rowState(d->rowOf(QStringLiteral("kl_bakiye"))), FlagState::Cleared);
    EXPECT_EQ(d->rowState(d->rowOf(QStringLiteral("kl_resim"))), FlagState::Ticked);
    // showing again does not read the row again over the user's changes
    d->kategori_ek_bilgiler->item(d->rowOf(QStringLiteral("kl_bakiye")), 0)->setCheckState(Qt::Checked);
    d->hide();
    // The profile is read only on the first show; a second show keeps the box the user ticked
    // instead of restoring the stored 0.
    d->show();
    EXPECT_EQ(d->rowState(d->rowOf(QStringLiteral("kl_bakiye"))), FlagState::Ticked);
    d->close();
}

} // namespace
