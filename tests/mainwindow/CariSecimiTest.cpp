/*
 * Tests how the main window's customer-selection actions drive the lookup dialog for each kind of
 * user. The window's lookup dialog is replaced by a callback that builds the real lookup form,
 * runs its statement against the company database, records the kind, restriction lines and listed
 * keys, and answers with a chosen key or nothing. Each test seeds users and open baskets, starts
 * the window, and triggers an action or its Execute slot. It then checks the recorded calls, the
 * current customer, the status panel, the order in which the hooks fired and the messages shown.
 */
#include "AnaPencereFixture.h"

#include "common/BaseRehberForm.h"
#include "common/Rehber.h"
#include "mainwindow/SayfaKontrol.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// One recorded lookup call: the list kind and restriction lines the window passed, plus the keys
// that the lookup's own statement returned for them.
struct RehberCagrisi {
    TRehberListType tur;
    QStringList kisit;
    QStringList anahtarlar; // what the lookup's own statement listed
};

// Answers every lookup as a user would who picks the row with the key `secilecek` (or closes the
// window without a choice when it is empty): the lookup's own statement runs with the restriction
// lines it was given, so a line that breaks the statement or a view without the columns the
// lookup reads fails here.
void rehberiCevapla(AnaPencereFixture &fx, QList<RehberCagrisi> &cagrilar, const QString &secilecek)
{
    // The callback captures fx and cagrilar by reference, so both must outlive every lookup the
    // window opens; secilecek is captured by value.
    fx.frm->diyaloglar.rehber = [&fx, &cagrilar, secilecek](TRehberListType tur, const QStringList &kisit) {
        TBaseRehberForm form;
        form.qryRehber = fx.data->dbSirket;
        TRehber::Ayarla(form, tur, kisit);
        const TBaseRehberForm::Sorgu sorgu = form.SorguOlustur();
        const db::ResultSet rs = fx.data->dbSirket.query(sorgu.metin, sorgu.parametreler);
        RehberCagrisi c{tur, kisit, {}};
        for (int r = 0; r < rs.rowCount(); ++r)
            c.anahtarlar << rs.str(r, form.ReturnField);
        cagrilar << c;
        // A key the lookup did not list yields an empty answer, the same as closing without a
        // choice, so picking a customer outside the restriction changes nothing.
        return c.anahtarlar.contains(secilecek) ? secilecek : QString();
    };
}

// The code a rep's basket lines carry: the user record's rep code, which the login fills with
// the code he logged in with.
QString repKodu(AnaPencereFixture &fx)
{
    return fx.companyDb.login(QStringLiteral("plasiyer")).code;
}

// Basket lines of customer 1203 (a customer of the first rep) written by that rep, and of 1204
// written by the dealer himself: the open-basket lookups tell them apart.
void acikSepetler(AnaPencereFixture &fx)
{
    // Any stock code present in the seeded stock table will do; MIN just makes the choice fixed.
    const QString stok = fx.companyDb.db().scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT")).toString();
    // For the rep's line, :p is bound twice, as rep code and as record id. The dealer's line has
    // plasiyermi 'H', an empty rep code and the customer code as record id.
    fx.sql(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, kayit_id)"
                          " values ('1203', :s, 2, 'E', :p, :p), ('1204', :s, 1, 'H', '', '1204')"),
           {{QStringLiteral("s"), stok}, {QStringLiteral("p"), repKodu(fx)}});
}

// The four user setups that the lookup-action table walks through.
enum class Kullanici { Plasiyer, Destek, CokluCariBayi, TekHesapBayi };

// Prepares the fixture's login before baslat. For the multi-account dealer, the COKLUCARI setting
// is switched on in tb_ayarlar first.
void kur(AnaPencereFixture &fx, Kullanici k)
{
    switch (k) {
    case Kullanici::Plasiyer:
        fx.kurPlasiyer(QStringLiteral("1201"));
        break;
    case Kullanici::Destek:
        fx.kurDestek(QStringLiteral("1201"));
        break;
    case Kullanici::CokluCariBayi:
        fx.sql(QStringLiteral("update tb_ayarlar set COKLUCARI = 1"));
        fx.kurBayi(QStringLiteral("1206"), 1);
        break;
    case Kullanici::TekHesapBayi:
        fx.kurBayi();
        break;
    }
}

} // namespace

