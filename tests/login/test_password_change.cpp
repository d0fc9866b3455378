/*
 * Exercises the password-change dialog against a private copy of the demo database, checking what
 * it refuses and which stored digest it rewrites. PasswordFixture builds the user record and data
 * module, seeds known passwords as Md5Hex digests, and reads them back. Dealers use the twelve
 * per-terminal sifre columns of tb_carisabit and reps use the single sifre column of tb_plasiyer.
 * Each test snapshots digests, calls btnOkClick or clicks a button, then compares the digests and
 * the messages captured by a RecordingMessageSeam. The last tests drive the dialog with mouse and
 * key events to check focus, cancel, the forced change and a lost database.
 */
#include "LoginFixture.h"

#include "core/Utilities.h"
#include "db/DbError.h"
#include "login/Watchdog.h"
#include "core/ProgramDurumu.h"
#include "login/frmUserPasswordChange.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The two passwords differ in content and mix letter case, so kEski.toLower() is a genuinely
// different string; the tests store kEski as the current password.
const QString kEski = QStringLiteral("Eski.Sifre1");
const QString kYeni = QStringLiteral("Yeni.Sifre2");

// A user record and data module on a private copy of the demo database (the tests write
// passwords, which the shared database of the login tests must not see).
class PasswordFixture {
public:
    // companyDb is the first declared member, so its db() is valid here. testApp() runs before any
    // widget or data module is made. digerCari is the smallest customer code other than 1203, used
    // to prove that another customer's row stays untouched.
    PasswordFixture()
    {
        testApp();
        data = std::make_unique<TDataListeModul>(properties, user);
        data->dbSirket = companyDb.db();
        rep = companyDb.login(QStringLiteral("plasiyer"));
        support = companyDb.login(QStringLiteral("destek"));
        digerCari = db().scalar(QStringLiteral("select min(cari_kod) from tb_carisabit where cari_kod<>'1203'")).toString();
    }

    const db::Database &db() const { return companyDb.db(); }

    // loginCode picks the tb_carisabit row that holds the password; currentCustomer is the account
    // made current and may differ from it. PlasiyerKodu is cleared so no rep row is addressed.
    void asDealer(const QString &loginCode, int terminal, const QString &currentCustomer)
    {
        user.KullaniciTipi = 0;
        user.Plasiyermi = QStringLiteral("H");
        user.KullaniciKodu = loginCode;
        user.CariKodu = currentCustomer;
        user.PlasiyerKodu.clear();
        user.TerninalNo = terminal;
    }
    // CariKodu and TerninalNo get fixed values here; tests that need another customer or terminal
    // overwrite them afterwards.
    void asRep(const companydb::DemoLogin &login, int kind)
    {
        user.KullaniciTipi = kind;
        user.Plasiyermi = QStringLiteral("E");
        user.KullaniciKodu = login.code;
        user.PlasiyerKodu = login.code;
        user.CariKodu = QStringLiteral("1203");
        user.TerninalNo = 1;
    }

    // Every installation of the customer gets its own known password: "<code>-<terminal>".
    void setDealerPasswords(const QString &code)
    {
        // Terminal t maps to column sifre<t>, whose digest is that of, e.g., "1203-4" for t = 4.
        // Every column's old password is therefore known, and a write to the wrong column changes
        // a digest the tests compare.
        for (int t = 1; t <= 12; ++t)
            db().exec(QStringLiteral("update tb_carisabit set sifre%1=:s where cari_kod=:k").arg(t),
                      {{QStringLiteral("s"), Md5Hex(dealerPassword(code, t))}, {QStringLiteral("k"), code}});
    }
    // For example, dealerPassword("1203", 12) returns "1203-12".
    static QString dealerPassword(const QString &code, int terminal)
    {
        return code + QLatin1Char('-') + QString::number(terminal);
    }
    // Returns the twelve digests in column order, so index t - 1 holds terminal t; only the first
    // row of the result is read.
    QStringList dealerDigests(const QString &code) const
    {
        const db::ResultSet rs = db().query(
            QStringLiteral("select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12"
                           " from tb_carisabit where cari_kod=:k"),
            {{QStringLiteral("k"), code}});
        QStringList digests;
        for (int c = 0; c < rs.columnCount(); ++c)
            digests << rs.str(0, c);
        return digests;
    }
    // repDigest reads the same column back as text, so tests compare digests before and after
    // without knowing the hash format.
    void setRepPassword(const QString &loginCode, const QString &password)
    {
        db().exec(QStringLiteral("update tb_plasiyer set sifre=:s where plasiyer_giris_kodu=:k"),
                  {{QStringLiteral("s"), Md5Hex(password)}, {QStringLiteral("k"), loginCode}});
    }
    QString repDigest(const QString &loginCode) const
    {
        return db().scalar(QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:k"),
                           {{QStringLiteral("k"), loginCode}}).toString();
    }

