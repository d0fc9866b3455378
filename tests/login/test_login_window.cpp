/*
 * Drives the TfrmGirisEkrani login window and RememberedPassword over a LoginFixture, with the
 * network, program start and credential store hooks replaced so nothing leaves the test.
 * LoginAnswerBackend lets a test choose the login procedure's result row, answerWith installs it
 * as the connector, and LoginWindow wraps the dialog and records the programs it would start. The
 * tests check which message each result shows and whether the window closes, what the Giris
 * section of the settings file holds after each kind of close, and how the boxes are filled from
 * it. They also cover focus order, close requests made during a login, the help program lookup and
 * the downloaded login picture. ClearedProgramState resets the static ProgramDurumu flags around
 * each case because those flags outlive any window.
 */
#include "LoginFixture.h"

#include "core/ProgramDurumu.h"
#include "core/ProtectedValues.h"
#include "core/Utilities.h"
#include "db/Backend.h"
#include "db/DbError.h"
#include "login/RememberedPassword.h"
#include "login/frmGirisEkrani.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// The installation code every default fixture is built for.
const QString kDealerCode = QStringLiteral("1203");
// The exact texts the window must show, one per result code, matching those GirisSonucuYorumla
// returns.
const QString kMsgDatabase = QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...");
const QString kMsgDefinitions = QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın");
const QString kMsgHost = QStringLiteral(
    "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz..");
const QString kMsgCode = QStringLiteral("Bu kullanıcı kodu ile giriş yapamazsınız...");
const QString kMsgPassword = QStringLiteral("Şifreniz yanlış tekrar deneyiniz...");
const QString kMsgTerminal = QStringLiteral("Terminal Ayarları bulunamadı...");
// Fallback passed to IniOku, so a missing key can be told apart from one written empty.
const QString kNoKey = QStringLiteral("<yok>");

// The program-wide flags are static: every test starts and ends with them cleared.
struct ClearedProgramState {
    ClearedProgramState() { clear(); }
    ~ClearedProgramState() { clear(); }
    static void clear()
    {
        ProgramDurumu::GirisYapildi = false;
        ProgramDurumu::SifreDegistir = false;
    }
};

// Reads a key of the Giris section of the fixture's settings file, or kNoKey if it is absent.
QString girisValue(const LoginFixture &fx, const QString &key)
{
    return IniOku(fx.properties->AyarlarDosyasi(), QStringLiteral("Giris"), key, kNoKey);
}

void setGirisValue(const LoginFixture &fx, const QString &key, const QString &value)
{
    // An ASSERT in a void helper only returns from the helper: a failed write marks the test
    // failed, but the calling test goes on.
    ASSERT_TRUE(IniYaz(fx.properties->AyarlarDosyasi(), QStringLiteral("Giris"), key, value));
}

// Answers the login procedure with one chosen row, or with no row, so the window meets result
// codes the embedded database never gives. Every other statement finds nothing.
class LoginAnswerBackend : public db::Backend {
public:
    // An empty optional yields the columns with no row. A value yields one row whose SONUC is that
    // value, with every other column a null QVariant.
    explicit LoginAnswerBackend(std::optional<int> sonuc) : m_sonuc(sonuc) {}

    bool isOpen() const override { return m_open; }
    void close() override { m_open = false; }
    db::ResultSet query(const QString &text, const db::Params &) override
    {
        db::ResultSet rs;
        // Only statements naming ap_LoginKontrolNew, in any letter case, get the answer; all
        // others get an empty result without columns.
        if (!text.contains(QLatin1String("ap_LoginKontrolNew"), Qt::CaseInsensitive))
            return rs;
        const QStringList columns = {
            QStringLiteral("SONUC"), QStringLiteral("CARIDURUM"), QStringLiteral("PLSKODU"),
            QStringLiteral("IS_KARGOLIMIT"), QStringLiteral("BYEDEK"), QStringLiteral("FYEDEK"),
            QStringLiteral("SYEDEK"), QStringLiteral("IADEYETKI"), QStringLiteral("NETSISADI"),
            QStringLiteral("NETSISFIFRE"), QStringLiteral("KULLANICITIPI"), QStringLiteral("PLSKISIT"),
            QStringLiteral("ISK_ISACTIVE"), QStringLiteral("ISKKISIT_ISACTIVE"), QStringLiteral("SIPARIS_MESSAGE"),
            QStringLiteral("POS_MESSAGE"), QStringLiteral("ISOZELFIYAT")};
        rs.setColumns(columns);
        if (m_sonuc) {
            QVariantList row(columns.size());
            row[0] = *m_sonuc;
            rs.appendRow(row);
        }
        return rs;
    }
    int exec(const QString &, const db::Params &) override { return 0; }
    db::ResultSet callProcedure(const QString &, const db::Params &, std::vector<db::OutParam> &) override
    {
        return {};
    }
    void begin() override {}
    void commit() override {}
    void rollback() override {}
    bool inTransaction() const override { return false; }
    QString kind() const override { return QStringLiteral("embedded"); }

private:
    std::optional<int> m_sonuc;
    // Starts open, so the login sees a live connection until close is called.
    bool m_open = true;
};

void answerWith(LoginFixture &fx, std::optional<int> sonuc)
{
    // sonuc is captured by value, so every connection the login opens gets a new backend with the
    // same answer.
    fx.data->connector = [sonuc](const db::ConnectionSettings &) {
        return db::Database(std::make_shared<LoginAnswerBackend>(sonuc));
    };
}