// Table-driven. For each user and action, either no lookup opens at all, in which case the rest of
// the row is unused, or exactly one opens with the expected kind, restriction and listed keys.
// Closing it without a choice must keep the customer and show no message.
TEST(CariSecimi, EachLookupActionAsksItsKindWithTheUsersRestriction)
{
    struct Vaka {
        const char *ad;
        Kullanici kullanici;
        // Pointer to a QAction member of the window, so one row can name any of the lookup
        // actions.
        QAction *TfrmListeMain::*eylem;
        bool sorulur;
        TRehberListType tur;
        QStringList kisit;     // {"<rep>"}: the user's own restriction list; "<kod>": his rep code
        QStringList listelenen; // keys the lookup lists
    };
    // Sentinel: the expected restriction is whatever PlasiyerCariKisit the logged-in user holds,
    // resolved in the loop after login.
    const QStringList kendi{QStringLiteral("<rep>")};
    const Vaka vakalar[] = {
        {"rep, customer lookup", Kullanici::Plasiyer, &TfrmListeMain::ackCariSecim, true, rbCari, kendi,
         {QStringLiteral("1201"), QStringLiteral("1203"), QStringLiteral("1205"), QStringLiteral("1207"),
          QStringLiteral("1209"), QStringLiteral("1211")}},
        {"rep, his open baskets", Kullanici::Plasiyer, &TfrmListeMain::ackSepetSecim, true, rbPlsAcikSepet,
         {QStringLiteral("and plasiyer_kodu='<kod>'")}, {QStringLiteral("1203")}},
        {"rep, open baskets of his customers", Kullanici::Plasiyer, &TfrmListeMain::ackMusteriSepetSecim, true,
         rbMusteriAcikSepet, kendi, {QStringLiteral("1203")}},
        {"rep, all open baskets: not his", Kullanici::Plasiyer, &TfrmListeMain::ackTumSepetSecim, false, rbCari, {}, {}},
        {"support, all open baskets", Kullanici::Destek, &TfrmListeMain::ackTumSepetSecim, true, rbTumAcikSepet, {},
         {QStringLiteral("1203")}},
        {"multi-account dealer, his firm's accounts", Kullanici::CokluCariBayi, &TfrmListeMain::ackCariSecim, true,
         rbMusteri, {QStringLiteral("AND AYNICARI <> '' AND AYNICARI ='1206'")},
         {QStringLiteral("1206"), QStringLiteral("1207")}},
        {"dealer, open baskets: not his", Kullanici::CokluCariBayi, &TfrmListeMain::ackSepetSecim, false, rbCari, {}, {}},
        {"dealer, customer open baskets: not his", Kullanici::TekHesapBayi, &TfrmListeMain::ackMusteriSepetSecim, false,
         rbCari, {}, {}},
        {"one-account dealer, customer lookup", Kullanici::TekHesapBayi, &TfrmListeMain::ackCariSecim, false, rbCari, {}, {}},
    };
    // A fresh fixture per row keeps one case's baskets, settings and login from leaking into the
    // next.
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        // Baskets are inserted before the user setup and login, so the basket lookups find them.
        acikSepetler(fx);
        kur(fx, v.kullanici);
        ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        QList<RehberCagrisi> cagrilar;
        // Every row answers with an empty choice, as if the lookup were closed without a pick.
        rehberiCevapla(fx, cagrilar, QString());
        const QString onceki = fx.frm->user().CariKodu;

        // Through the action, as its shortcut reaches it.
        ((*fx.frm).*(v.eylem))->trigger();

        if (!v.sorulur) {
            EXPECT_TRUE(cagrilar.isEmpty());
            continue;
        }
        ASSERT_EQ(cagrilar.size(), 1);
        EXPECT_EQ(cagrilar[0].tur, v.tur);
        // The real restriction list stands in for the {"<rep>"} row. In other rows <kod> becomes
        // the rep's code, so "and plasiyer_kodu='<kod>'" turns into the same code the rep's basket
        // line was written with.
        QStringList beklenen = v.kisit == kendi ? fx.frm->user().PlasiyerCariKisit : v.kisit;
        beklenen.replaceInStrings(QStringLiteral("<kod>"), repKodu(fx));
        EXPECT_EQ(cagrilar[0].kisit, beklenen);
        EXPECT_EQ(cagrilar[0].anahtarlar, v.listelenen);
        // Closed without a choice: the customer stays.
        EXPECT_EQ(fx.frm->user().CariKodu, onceki);
        EXPECT_TRUE(fx.messages.shown.isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    }
}