    companydb::TemporaryCompanyDatabase companyDb;
    QTemporaryDir program;
    TProperties properties{program.path()};
    TProgramUser user;
    std::unique_ptr<TDataListeModul> data;
    companydb::DemoLogin rep;
    companydb::DemoLogin support;
    QString digerCari;
    // messages is declared before messageScope, so the recorder exists before the scope routes
    // messages into it and outlives it on destruction.
    RecordingMessageSeam messages;
    ScopedMessageSeam messageScope{&messages};
};

// Sets the boxes directly without key events; btnOkClick then validates whatever they hold.
void fill(TfrmUserPasswordChange &dialog, const QString &eski, const QString &yeni, const QString &tekrar)
{
    dialog.edtOldPassword->setText(eski);
    dialog.edtNewPassword->setText(yeni);
    dialog.edtConfirmPassword->setText(tekrar);
}

} // namespace

// Each case runs twice, once for a dealer on terminal 4 and once for a rep, with a fresh fixture
// so messages and digests start clean. Every refusal must show exactly one Dikkat message, move
// focus to the named box, keep the dialog open and leave every digest as it was.
TEST(TfrmUserPasswordChange, EveryRefusalShowsItsMessageFocusesTheBoxAndWritesNothing)
{
    // The enumerators index boxes further down, so their order must stay Old, New, Confirm.
    enum Box { Old, New, Confirm };
    // The wrong-old-password cases have well-formed new passwords, so only the old-password check
    // can refuse them; the lower-case case shows that the comparison is case sensitive.
    struct Case {
        const char *name;
        QString eski, yeni, tekrar;
        const char *message;
        Box focus;
    } cases[] = {
        {"old password empty", QString(), kYeni, kYeni, "Şifre Boş Bırakılamaz", Old},
        {"new password empty", kEski, QString(), kYeni, "Şifre Boş Bırakılamaz", New},
        {"repetition empty", kEski, kYeni, QString(), "Şifre Boş Bırakılamaz", Confirm},
        {"repetition differs", kEski, kYeni, kYeni + QStringLiteral("x"), "Şifreler Uyuşmuyor....", Confirm},
        {"new equals old", kEski, kEski, kEski, "Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...", New},
        {"wrong old password", QStringLiteral("yanlis"), kYeni, kYeni, "Eski şifreniz doğru değil. Tekrar deneyiniz...", Old},
        {"old password in another letter case", kEski.toLower(), kYeni, kYeni,
         "Eski şifreniz doğru değil. Tekrar deneyiniz...", Old},
    };
    for (const bool dealer : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(dealer ? "dealer: " : "sales rep: ") + c.name);
            PasswordFixture fx;
            if (dealer) {
                fx.asDealer(QStringLiteral("1203"), 4, QStringLiteral("1203"));
                fx.setDealerPasswords(QStringLiteral("1203"));
                // Overwrites terminal 4's seeded "1203-4" with kEski, so the dealer case types the
                // same old password as the rep case.
                fx.db().exec(QStringLiteral("update tb_carisabit set sifre4=:s where cari_kod='1203'"),
                             {{QStringLiteral("s"), Md5Hex(kEski)}});
            } else {
                fx.asRep(fx.rep, 1);
                fx.setRepPassword(fx.rep.code, kEski);
            }
            const QStringList dealerBefore = fx.dealerDigests(QStringLiteral("1203"));
            const QString repBefore = fx.repDigest(fx.rep.code);

            // Built after the snapshots, so anything the dialog writes shows up as a difference.
            TfrmUserPasswordChange dialog(*fx.data);
            dialog.show();
            fill(dialog, c.eski, c.yeni, c.tekrar);
            // Called directly so its return value can be checked; false means the input was
            // refused.
            EXPECT_FALSE(dialog.btnOkClick());

            ASSERT_EQ(fx.messages.shown.size(), 1);
            EXPECT_EQ(fx.messages.shown[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(fx.messages.shown[0].kind, Dikkat);
            QLineEdit *const boxes[] = {dialog.edtOldPassword, dialog.edtNewPassword, dialog.edtConfirmPassword};
            EXPECT_EQ(dialog.focusWidget(), boxes[c.focus]);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(fx.dealerDigests(QStringLiteral("1203")), dealerBefore);
            EXPECT_EQ(fx.repDigest(fx.rep.code), repBefore);
        }
    }
}