// Credential store held in a map. refuseWrites makes write report failure without storing
// anything, so the fallback to the settings file can be tested; erase succeeds even for an account
// that is not there.
class MemoryStore : public CredentialStore {
public:
    std::map<QString, QString> entries;
    bool refuseWrites = false;

    std::optional<QString> read(const QString &account) override
    {
        const auto it = entries.find(account);
        return it == entries.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    bool write(const QString &account, const QString &secret) override
    {
        if (refuseWrites)
            return false;
        entries[account] = secret;
        return true;
    }
    bool erase(const QString &account) override
    {
        entries.erase(account);
        return true;
    }
};

// The window with every seam pointed away from the machine: no credential store, no network, no
// program started. Shown (offscreen) as the main window would show it.
struct LoginWindow {
    explicit LoginWindow(LoginFixture &fx, bool show = true) : window(*fx.data)
    {
        // No credential store, so remembered passwords go to the settings file. URL checks and
        // downloads fail, so no picture is fetched.
        window.sifreKasasi = nullptr;
        window.urlKontrol = [](const QString &) { return false; };
        window.dosyaIndir = [](const QString &, const QString &) { return false; };
        // Records the program path instead of starting it and answers with startSucceeds; the hook
        // refers to this wrapper, so the window must not outlive it.
        window.programBaslat = [this](const QString &program, const QString &) {
            started << program;
            return startSucceeds;
        };
        // show false lets a test set hooks that showing uses, such as the store or the picture
        // download, before the window reads them.
        if (show)
            window.show();
    }

    // Types both boxes and clicks Giriş; the login has finished when click returns, so callers
    // check the outcome right away.
    void pressGiris(const QString &kod, const QString &sifre)
    {
        window.edtKullaniciKodu->setText(kod);
        window.edtKullaniciSifre->setText(sifre);
        window.btnEvet->click();
    }

    TfrmGirisEkrani window;
    QStringList started;
    bool startSucceeds = true;
};

} // namespace

TEST(TfrmGirisEkrani, EachResultCodeGivesItsMessageAndStaysOrCloses)
{
    // Picks the connector: a chosen answer row, an answer without rows, or a DbError as if the
    // server could not be reached.
    enum class Answer { Row, Unreachable, NoRow };
    struct Case {
        const char *name;
        Answer answer;
        int sonuc;
        QString typedCode;
        QString message; // empty: none
        bool closes;
    };
    // Only the unreachable database and the wrong password keep the window; every other case,
    // including codes without a message, closes it with Accepted.
    const Case cases[] = {
        {"0 accepted", Answer::Row, 0, kDealerCode, {}, true},
        {"1 database unreachable", Answer::Unreachable, 0, kDealerCode, kMsgDatabase, false},
        {"2 faulty definitions", Answer::Row, 2, kDealerCode, kMsgDefinitions, true},
        {"3 service host unreachable", Answer::Row, 3, kDealerCode, kMsgHost, true},
        {"6 another installation's code", Answer::Row, 0, QStringLiteral("7777"), kMsgCode, true},
        {"7 wrong password", Answer::Row, 7, kDealerCode, kMsgPassword, false},
        {"8 no answer row", Answer::NoRow, 0, kDealerCode, kMsgTerminal, true},
        {"5 a code of the database's own", Answer::Row, 5, kDealerCode, {}, true},
        {"-1 a code of the database's own", Answer::Row, -1, kDealerCode, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClearedProgramState state;
        LoginFixture fx;
        switch (c.answer) {
        case Answer::Row:
            answerWith(fx, c.sonuc);
            break;
        case Answer::NoRow:
            answerWith(fx, std::nullopt);
            break;
        case Answer::Unreachable:
            // Throws at connection time, so no answer is ever read.
            fx.data->connector = [](const db::ConnectionSettings &) -> db::Database {
                throw db::DbError(QStringLiteral("[FreeTDS]Unable to connect"), QStringLiteral("08001"));
            };
            break;
        }
        LoginWindow w(fx);
        w.pressGiris(c.typedCode, QStringLiteral("sifre"));

        // A closed window is no longer visible, and only then is result() checked.
        EXPECT_EQ(w.window.isVisible(), !c.closes);
        if (c.closes) {
            EXPECT_EQ(w.window.result(), QDialog::Accepted);
        }
        // The login counts as done only when the row says 0 and the typed code is the
        // installation's own.
        const bool accepted = c.answer == Answer::Row && c.sonuc == 0 && c.typedCode == kDealerCode;
        EXPECT_EQ(ProgramDurumu::GirisYapildi, accepted);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(fx.messages.shown.isEmpty());
        } else if (c.answer == Answer::Unreachable) {
            // The installation's own (embedded) database: first why it could not be opened.
            ASSERT_EQ(fx.messages.shown.size(), 2);
            EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("[FreeTDS]Unable to connect"));
            EXPECT_EQ(fx.messages.shown[1].text, c.message);
            EXPECT_EQ(fx.messages.shown[1].kind, Dikkat);
        } else {
            ASSERT_EQ(fx.messages.shown.size(), 1);
            EXPECT_EQ(fx.messages.shown[0].text, c.message);
            EXPECT_EQ(fx.messages.shown[0].kind, Dikkat);
        }
        // Only an accepted login remembers the code.
        EXPECT_EQ(girisValue(fx, QStringLiteral("bayi_kodu")), accepted ? kDealerCode : kNoKey);
    }
}