// A pick through the customer lookup clears the quick search and switches the user's customer. It
// also updates the first status panel, runs statement clearing and then the due-date check for the
// new customer, and shows at most one warning, depending on the customer's lock.
TEST(CariSecimi, RepsChoiceLoadsTheCustomerAndWarnsAboutItsLock)
{
    struct Vaka {
        const char *secilen;    // 1204 invoice-locked, 1205 fully locked
        QString mesaj;          // empty: none
    };
    const Vaka vakalar[] = {
        {"1203", QString()},
        {"1204", QStringLiteral("Müşteri Fatura işlemlerine kilitli")},
        {"1205", QStringLiteral("Müşteri Tüm işlemlere Kilitli")},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.secilen);
        AnaPencereFixture fx;
        fx.kurDestek(QStringLiteral("1201")); // no restriction: every customer is listed
        ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        // Drops the messages from startup, so only those caused by the choice are counted.
        fx.messages.clear();
        QStringList olaylar;
        // Each hook records the customer code current when it runs, which proves both the call
        // order and that the customer was switched before either hook ran.
        fx.frm->kancalar.cariHareketTemizle = [&] { olaylar << QStringLiteral("ekstre:") + fx.frm->user().CariKodu; };
        fx.frm->kancalar.vadeKontrol = [&] { olaylar << QStringLiteral("vade:") + fx.frm->user().CariKodu; };
        QList<RehberCagrisi> cagrilar;
        rehberiCevapla(fx, cagrilar, QString::fromLatin1(v.secilen));
        // Leftover search text, which must be empty after the choice.
        fx.frm->edtHizliArama->setText(QStringLiteral("FREN"));

        // Called directly rather than through the action, so the action's enabled state plays no
        // part.
        fx.frm->ackCariSecimExecute();

        const QString kod = QString::fromLatin1(v.secilen);
        EXPECT_TRUE(fx.frm->edtHizliArama->text().isEmpty()); // the search was cleared first
        EXPECT_EQ(fx.frm->user().CariKodu, kod);
        EXPECT_EQ(fx.frm->StatusPanels[0]->text(), QStringLiteral("Cari Kodu : ") + kod);
        // The statement is emptied for the new customer before the due-date warning runs.
        EXPECT_EQ(olaylar, (QStringList{QStringLiteral("ekstre:") + kod, QStringLiteral("vade:") + kod}));
        if (v.mesaj.isEmpty()) {
            EXPECT_TRUE(fx.messages.shown.isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(fx.messages.shown.size(), 1) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(fx.messages.shown[0].text, v.mesaj);
            // The warning must carry the Dikkat message kind.
            EXPECT_EQ(fx.messages.shown[0].kind, int(Dikkat));
        }
    }
}