// Both the login customer and digerCari get known passwords, and the typed old password is the one
// for the login row and terminal, e.g. "1203-12". Only column terminal - 1 of 1203 may change, and
// digerCari stays untouched even when it is current. So the row follows KullaniciKodu, not
// CariKodu. Success shows one Olumlu message and closes the dialog as Accepted.
TEST(TfrmUserPasswordChange, DealerChangesOnlyThePasswordOfHisLoginRowAndTerminal)
{
    struct Case {
        const char *name;
        int terminal;
        bool switchedCustomer; // the dealer has made another account of his firm current
    } cases[] = {
        {"terminal 3, own account current", 3, false},
        {"terminal 12, own account current", 12, false},
        {"terminal 5, switched to another account", 5, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PasswordFixture fx;
        ASSERT_FALSE(fx.digerCari.isEmpty());
        const QString login = QStringLiteral("1203");
        fx.asDealer(login, c.terminal, c.switchedCustomer ? fx.digerCari : login);
        fx.setDealerPasswords(login);
        fx.setDealerPasswords(fx.digerCari);
        const QStringList before = fx.dealerDigests(login);
        const QStringList otherBefore = fx.dealerDigests(fx.digerCari);

        TfrmUserPasswordChange dialog(*fx.data);
        dialog.show();
        fill(dialog, PasswordFixture::dealerPassword(login, c.terminal), kYeni, kYeni);
        ASSERT_TRUE(dialog.btnOkClick());

        QStringList expected = before;
        // For terminal 3 this is index 2, i.e. sifre3, the only column expected to change.
        expected[c.terminal - 1] = Md5Hex(kYeni);
        EXPECT_EQ(fx.dealerDigests(login), expected);
        EXPECT_EQ(fx.dealerDigests(fx.digerCari), otherBefore);
        ASSERT_EQ(fx.messages.shown.size(), 1);
        EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("Şifreniz başarıyla değiştirildi...."));
        EXPECT_EQ(fx.messages.shown[0].kind, Olumlu);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
}

// Kind 1 uses the rep login and kind 2 the support login. The other login's tb_plasiyer digest and
// the dealer's twelve columns must stay unchanged. The dialog is never shown; btnOkClick is called
// directly.
TEST(TfrmUserPasswordChange, RepAndSupportChangeTheirPlasiyerRowByLoginCodeOnAnyTerminal)
{
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        PasswordFixture fx;
        const companydb::DemoLogin who = kind == 1 ? fx.rep : fx.support;
        const companydb::DemoLogin other = kind == 1 ? fx.support : fx.rep;
        fx.asRep(who, kind);
        fx.user.TerninalNo = 7; // terminals play no part in a rep's password
        fx.setRepPassword(who.code, kEski);
        fx.setDealerPasswords(QStringLiteral("1203"));
        const QStringList dealerBefore = fx.dealerDigests(QStringLiteral("1203"));
        const QString otherBefore = fx.repDigest(other.code);

        TfrmUserPasswordChange dialog(*fx.data);
        fill(dialog, kEski, kYeni, kYeni);
        ASSERT_TRUE(dialog.btnOkClick());

        EXPECT_EQ(fx.repDigest(who.code), Md5Hex(kYeni));
        EXPECT_EQ(fx.repDigest(other.code), otherBefore);
        EXPECT_EQ(fx.dealerDigests(QStringLiteral("1203")), dealerBefore);
    }
}