TEST(TfrmGirisEkrani, AcceptedDealerLoginRemembersCodeAndTerminalAndLoadsTheCustomer)
{
    ClearedProgramState state;
    LoginFixture fx;
    const auto dealer = fx.loginByCode(kDealerCode);
    LoginWindow w(fx);
    // The label shows the fixture's terminal before any login.
    EXPECT_EQ(w.window.lblTerminal->text(), QStringLiteral("Terminal : 2"));
    w.pressGiris(kDealerCode, dealer.password);

    EXPECT_FALSE(w.window.isVisible());
    EXPECT_EQ(w.window.result(), QDialog::Accepted);
    EXPECT_TRUE(ProgramDurumu::GirisYapildi);
    EXPECT_FALSE(ProgramDurumu::SifreDegistir);
    EXPECT_TRUE(fx.messages.shown.isEmpty());
    // After acceptance the customer record is loaded for the dealer code, and both code and
    // terminal are written to the Giris section.
    EXPECT_EQ(fx.user.CariKodu, kDealerCode);
    EXPECT_FALSE(fx.user.Cariisim.isEmpty());
    EXPECT_EQ(girisValue(fx, QStringLiteral("bayi_kodu")), kDealerCode);
    EXPECT_EQ(girisValue(fx, QStringLiteral("Terminal")), QStringLiteral("2"));
}

TEST(TfrmGirisEkrani, SalesRepLoginWritesTerminalOneAndLoadsNoCustomer)
{
    ClearedProgramState state;
    LoginFixture probe;
    const auto rep = probe.login(QStringLiteral("plasiyer"));
    ASSERT_FALSE(rep.code.isEmpty());
    // The rep fixture sits on terminal 5, which the label shows, yet the file receives terminal 1
    // because an accepted rep ends with TerninalNo 1; no customer record is loaded.
    LoginFixture fx(rep.code, 5, GirisPlasiyer);
    LoginWindow w(fx);
    EXPECT_EQ(w.window.lblTerminal->text(), QStringLiteral("Terminal : 5"));
    w.pressGiris(rep.code, rep.password);

    EXPECT_FALSE(w.window.isVisible());
    EXPECT_TRUE(ProgramDurumu::GirisYapildi);
    EXPECT_TRUE(fx.user.CariKodu.isEmpty());
    EXPECT_EQ(girisValue(fx, QStringLiteral("bayi_kodu")), rep.code);
    EXPECT_EQ(girisValue(fx, QStringLiteral("Terminal")), QStringLiteral("1"));
}

TEST(TfrmGirisEkrani, WrongPasswordKeepsTheWindowForAnotherTry)
{
    ClearedProgramState state;
    LoginFixture fx;
    const auto dealer = fx.loginByCode(kDealerCode);
    // PassChk starts at 0 with the remember box ticked, so a write on close would be visible as
    // -1.
    setGirisValue(fx, QStringLiteral("PassChk"), QStringLiteral("0"));
    LoginWindow w(fx);
    w.window.chkSifre->setChecked(true);
    w.pressGiris(kDealerCode, QStringLiteral("yanlis"));
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_FALSE(ProgramDurumu::GirisYapildi);
    ASSERT_EQ(fx.messages.shown.size(), 1);
    EXPECT_EQ(fx.messages.shown[0].text, kMsgPassword);
    // A refused close is no close: nothing is remembered yet.
    EXPECT_EQ(girisValue(fx, QStringLiteral("PassChk")), QStringLiteral("0"));

    // The second, correct attempt closes the window, and only this close writes the ticked box as
    // -1.
    w.pressGiris(kDealerCode, dealer.password);
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_TRUE(ProgramDurumu::GirisYapildi);
    EXPECT_EQ(girisValue(fx, QStringLiteral("PassChk")), QStringLiteral("-1"));
}