// None of the three lookups answers with a choice, so each opens once, giving three calls. The
// customer must stay, no hook may fire and no message may be shown.
TEST(CariSecimi, NoChoiceLeavesTheCustomerAndRunsNothingForIt)
{
    AnaPencereFixture fx;
    fx.kurPlasiyer(QStringLiteral("1205")); // fully locked: a reload would warn again
    ASSERT_TRUE(fx.baslat());
    fx.messages.clear();
    int kanca = 0;
    fx.frm->kancalar.cariHareketTemizle = [&] { ++kanca; };
    fx.frm->kancalar.vadeKontrol = [&] { ++kanca; };
    fx.frm->kancalar.calismaAlaniniYenile = [&] { ++kanca; };
    QList<RehberCagrisi> cagrilar;
    rehberiCevapla(fx, cagrilar, QString());

    fx.frm->ackCariSecimExecute();
    fx.frm->ackSepetSecimExecute();
    fx.frm->ackMusteriSepetSecimExecute();

    EXPECT_EQ(cagrilar.size(), 3);
    EXPECT_EQ(fx.frm->user().CariKodu, QStringLiteral("1205"));
    EXPECT_EQ(kanca, 0);
    EXPECT_TRUE(fx.messages.shown.isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

// Picking a basket from the all-baskets lookup makes that basket's customer current and clears the
// statement exactly once.
TEST(CariSecimi, OpenBasketChoiceLoadsTheCustomerAndEmptiesTheStatement)
{
    AnaPencereFixture fx;
    acikSepetler(fx);
    fx.kurDestek(QStringLiteral("1201"));
    ASSERT_TRUE(fx.baslat());
    int ekstre = 0;
    fx.frm->kancalar.cariHareketTemizle = [&] { ++ekstre; };
    QList<RehberCagrisi> cagrilar;
    rehberiCevapla(fx, cagrilar, QStringLiteral("1203"));

    fx.frm->ackTumSepetSecim->trigger();

    EXPECT_EQ(fx.frm->user().CariKodu, QStringLiteral("1203"));
    EXPECT_EQ(fx.frm->StatusPanels[0]->text(), QStringLiteral("Cari Kodu : 1203"));
    EXPECT_EQ(ekstre, 1);
}

// A quote inside the firm's master code must appear doubled in the restriction line, so the
// statement reads it as one string literal and still lists both accounts that share it.
TEST(CariSecimi, DealersMasterCodeStaysOneLiteralInTheRestriction)
{
    AnaPencereFixture fx;
    // A master code with a quote in it, shared by the two accounts of the firm.
    fx.sql(QStringLiteral("update tb_carisabit set AYNICARI = 'O''12' where cari_kod in ('1206', '1207')"));
    // Terminal rows that pointed at firm 1206 get the same quoted code, keeping the dealer's
    // terminal tied to the renamed firm.
    fx.sql(QStringLiteral("update tb_terminal set firma_kodu = 'O''12' where firma_kodu = '1206'"));
    fx.sql(QStringLiteral("update tb_ayarlar set COKLUCARI = 1"));
    fx.kurBayi(QStringLiteral("1206"), 1);
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    // The action must be enabled for this dealer; otherwise the trigger below would do nothing and
    // the checks would fail for the wrong reason.
    ASSERT_TRUE(fx.frm->ackCariSecim->isEnabled());
    QList<RehberCagrisi> cagrilar;
    rehberiCevapla(fx, cagrilar, QStringLiteral("1207"));

    fx.frm->ackCariSecim->trigger();

    ASSERT_EQ(cagrilar.size(), 1);
    // The expected literal carries the quote doubled exactly once: 'O''12'.
    EXPECT_EQ(cagrilar[0].kisit, QStringList{QStringLiteral("AND AYNICARI <> '' AND AYNICARI ='O''12'")});
    EXPECT_EQ(cagrilar[0].anahtarlar, (QStringList{QStringLiteral("1206"), QStringLiteral("1207")}));
    EXPECT_EQ(fx.frm->user().CariKodu, QStringLiteral("1207"));
    EXPECT_TRUE(fx.messages.shown.isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

// With the company database unreachable, the choice stops before any lookup opens. The customer
// stays, a lost-connection message is shown and the logged-in state is cleared.
TEST(CariSecimi, LostDatabaseStopsTheChoiceBeforeTheLookup)
{
    AnaPencereFixture fx;
    fx.kurPlasiyer(QStringLiteral("1203"));
    ASSERT_TRUE(fx.baslat());
    QList<RehberCagrisi> cagrilar;
    rehberiCevapla(fx, cagrilar, QStringLiteral("1201"));
    // From here on every new connection attempt throws. The window is already started, so the
    // failure only shows if the action opens a new connection.
    fx.data->connector = [](const db::ConnectionSettings &) -> db::Database {
        throw db::DbError(QStringLiteral("unable to open database file"));
    };

    fx.frm->ackCariSecimExecute();

    EXPECT_TRUE(cagrilar.isEmpty());
    EXPECT_EQ(fx.frm->user().CariKodu, QStringLiteral("1203"));
    EXPECT_TRUE(fx.gosterilenMesajlar().contains(QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz")));
    EXPECT_FALSE(ProgramDurumu::GirisYapildi);
}

TEST(CariSecimi, RepsChoiceOpensTheAgeingPageWhenTheCustomerIsOverdue)
{
    for (const bool gecikmis : {true, false}) {
        SCOPED_TRACE(gecikmis ? "overdue" : "not overdue");
        AnaPencereFixture fx;
        {
            QFile dagitim(fx.program.filePath(QStringLiteral("Dagitim.ini")));
            ASSERT_TRUE(dagitim.open(QIODevice::WriteOnly));
            dagitim.write("[Ayarlar]\nOzelYaslandirma=1\n");
        }
        fx.kurPlasiyer(QStringLiteral("1201"));
        ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(fx.frm->properties().OzelYaslandirma());
        // Starts from the basket page, so a switch to the finance page shows up as a change.
        fx.frm->btnSepet->click();
        QStringList sorulan;
        fx.frm->kancalar.yaslandirmaRaporu2 = [&](const QString &kod) {
            sorulan << kod;
            return gecikmis;
        };
        QList<RehberCagrisi> cagrilar;
        rehberiCevapla(fx, cagrilar, QStringLiteral("1203"));

        fx.frm->ackCariSecimExecute();

        EXPECT_EQ(sorulan, QStringList{QStringLiteral("1203")});
        // When the customer is not overdue, the page must stay where it was.
        EXPECT_EQ(fx.frm->aktifSayfa() == fx.frm->tabFinans, gecikmis);
        EXPECT_EQ(fx.frm->btnFinans->isChecked(), gecikmis);
        if (gecikmis)
            EXPECT_EQ(fx.frm->pgcFinans->currentWidget(), fx.frm->tabYaslandirma);
    }
}

// Typing into any search field of the open-basket lookups keeps their statement valid over the
// views (text, numeric and date columns alike).
TEST(CariSecimi, OpenBasketLookupsSearchEveryField)
{
    // One fixture serves every case, since statements are only built and run and no choice is ever
    // made.
    AnaPencereFixture fx;
    acikSepetler(fx);
    for (const TRehberListType tur : {rbPlsAcikSepet, rbTumAcikSepet, rbMusteriAcikSepet}) {
        SCOPED_TRACE(TRehber::Tanim(tur).baslik.toStdString());
        for (const TRehberAlan &alan : TRehber::Tanim(tur).alanlar) {
            SCOPED_TRACE(alan.alanAdi.toStdString());
            TBaseRehberForm form;
            // The form reads the fixture's database directly; no window is started.
            form.qryRehber = fx.companyDb.db();
            // No restriction list is passed, so only the search text shapes the statement.
            TRehber::Ayarla(form, tur);
            QLineEdit *arama = form.aramaAlani(alan.alanAdi);
            ASSERT_NE(arama, nullptr);
            // The same text goes into every field, whatever the type of its column.
            arama->setText(QStringLiteral("1"));
            const TBaseRehberForm::Sorgu sorgu = form.SorguOlustur();
            EXPECT_NO_THROW(fx.companyDb.db().query(sorgu.metin, sorgu.parametreler));
        }
    }
}