// Every user type changes exactly the row that holds its own password and no other: dealers
// (0) the account they logged in with, the further kinds (3, 4) the customer they work for, both
// on their terminal's column; reps (1) and sales support (2) their tb_plasiyer row.
TEST(TfrmUserPasswordChange, EveryUserTypeChangesItsOwnRow)
{
    struct Case {
        int kind;
        bool dealerRow;
    } cases[] = {{0, true}, {1, false}, {2, false}, {3, true}, {4, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        PasswordFixture fx;
        const QString customer = QStringLiteral("1203");
        const int terminal = 6;
        if (c.kind == 0) {
            fx.asDealer(customer, terminal, customer);
        } else {
            // Kind 2 uses the support login; kinds 1, 3 and 4 use the rep login. CariKodu and
            // TerninalNo are then set, so every kind points at customer 1203 on terminal 6.
            fx.asRep(c.kind == 2 ? fx.support : fx.rep, c.kind);
            fx.user.CariKodu = customer;
            fx.user.TerninalNo = terminal;
        }
        fx.setDealerPasswords(customer);
        fx.setDealerPasswords(fx.digerCari);
        fx.setRepPassword(fx.rep.code, kEski);
        fx.setRepPassword(fx.support.code, kEski);
        const QStringList dealerBefore = fx.dealerDigests(customer);
        const QStringList otherBefore = fx.dealerDigests(fx.digerCari);
        const QString repBefore = fx.repDigest(fx.rep.code);
        const QString supportBefore = fx.repDigest(fx.support.code);

        TfrmUserPasswordChange dialog(*fx.data);
        // Dealer-row kinds must type "1203-6", the stored password of 1203's terminal 6; rep-row
        // kinds type kEski, which both tb_plasiyer rows hold.
        const QString old = c.dealerRow ? PasswordFixture::dealerPassword(customer, terminal) : kEski;
        fill(dialog, old, kYeni, kYeni);
        ASSERT_TRUE(dialog.btnOkClick());
        ASSERT_EQ(fx.messages.shown.size(), 1);
        EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("Şifreniz başarıyla değiştirildi...."));

        QStringList dealerExpected = dealerBefore;
        if (c.dealerRow)
            dealerExpected[terminal - 1] = Md5Hex(kYeni);
        EXPECT_EQ(fx.dealerDigests(customer), dealerExpected);
        EXPECT_EQ(fx.dealerDigests(fx.digerCari), otherBefore);
        // Kinds 3 and 4 log in with the rep's code, yet the rep's tb_plasiyer digest must keep its
        // earlier value.
        EXPECT_EQ(fx.repDigest(fx.rep.code), c.kind == 1 ? Md5Hex(kYeni) : repBefore);
        EXPECT_EQ(fx.repDigest(fx.support.code), c.kind == 2 ? Md5Hex(kYeni) : supportBefore);
    }
}