TEST(TfrmGirisEkrani, InitialPasswordAsksForAChangeOnlyForTheExactText)
{
    struct Case {
        QString typed;
        bool change;
    };
    // SifreDegistir is set only when the typed text equals companydb::kIlkSifre exactly; letter
    // case, a leading or trailing space and an extra character each count as different text.
    const Case cases[] = {
        {companydb::kIlkSifre, true},
        {companydb::kIlkSifre.toUpper(), false},
        {companydb::kIlkSifre + QStringLiteral(" "), false},
        {QStringLiteral(" ") + companydb::kIlkSifre, false},
        {companydb::kIlkSifre + QStringLiteral("1"), false},
        {QStringLiteral("demo1203"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ClearedProgramState state;
        LoginFixture fx;
        answerWith(fx, 0); // the database accepts whatever is typed
        LoginWindow w(fx);
        w.pressGiris(kDealerCode, c.typed);
        EXPECT_TRUE(ProgramDurumu::GirisYapildi);
        EXPECT_EQ(ProgramDurumu::SifreDegistir, c.change);
    }
}

TEST(TfrmGirisEkrani, InstallationStillOnTheInitialPasswordAsksForAChange)
{
    ClearedProgramState state;
    LoginFixture probe;
    companydb::DemoLogin initial;
    // Looks for the demo login still on kIlkSifre; if several match, the last one is used.
    for (const auto &l : probe.companyDb.logins())
        if (l.password == companydb::kIlkSifre)
            initial = l;
    ASSERT_FALSE(initial.code.isEmpty()) << "the demo data keeps one login on the initial password";
    // Any kind other than "bayi" is treated as a rep, which needs a rep installation fixture.
    const bool rep = initial.kind != QStringLiteral("bayi");
    LoginFixture fx(initial.code, initial.terminal, rep ? GirisPlasiyer : GirisCari);
    LoginWindow w(fx);
    w.pressGiris(initial.code, initial.password);
    EXPECT_TRUE(ProgramDurumu::GirisYapildi);
    EXPECT_TRUE(ProgramDurumu::SifreDegistir);
}

TEST(TfrmGirisEkrani, RememberedValuesAreWrittenOnEveryClose)
{
    enum class Close { Accepted, RefusedAndClosed, RefusedAndKept, Vazgec, CloseBox, Escape };
    struct Case {
        const char *name;
        Close how;
        bool remember;
        bool local;
        // Every case that closes writes all three keys; only the wrong-password case keeps the
        // window open.
        bool written; // false: the window stayed, the older values remain
    };
    const Case cases[] = {
        {"accepted login, both ticked", Close::Accepted, true, true, true},
        {"refused login that closes, remember only", Close::RefusedAndClosed, true, false, true},
        {"wrong password keeps the window", Close::RefusedAndKept, true, true, false},
        {"Vazgeç, local only", Close::Vazgec, false, true, true},
        {"close box, nothing ticked: the old password goes", Close::CloseBox, false, false, true},
        {"Escape, remember", Close::Escape, true, false, true},
    };
    // The old password is stored in its encoded file form, as the window writes it.
    const QString oldPass = Kodla(QStringLiteral("eski şifre"));
    const QString typed = QStringLiteral("Yeni Şifre 1");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClearedProgramState state;
        LoginFixture fx;
        // Code 2 for the refusal that closes, 7 for the one that keeps the window, and 0 for the
        // rest, including the closes that make no login attempt.
        answerWith(fx, c.how == Close::RefusedAndClosed ? 2 : c.how == Close::RefusedAndKept ? 7 : 0);
        // Preset as an older file would hold them: local written as True, remember on, and an
        // encoded old password.
        setGirisValue(fx, QStringLiteral("local"), QStringLiteral("True"));
        setGirisValue(fx, QStringLiteral("PassChk"), QStringLiteral("-1"));
        setGirisValue(fx, QStringLiteral("Pass"), oldPass);
        LoginWindow w(fx);
        w.window.chkSifre->setChecked(c.remember);
        w.window.chkLocal->setChecked(c.local);
        w.window.edtKullaniciKodu->setText(kDealerCode);
        w.window.edtKullaniciSifre->setText(typed);
        switch (c.how) {
        case Close::Accepted:
        case Close::RefusedAndClosed:
        case Close::RefusedAndKept:
            w.window.btnEvet->click();
            break;
        case Close::Vazgec:
            w.window.btnHayir->click();
            break;
        case Close::CloseBox:
            // close() goes through the same close handling as the window's close box.
            w.window.close();
            break;
        case Close::Escape:
            // Escape rejects the dialog, as for any QDialog.
            QTest::keyClick(&w.window, Qt::Key_Escape);
            break;
        }
        EXPECT_EQ(w.window.isVisible(), !c.written);
        if (!c.written) {
            EXPECT_EQ(girisValue(fx, QStringLiteral("local")), QStringLiteral("True"));
            EXPECT_EQ(girisValue(fx, QStringLiteral("PassChk")), QStringLiteral("-1"));
            EXPECT_EQ(girisValue(fx, QStringLiteral("Pass")), oldPass);
            continue;
        }
        // -1 and 0 are the file's true and false. Pass holds Kodla of the typed text or is written
        // empty, which drops the old password, and LocalConnection follows the local box.
        EXPECT_EQ(girisValue(fx, QStringLiteral("local")), c.local ? QStringLiteral("-1") : QStringLiteral("0"));
        EXPECT_EQ(girisValue(fx, QStringLiteral("PassChk")), c.remember ? QStringLiteral("-1") : QStringLiteral("0"));
        EXPECT_EQ(girisValue(fx, QStringLiteral("Pass")), c.remember ? Kodla(typed) : QString());
        EXPECT_EQ(fx.properties->LocalConnection(), c.local);
    }
}

TEST(TfrmGirisEkrani, ShowingFillsTheBoxesFromTheSettingsFile)
{
    struct Case {
        const char *name;
        std::map<QString, QString> giris;
        QString code;
        bool local;
        bool remember;
        QString password;
    };
    // The stored form of a password containing a non-ASCII letter, to show decoding returns it
    // unchanged.
    const QString stored = Kodla(QStringLiteral("gizli Ş"));
    // Each case writes only its listed Giris keys before the window is shown.
    const Case cases[] = {
        {"everything remembered",
         {{QStringLiteral("bayi_kodu"), kDealerCode}, {QStringLiteral("local"), QStringLiteral("-1")},
          {QStringLiteral("PassChk"), QStringLiteral("-1")}, {QStringLiteral("Pass"), stored}},
         kDealerCode, true, true, QStringLiteral("gizli Ş")},
        {"a first start", {}, QString(), false, false, QString()},
        {"remember ticked without a stored password",
         {{QStringLiteral("PassChk"), QStringLiteral("-1")}}, QString(), false, true, KodCoz(QStringLiteral("80"))},
        {"a stored password without the tick stays unused",
         {{QStringLiteral("PassChk"), QStringLiteral("0")}, {QStringLiteral("Pass"), stored}}, QString(), false, false,
         QString()},
        {"older files say True and False",
         {{QStringLiteral("local"), QStringLiteral("True")}, {QStringLiteral("PassChk"), QStringLiteral("False")}},
         QString(), true, false, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoginFixture fx;
        for (const auto &[key, value] : c.giris)
            setGirisValue(fx, key, value);
        LoginWindow w(fx);
        EXPECT_EQ(w.window.edtKullaniciKodu->text(), c.code);
        EXPECT_EQ(w.window.chkLocal->isChecked(), c.local);
        EXPECT_EQ(w.window.chkSifre->isChecked(), c.remember);
        EXPECT_EQ(w.window.edtKullaniciSifre->text(), c.password);
    }
}

TEST(TfrmGirisEkrani, CredentialStoreKeepsThePasswordOutOfTheSettingsFile)
{
    ClearedProgramState state;
    LoginFixture fx;
    auto store = std::make_shared<MemoryStore>();
    // The account name is derived from the settings file path, so the test can look up the entry
    // the window will use.
    const QString account = RememberedPassword(fx.properties->AyarlarDosyasi(), store).account();
    {
        LoginWindow w(fx);
        w.window.sifreKasasi = store;
        w.window.chkSifre->setChecked(true);
        w.window.edtKullaniciSifre->setText(QStringLiteral("S3cret!"));
        w.window.btnHayir->click();
    }
    // With a working store the password goes only into the store: Pass is written empty, while
    // PassChk still records the tick.
    EXPECT_EQ(store->entries[account], QStringLiteral("S3cret!"));
    EXPECT_EQ(girisValue(fx, QStringLiteral("Pass")), QString());
    EXPECT_EQ(girisValue(fx, QStringLiteral("PassChk")), QStringLiteral("-1"));
    {
        // Built hidden so the store can be set before showing, which is when the password box is
        // filled.
        LoginWindow w(fx, false);
        w.window.sifreKasasi = store;
        w.window.show();
        EXPECT_EQ(w.window.edtKullaniciSifre->text(), QStringLiteral("S3cret!"));
        w.window.chkSifre->setChecked(false);
        w.window.btnHayir->click();
    }
    // Unticking and closing erases the store's entry and writes PassChk 0.
    EXPECT_TRUE(store->entries.empty());
    EXPECT_EQ(girisValue(fx, QStringLiteral("PassChk")), QStringLiteral("0"));
}

TEST(RememberedPassword, WritesWhereTheStoreAllows)
{
    enum class Store { None, Working, Refusing };
    struct Case {
        const char *name;
        Store store;
        bool remember;
        QString filePass;              // Giris/Pass afterwards
        std::optional<QString> kept;   // the store's entry afterwards
    };
    const QString pw = QStringLiteral("Şifre-9");
    // Every case starts with an older password both in the file and in the store. A refusing store
    // falls back to the file form, and forgetting removes both copies.
    const Case cases[] = {
        {"no store: the file form", Store::None, true, Kodla(pw), std::nullopt},
        {"store: nothing reversible in the file", Store::Working, true, QString(), pw},
        {"store refuses: the file form instead", Store::Refusing, true, Kodla(pw), std::nullopt},
        {"forget with a store: both copies go", Store::Working, false, QString(), std::nullopt},
        {"forget without a store", Store::None, false, QString(), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Ayarlar.ini"));
        ASSERT_TRUE(IniYaz(ini, QStringLiteral("Giris"), QStringLiteral("Pass"), Kodla(QStringLiteral("older"))));
        auto memory = std::make_shared<MemoryStore>();
        memory->refuseWrites = c.store == Store::Refusing;
        // In the "no store" cases memory is passed as nullptr, so it is only inspected, never
        // written.
        const RememberedPassword remembered(ini, c.store == Store::None ? nullptr : memory);
        memory->entries[remembered.account()] = QStringLiteral("older");

        remembered.write(c.remember, pw);
        EXPECT_EQ(IniOku(ini, QStringLiteral("Giris"), QStringLiteral("Pass"), kNoKey), c.filePass);
        if (c.store != Store::None) {
            EXPECT_EQ(memory->read(remembered.account()), c.kept);
        }
        // After forgetting, read gives KodCoz of an empty string; the test compares with that call
        // instead of an assumed value.
        EXPECT_EQ(remembered.read(), c.remember ? pw : KodCoz(QString()));
    }
}

TEST(RememberedPassword, ReadsTheStoreFirstAndTheFileAfterIt)
{
    struct Case {
        const char *name;
        bool withStore;
        std::optional<QString> storeEntry;
        std::optional<QString> filePass;
        QString expected;
    };
    // Lookup order: the store's entry first, then Pass in the file, then the old default when
    // neither holds anything.
    const Case cases[] = {
        {"the store's entry wins", true, QStringLiteral("kasa"), Kodla(QStringLiteral("dosya")), QStringLiteral("kasa")},
        {"a password kept before the store was there", true, std::nullopt, Kodla(QStringLiteral("dosya")),
         QStringLiteral("dosya")},
        {"no store", false, std::nullopt, Kodla(QStringLiteral("dosya")), QStringLiteral("dosya")},
        {"nothing anywhere reads as the old default", true, std::nullopt, std::nullopt, KodCoz(QStringLiteral("80"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("Ayarlar.ini"));
        if (c.filePass) {
            ASSERT_TRUE(IniYaz(ini, QStringLiteral("Giris"), QStringLiteral("Pass"), *c.filePass));
        }
        auto memory = std::make_shared<MemoryStore>();
        const RememberedPassword remembered(ini, c.withStore ? memory : nullptr);
        if (c.storeEntry)
            memory->entries[remembered.account()] = *c.storeEntry;
        EXPECT_EQ(remembered.read(), c.expected);
    }
}

TEST(RememberedPassword, TwoInstallationsKeepSeparateEntries)
{
    // Two settings files sharing one store get different account names, so neither write
    // overwrites the other.
    QTemporaryDir a, b;
    auto memory = std::make_shared<MemoryStore>();
    const RememberedPassword first(a.filePath(QStringLiteral("Ayarlar.ini")), memory);
    const RememberedPassword second(b.filePath(QStringLiteral("Ayarlar.ini")), memory);
    first.write(true, QStringLiteral("bir"));
    second.write(true, QStringLiteral("iki"));
    EXPECT_EQ(first.read(), QStringLiteral("bir"));
    EXPECT_EQ(second.read(), QStringLiteral("iki"));
}

#ifndef Q_OS_WIN
// Without a store the file holds a reversible form of the password: only its owner may read it,
// also after the login window rewrites other keys of the file.
TEST(RememberedPassword, FileFormIsReadableByItsOwnerOnly)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Ayarlar.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Giris]\nbayi_kodu=1203\n");
    }
    // Starts readable by group and others, to show that remembering takes those rights away.
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    const RememberedPassword remembered(ini, nullptr);
    remembered.write(true, QStringLiteral("gizli"));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFile::permissions(ini) & others, QFile::Permissions());
    EXPECT_EQ(QFile::permissions(ini) & ownerOnly, ownerOnly);

    // Rewriting another key of the file must keep it private and leave the password readable.
    ASSERT_TRUE(IniYaz(ini, QStringLiteral("Giris"), QStringLiteral("bayi_kodu"), QStringLiteral("1204")));
    EXPECT_EQ(QFile::permissions(ini) & others, QFile::Permissions());
    EXPECT_EQ(remembered.read(), QStringLiteral("gizli"));

    // A file created by the first remembering is born private as well.
    QTemporaryDir fresh;
    const QString newIni = fresh.filePath(QStringLiteral("Ayarlar.ini"));
    // The temporary RememberedPassword creates the file with its first write.
    RememberedPassword(newIni, nullptr).write(true, QStringLiteral("gizli"));
    EXPECT_EQ(QFile::permissions(newIni) & others, QFile::Permissions());
}
#endif

TEST(CredentialStore, NoSessionBusMeansNoStore)
{
    // Both variables are saved first, so they can be put back whatever the result.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir emptyRuntime;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // With no session bus address and an empty runtime folder, no system store can be reached and
    // system() must return null.
    qputenv("XDG_RUNTIME_DIR", emptyRuntime.path().toUtf8());
    EXPECT_EQ(CredentialStore::system(), nullptr);
    // A variable that was unset before is unset again rather than set empty; EXPECT does not
    // return, so this restoring always runs.
    if (!bus.isNull())
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    if (runtime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtime);
}

TEST(TfrmGirisEkrani, LocalBoxIsOfferedToSalesRepsButRestoredAndAppliedForBoth)
{
    for (const int kind : {int(GirisCari), int(GirisPlasiyer)}) {
        SCOPED_TRACE(kind);
        // Both installation kinds start with local saved as -1.
        LoginFixture fx(kDealerCode, 2, kind);
        setGirisValue(fx, QStringLiteral("local"), QStringLiteral("-1"));
        LoginWindow w(fx);
        // The local box is visible only to reps, but its saved value ticks it and Vazgeç applies
        // it to LocalConnection for both kinds.
        EXPECT_EQ(w.window.chkLocal->isVisible(), kind == GirisPlasiyer);
        EXPECT_TRUE(w.window.chkLocal->isChecked());
        w.window.btnHayir->click();
        EXPECT_TRUE(fx.properties->LocalConnection());
    }
}

TEST(TfrmGirisEkrani, EnterMovesTheFocusAlongTheChain)
{
    // A rep fixture, so the local box is visible and can take focus in the last step.
    LoginFixture fx(kDealerCode, 2, GirisPlasiyer);
    bool attempted = false;
    // Any login attempt is recorded and stopped at once, so the Enter presses can be shown not to
    // log in.
    fx.data->connector = [&](const db::ConnectionSettings &) -> db::Database {
        attempted = true;
        throw db::DbError(QStringLiteral("stop"));
    };
    LoginWindow w(fx);
    w.window.activateWindow();
    // Key focus needs an active window; the wait lasts until the window system reports it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    TfrmGirisEkrani &g = w.window;
    EXPECT_TRUE(g.edtKullaniciSifre->hasFocus()) << "the caret starts in the password box";

    struct Step {
        QWidget *from;
        Qt::Key key;
        QWidget *to;
    };
    // Return in the password box moves to the code box, keypad Enter in the code box moves to
    // Giriş, and Return in the remember box moves to the local box.
    const Step steps[] = {
        {g.edtKullaniciSifre, Qt::Key_Return, g.edtKullaniciKodu},
        {g.edtKullaniciKodu, Qt::Key_Enter, g.btnEvet},
        {g.chkSifre, Qt::Key_Return, g.chkLocal},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.from->objectName().toStdString());
        s.from->setFocus();
        // Keypad Enter needs KeypadModifier to count as the keypad key.
        QTest::keyClick(s.from, s.key, s.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        const QWidget *focused = QApplication::focusWidget();
        EXPECT_EQ(focused, s.to) << "focus is on " << (focused ? focused->objectName().toStdString() : "nothing");
    }
    EXPECT_FALSE(attempted) << "Enter in the boxes does not log in";
    EXPECT_TRUE(g.isVisible());

    // On the focused "Giriş" button Enter presses it.
    g.edtKullaniciKodu->setText(kDealerCode);
    g.btnEvet->setFocus();
    // Giriş is the default button, and Return on it starts a login, which the connector records.
    QTest::keyClick(g.btnEvet, Qt::Key_Return);
    EXPECT_TRUE(attempted);
}

TEST(TfrmGirisEkrani, SecondCloseRequestDuringALoginIsAllowedThrough)
{
    struct Case {
        const char *name;
        int nested; // the close request made while the login procedure runs
    };
    // The nested request is either a reject, as from the close box, or an accept, as from Giriş
    // pressed again.
    const Case cases[] = {
        {"close box", QDialog::Rejected},
        {"Giriş pressed again", QDialog::Accepted},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClearedProgramState state;
        LoginFixture fx;
        // PassChk starts at -1 and the box is then unticked, so a written 0 shows the close that
        // was let through saved the values.
        setGirisValue(fx, QStringLiteral("PassChk"), QStringLiteral("-1"));
        LoginWindow w(fx);
        w.window.chkSifre->setChecked(false);
        ProgramDurumu::GirisYapildi = true; // from an earlier login of this run

        int attempts = 0;
        bool closedDuringAttempt = false;
        // Starts true, so a false reading proves the flag was cleared before the connection was
        // tried.
        bool flagDuringAttempt = true;
        fx.data->connector = [&](const db::ConnectionSettings &) -> db::Database {
            // A second connection would mean the nested request started another login.
            if (++attempts > 1)
                throw db::DbError(QStringLiteral("a second login started"));
            flagDuringAttempt = ProgramDurumu::GirisYapildi;
            // Asks the dialog to close while the login is still running; the request must take
            // effect at once.
            w.window.done(c.nested);
            closedDuringAttempt = !w.window.isVisible();
            throw db::DbError(QStringLiteral("unreachable"));
        };
        w.pressGiris(kDealerCode, QStringLiteral("x"));

        EXPECT_EQ(attempts, 1) << "the nested request starts no second login";
        EXPECT_FALSE(flagDuringAttempt);
        EXPECT_TRUE(closedDuringAttempt);
        EXPECT_FALSE(w.window.isVisible());
        EXPECT_EQ(w.window.result(), c.nested);
        EXPECT_FALSE(ProgramDurumu::GirisYapildi);
        EXPECT_EQ(girisValue(fx, QStringLiteral("PassChk")), QStringLiteral("0")) << "the let-through close is a close";
    }
}

TEST(TfrmGirisEkrani, UpdateWizardEndsTheLoginWithoutAnAttempt)
{
    ClearedProgramState state;
    LoginFixture fx;
    bool attempted = false;
    fx.data->connector = [&](const db::ConnectionSettings &) -> db::Database {
        attempted = true;
        throw db::DbError(QStringLiteral("stop"));
    };
    LoginWindow w(fx);
    // An update wizard that reports true ends the login before any connection, closing the window
    // without a message.
    w.window.guncelle = [] { return true; };
    w.pressGiris(kDealerCode, QStringLiteral("x"));
    EXPECT_FALSE(attempted);
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_FALSE(ProgramDurumu::GirisYapildi);
    EXPECT_TRUE(fx.messages.shown.isEmpty());
}

TEST(TfrmGirisEkrani, HelpStartsTheRemoteSupportProgramOnlyFromTheProgramFolder)
{
    struct Case {
        const char *name;
        bool besideProgram;
        bool inWorkingFolder;
        bool startSucceeds;
        bool started;
        QString messagePart; // empty: no message
    };
    // The program is looked for only in the fixture's program folder; a copy in the current
    // working folder must not be started. Empty files are enough, since the start hook only
    // records the path.
    const Case cases[] = {
        {"beside the program", true, false, true, true, {}},
        {"only in the working folder", false, true, true, false, QStringLiteral("bulunamadı")},
        {"nowhere", false, false, true, false, QStringLiteral("bulunamadı")},
        {"present but it does not start", true, false, false, true, QStringLiteral("başlatılamadı")},
    };
    const QString name = TfrmGirisEkrani::uzakDestekProgrami();
    EXPECT_EQ(name, QStringLiteral("vurozorazuZERE.exe"));
    const QString previousFolder = QDir::currentPath();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoginFixture fx;
        QTemporaryDir working;
        // Each case runs with a new working folder, which is put back right after the help click.
        ASSERT_TRUE(QDir::setCurrent(working.path()));
        if (c.besideProgram) {
            QFile f(fx.program.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        if (c.inWorkingFolder) {
            QFile f(working.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        LoginWindow w(fx);
        w.startSucceeds = c.startSucceeds;
        w.window.LinkLabelClick();
        ASSERT_TRUE(QDir::setCurrent(previousFolder));

        if (c.started) {
            // The recorded path is the absolute path in the program folder.
            EXPECT_EQ(w.started, QStringList{QDir(fx.program.path()).absoluteFilePath(name)});
        } else {
            EXPECT_TRUE(w.started.isEmpty());
        }
        if (c.messagePart.isEmpty()) {
            EXPECT_TRUE(fx.messages.shown.isEmpty());
        } else {
            ASSERT_EQ(fx.messages.shown.size(), 1);
            EXPECT_TRUE(fx.messages.shown[0].text.contains(c.messagePart)) << fx.messages.shown[0].text.toStdString();
            EXPECT_TRUE(fx.messages.shown[0].text.contains(name));
            EXPECT_EQ(fx.messages.shown[0].kind, Dikkat);
        }
    }
}

TEST(TfrmGirisEkrani, LoginPictureComesFromTheWebOnlyWhenItArrivesWhole)
{
    enum class Web { Off, Unreachable, DownloadFails, NotAPicture, Picture };
    struct Case {
        const char *name;
        Web web;
        bool webPicture;
    };
    const Case cases[] = {
        {"switched off", Web::Off, false},
        {"address unreachable", Web::Unreachable, false},
        {"download fails", Web::DownloadFails, false},
        {"the answer is no picture", Web::NotAPicture, false},
        {"picture downloaded", Web::Picture, true},
    };
    const QImage builtIn(QStringLiteral(":/login/giris.png"));
    ASSERT_EQ(builtIn.size(), QSize(370, 364));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LoginFixture fx;
        {
            // Writes a company web address and GirisResmi as 1, or 0 when the picture is switched
            // off.
            QFile deploy(fx.program.filePath(QStringLiteral("Dagitim.ini")));
            ASSERT_TRUE(deploy.open(QIODevice::WriteOnly));
            deploy.write(QStringLiteral("[Firma]\nCompanyWeb=https://bayi.example.com/\n[Ayarlar]\nGirisResmi=%1\n")
                             .arg(c.web == Web::Off ? 0 : 1)
                             .toUtf8());
        }
        // data was built over *fx.properties, so it is dropped before that object is replaced;
        // both are rebuilt to read the file just written.
        fx.data.reset();
        fx.properties = std::make_unique<TProperties>(fx.program.path());
        fx.data = std::make_unique<TDataListeModul>(*fx.properties, fx.user);

        QStringList checked, downloaded;
        LoginWindow w(fx, false);
        w.window.urlKontrol = [&](const QString &address) {
            checked << address;
            return c.web != Web::Unreachable;
        };
        // The fake download writes nothing, an HTML text, or a 40×30 JPG, depending on the case.
        w.window.dosyaIndir = [&](const QString &address, const QString &file) {
            downloaded << address + QStringLiteral(" -> ") + file;
            if (c.web == Web::DownloadFails)
                return false;
            if (c.web == Web::NotAPicture) {
                QFile f(file);
                return f.open(QIODevice::WriteOnly) && f.write("<html>404</html>") > 0;
            }
            QImage web(40, 30, QImage::Format_RGB32);
            web.fill(Qt::magenta);
            return web.save(file, "JPG");
        };
        w.window.show();

        const QString address = QStringLiteral("https://bayi.example.com/qiv/giris.jpg");
        // The picture is downloaded into Media/Giris.jpg under the program folder.
        const QString file = QDir(fx.program.path()).filePath(QStringLiteral("Media/Giris.jpg"));
        EXPECT_EQ(checked, c.web == Web::Off ? QStringList() : QStringList{address});
        const bool fetched = c.web != Web::Off && c.web != Web::Unreachable;
        EXPECT_EQ(downloaded, fetched ? QStringList{address + QStringLiteral(" -> ") + file} : QStringList());
        const QSize shown = w.window.ImageLogo->pixmap().size();
        // Only a file that loads as a picture replaces the built-in 370×364 image; any failure
        // falls back to it silently.
        EXPECT_EQ(shown, c.webPicture ? QSize(40, 30) : builtIn.size());
        EXPECT_TRUE(fx.messages.shown.isEmpty()) << "a missing picture is never reported";
    }
}

TEST(TfrmGirisEkrani, WindowHasTheDesignedSizeAndTexts)
{
    LoginFixture fx;
    LoginWindow w(fx);
    const TfrmGirisEkrani &g = w.window;
    // Width and height are lower bounds, while the picture height must match exactly.
    EXPECT_GE(g.width(), 370);
    EXPECT_GE(g.height(), 463);
    EXPECT_EQ(g.ImageLogo->height(), 364);
    EXPECT_EQ(g.Label1->text(), QStringLiteral("QIV YAZILIM"));
    EXPECT_TRUE(g.lblVersiyon->text().startsWith(QStringLiteral("Versiyon: ")));
    EXPECT_EQ(g.chkSifre->text(), QStringLiteral("Şifremi Hatırla"));
    EXPECT_EQ(g.btnEvet->text(), QStringLiteral("Giriş"));
    // Giriş is the default button, which is why Return on the focused button starts a login.
    EXPECT_TRUE(g.btnEvet->isDefault());
    EXPECT_EQ(g.btnHayir->text(), QStringLiteral("Vazgeç"));
    EXPECT_EQ(g.edtKullaniciSifre->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(g.LinkLabel->text().contains(QStringLiteral("Yardım")));
    EXPECT_TRUE(g.lblPortKontrol->text().contains(QStringLiteral("Port Kontrol")));
}