namespace {

// A connection whose server has gone: every statement fails as a lost link does.
class LostBackend : public db::Backend {
public:
    // isOpen reports true, so the code proceeds to a statement and meets the failure there. close
    // and rollback do nothing, so cleanup paths do not throw a second error.
    bool isOpen() const override { return true; }
    void close() override {}
    db::ResultSet query(const QString &, const db::Params &) override { throw lost(); }
    int exec(const QString &, const db::Params &) override { throw lost(); }
    db::ResultSet callProcedure(const QString &, const db::Params &, std::vector<db::OutParam> &) override
    {
        throw lost();
    }
    void begin() override { throw lost(); }
    void commit() override { throw lost(); }
    void rollback() override {}
    bool inTransaction() const override { return false; }
    QString kind() const override { return QStringLiteral("odbc"); }

private:
    // Each throwing member builds a fresh error carrying SQLSTATE 08S01.
    static db::DbError lost() { return db::DbError(QStringLiteral("Communication link failure"), QStringLiteral("08S01")); }
};

} // namespace

// The dialog's database is LostBackend, and the connector that would reopen it throws 08001, so no
// recovery is possible. Clicking OK must give the lost-link message and close the dialog as
// Rejected, though Zorunlu would otherwise keep it open. GirisYapildi must be cleared and exactly
// one anaPencereKapatilsin emitted by the watchdog made here.
TEST(TfrmUserPasswordChange, LostDatabaseDuringTheForcedChangeEndsTheWorkCleanly)
{
    PasswordFixture fx;
    fx.asRep(fx.rep, 1);
    fx.data->dbSirket = db::Database(std::make_shared<LostBackend>());
    fx.data->connector = [](const db::ConnectionSettings &) -> db::Database {
        throw db::DbError(QStringLiteral("Unable to connect"), QStringLiteral("08001"));
    };
    // The watchdog has to exist before the click; closeRequests is counted through a lambda
    // capturing it by reference.
    TBaglantiBekcisi bekci(*fx.data);
    int closeRequests = 0;
    QObject::connect(&bekci, &TBaglantiBekcisi::anaPencereKapatilsin, [&] { ++closeRequests; });
    // Set beforehand, so the later EXPECT_FALSE shows that the dialog's error path cleared it.
    ProgramDurumu::GirisYapildi = true;

    TfrmUserPasswordChange dialog(*fx.data);
    dialog.Zorunlu = true;
    dialog.show();
    fill(dialog, kEski, kYeni, kYeni);
    // A real mouse click rather than btnOkClick, so the error is handled inside the dialog's event
    // path instead of reaching the test.
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);

    ASSERT_EQ(fx.messages.shown.size(), 1);
    EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(ProgramDurumu::GirisYapildi);
    EXPECT_EQ(closeRequests, 1);
}

// The values 0, 13 and -1 are outside the twelve columns. The typed old password matches terminal
// 1's stored "1203-1", so only the terminal number can cause the refusal. The message carries that
// number through %1.
TEST(TfrmUserPasswordChange, TerminalOutsideOneToTwelveIsRefusedWithAClearMessage)
{
    for (const int terminal : {0, 13, -1}) {
        SCOPED_TRACE(terminal);
        PasswordFixture fx;
        fx.asDealer(QStringLiteral("1203"), terminal, QStringLiteral("1203"));
        fx.setDealerPasswords(QStringLiteral("1203"));
        const QStringList before = fx.dealerDigests(QStringLiteral("1203"));

        TfrmUserPasswordChange dialog(*fx.data);
        fill(dialog, PasswordFixture::dealerPassword(QStringLiteral("1203"), 1), kYeni, kYeni);
        EXPECT_FALSE(dialog.btnOkClick());

        ASSERT_EQ(fx.messages.shown.size(), 1);
        EXPECT_EQ(fx.messages.shown[0].text,
                  QStringLiteral("Terminal numaranız (%1) geçersiz. Şifre yalnızca 1 ile 12 arasındaki terminaller "
                                 "için değiştirilebilir...").arg(terminal));
        EXPECT_EQ(fx.messages.shown[0].kind, Dikkat);
        EXPECT_EQ(fx.dealerDigests(QStringLiteral("1203")), before);
    }
}

// Login code YOK-9999 has no tb_carisabit row. Called directly, btnOkClick lets the DbError escape
// and shows nothing. Through a mouse click, the same error becomes one Dikkat message with the
// "Hata : " prefix and the code.
TEST(TfrmUserPasswordChange, MissingPasswordRowReachesTheCallerAsADatabaseError)
{
    PasswordFixture fx;
    fx.asDealer(QStringLiteral("YOK-9999"), 2, QStringLiteral("1203"));
    TfrmUserPasswordChange dialog(*fx.data);
    fill(dialog, kEski, kYeni, kYeni);
    EXPECT_THROW(dialog.btnOkClick(), db::DbError);
    EXPECT_TRUE(fx.messages.shown.isEmpty());

    // Pressed on screen, the error must not cross the event loop: it is reported, the dialog stays.
    dialog.show();
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    ASSERT_EQ(fx.messages.shown.size(), 1);
    EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("Hata : Şifre kaydı bulunamadı: YOK-9999"));
    EXPECT_EQ(fx.messages.shown[0].kind, Dikkat);
    EXPECT_TRUE(dialog.isVisible());
}

// With Zorunlu set, the close button, Cancel and Escape each show the same Dikkat message once and
// leave the dialog open. After the messages are cleared, a valid change closes it as Accepted,
// resets Zorunlu to false and stores the new digest.
TEST(TfrmUserPasswordChange, ForcedDialogStaysOpenUntilThePasswordIsChanged)
{
    PasswordFixture fx;
    fx.asRep(fx.rep, 1);
    fx.setRepPassword(fx.rep.code, kEski);
    TfrmUserPasswordChange dialog(*fx.data);
    dialog.Zorunlu = true;
    dialog.show();

    const QString mesaj = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");
    EXPECT_FALSE(dialog.close()); // the window's close button: the close event is ignored
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(fx.messages.shown.size(), 3);
    for (const auto &shown : fx.messages.shown) {
        EXPECT_EQ(shown.text, mesaj);
        EXPECT_EQ(shown.kind, Dikkat);
    }

    fx.messages.clear();
    fill(dialog, kEski, kYeni, kYeni);
    ASSERT_TRUE(dialog.btnOkClick());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Zorunlu);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(fx.repDigest(fx.rep.code), Md5Hex(kYeni));
    ASSERT_EQ(fx.messages.shown.size(), 1);
    EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("Şifreniz başarıyla değiştirildi...."));
}

// Without Zorunlu, Cancel closes as Rejected, shows nothing and writes nothing, though all three
// boxes hold a valid change.
TEST(TfrmUserPasswordChange, VoluntaryDialogCancelsWithoutAWord)
{
    PasswordFixture fx;
    fx.asRep(fx.rep, 1);
    const QString before = fx.repDigest(fx.rep.code);
    TfrmUserPasswordChange dialog(*fx.data);
    dialog.show();
    fill(dialog, kEski, kYeni, kYeni);
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(fx.messages.shown.isEmpty());
    EXPECT_EQ(fx.repDigest(fx.rep.code), before);
}

// The window must be active before focus and key events land. Focus starts in the old-password
// box, and both new-password boxes mask their input. Return and Enter each step to the next box,
// and Return in the confirm box only moves focus to btnOk.
TEST(TfrmUserPasswordChange, EnterMovesToTheNextFieldAndNeverPressesTamam)
{
    PasswordFixture fx;
    fx.asRep(fx.rep, 1);
    TfrmUserPasswordChange dialog(*fx.data);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), dialog.edtOldPassword);
    EXPECT_EQ(dialog.edtNewPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.edtConfirmPassword->echoMode(), QLineEdit::Password);

    const std::pair<Qt::Key, QWidget *> steps[] = {
        {Qt::Key_Return, dialog.edtNewPassword},
        {Qt::Key_Enter, dialog.edtConfirmPassword},
        {Qt::Key_Return, dialog.btnOk},
    };
    for (const auto &[key, next] : steps) {
        // Each key goes to whichever widget has focus now, so every step depends on the focus move
        // of the step before.
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    EXPECT_TRUE(fx.messages.shown.isEmpty()); // "Tamam" with empty boxes would have complained
    EXPECT_TRUE(dialog.isVisible());
}
