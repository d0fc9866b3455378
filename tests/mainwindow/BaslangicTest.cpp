/*
 * Tests the window's start-up sequence, BaslangicSirasi, through AnaPencereFixture. Each test
 * builds a fresh fixture, changes tb_ayarlar on the fixture's own connection, and builds the
 * window for a dealer, sales rep or sales support login. It then calls baslat and checks the
 * returned result, the recorded messages, the seam counters and the state of the window. Hooks in
 * kancalar stand in for later steps, so the tests can check which steps were reached and in what
 * order without doing their work. Settings may be changed before or after kur, because baslat
 * reads them when it runs. Table-driven tests build one fixture per case, so the database copy and
 * the ProgramDurumu flags start fresh each time.
 */
#include "AnaPencereFixture.h"

#include "login/Watchdog.h"
#include "mainwindow/SayfaKontrol.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>


TEST(BaslangicSirasi, DealerEndsUsableWithCustomerSettingsAndTimers)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    QStringList sira;
    // kaydet returns a hook that appends the given name to sira, so the list records which later
    // steps ran and in what order.
    auto kaydet = [&sira](const char *ad) { return [&sira, ad] { sira << QString::fromLatin1(ad); }; };
    fx.frm->kancalar.girisDuyurulari = kaydet("girisDuyurulari");
    fx.frm->kancalar.aramaFiltreleriYukle = kaydet("aramaFiltreleriYukle");
    fx.frm->kancalar.gridKolonAyarlariYukle = kaydet("gridKolonAyarlariYukle");
    fx.frm->kancalar.dagitimGridDuzeni = kaydet("dagitimGridDuzeni");
    fx.frm->kancalar.vadeKontrol = kaydet("vadeKontrol");
    fx.frm->kancalar.cekSenetUyari = kaydet("cekSenetUyari");
    fx.frm->kancalar.digerSanalPos = kaydet("digerSanalPos");
    fx.frm->kancalar.webOnbellekBaslat = kaydet("webOnbellekBaslat");
    fx.frm->kancalar.bildirimSesiYukle = kaydet("bildirimSesiYukle");
    // The balance step runs only with this setting on; its hook returns 0 rows, so no balance page
    // opens and the search page stays active for the checks below.
    fx.sql(QStringLiteral("update tb_ayarlar set ISSIPARISBAKIYE = 1"));
    fx.frm->kancalar.siparisBakiyeGetir = [&sira] {
        sira << QStringLiteral("siparisBakiyeGetir");
        return 0;
    };

    // The shown messages are joined into the failure text, so a refused start-up shows why.
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(fx.girisEkraniCagrildi, 1);
    EXPECT_EQ(fx.cariRehberiCagrildi, 0); // a dealer does not choose a customer
    EXPECT_TRUE(fx.sifreDegisimleri.isEmpty());
    // The later work areas are reached in the sequence's order; sales-support steps are skipped.
    EXPECT_EQ(sira, (QStringList{QStringLiteral("girisDuyurulari"), QStringLiteral("aramaFiltreleriYukle"),
                                 QStringLiteral("gridKolonAyarlariYukle"), QStringLiteral("dagitimGridDuzeni"),
                                 QStringLiteral("vadeKontrol"), QStringLiteral("cekSenetUyari"),
                                 QStringLiteral("digerSanalPos"), QStringLiteral("webOnbellekBaslat"),
                                 QStringLiteral("siparisBakiyeGetir")}));

    // The customer is shown in the name bar and the status bar, the company's caption and text.
    const TProgramUser &user = fx.frm->user();
    // 1203 is the customer that the login seam loads through MusteriYukle when the demo dealer's
    // login is accepted.
    EXPECT_EQ(user.CariKodu, QStringLiteral("1203"));
    ASSERT_FALSE(user.Cariisim.isEmpty());
    EXPECT_EQ(fx.frm->pnlMusteriAdi->text(), user.Cariisim);
    EXPECT_FALSE(fx.frm->pnlMusteriAdi->isHidden());
    // Status panels are checked by index: customer code, title, terminal (2, the default demo
    // dealer terminal), condition code, phone and the support line.
    EXPECT_EQ(fx.frm->StatusPanels[0]->text(), QStringLiteral("Cari Kodu : 1203"));
    EXPECT_EQ(fx.frm->StatusPanels[1]->text(), QStringLiteral("Müşteri Ünvanı : ") + user.Cariisim);
    EXPECT_EQ(fx.frm->StatusPanels[2]->text(), QStringLiteral("Terminal No: 2"));
    EXPECT_EQ(fx.frm->StatusPanels[3]->text(), QStringLiteral("K1 : ") + user.KosulKodu);
    EXPECT_EQ(fx.frm->StatusPanels[4]->text(), QStringLiteral("Tel: ") + user.CariTel);
    EXPECT_EQ(fx.frm->StatusPanels[5]->text(), QStringLiteral("Destek hattı: 0 (258) 000 00 00"));
    EXPECT_EQ(fx.frm->windowTitle(), QStringLiteral("Lurda Otomotiv Yedek Parça - Bayi Sipariş Sistemi"));

    // Timers of the start-up run; the sales-support ones do not.
    for (QTimer *t : {fx.frm->tmrTakipListesi, fx.frm->tmrReklam, fx.frm->tmrReklam2, fx.frm->TimerVersiyonKontrol})
        EXPECT_TRUE(t->isActive()) << t->objectName().toStdString();
    for (QTimer *t : {fx.frm->tmrSiparisOnay, fx.frm->TimerPos})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
    // The deployment is hosted by the software maker: no presence watchdog.
    EXPECT_FALSE(fx.data->tmrKontrol->isActive());

    // Usable on the search page, the customer choice stays off for a one-account dealer.
    EXPECT_EQ(fx.frm->aktifSayfa(), fx.frm->tabArama);
    EXPECT_TRUE(fx.frm->btnArama->isChecked());
    EXPECT_FALSE(fx.frm->ackCariSecim->isEnabled());
    EXPECT_FALSE(fx.frm->ackCariSecim->isVisible());
    // Only requires the stock-movement menu item to be enabled and visible together, whichever
    // state it is in.
    EXPECT_TRUE(fx.frm->mmStokHareket->isEnabled() == fx.frm->mmStokHareket->isVisible());
    EXPECT_NE(fx.frm->modalKarartma(), nullptr);
    // A clean start-up shows no message at all; kur switched off the due-date warnings, which
    // would otherwise add some.
    EXPECT_TRUE(fx.messages.shown.isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
}

TEST(BaslangicSirasi, RepWorksForTheChosenCustomerWithinHisRestriction)
{
    AnaPencereFixture fx;
    // The rep's lookup seam answers with 1203, so the start-up continues for that customer.
    fx.kurPlasiyer(QStringLiteral("1203"));
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();

    EXPECT_EQ(fx.cariRehberiCagrildi, 1);
    // The lookup must receive exactly the user's PlasiyerCariKisit, and its first entry must
    // filter on PLASIYER_KODU, so the rep sees only his own customers.
    EXPECT_EQ(fx.gelenKisit, fx.frm->user().PlasiyerCariKisit);
    ASSERT_FALSE(fx.gelenKisit.isEmpty());
    EXPECT_TRUE(fx.gelenKisit.first().contains(QStringLiteral("PLASIYER_KODU")));
    EXPECT_EQ(fx.frm->user().CariKodu, QStringLiteral("1203"));
    EXPECT_EQ(fx.frm->StatusPanels[0]->text(), QStringLiteral("Cari Kodu : 1203"));
    EXPECT_TRUE(fx.frm->ackCariSecim->isEnabled());
    EXPECT_TRUE(fx.frm->ackCariSecim->isVisible());
    EXPECT_FALSE(fx.frm->btnCariRehber->isHidden());
    EXPECT_TRUE(fx.frm->mmSeciliurunleriFarkliCariyeaktar->isVisible());
    // The quick customer panel of the basket is kept for the basket page (SEPET_HIZLICARI on).
    EXPECT_EQ(fx.frm->ekranAyarlari().gorunur(QStringLiteral("pnlCari")), std::optional<bool>(true));
}

TEST(BaslangicSirasi, RepWithoutACustomerEndsTheProgramSilently)
{
    AnaPencereFixture fx;
    // An empty answer from the lookup acts as a cancelled choice: baslat returns false with no
    // message shown.
    fx.kurPlasiyer(QString());
    bool duyuru = false;
    // webOnbellekBaslat comes late in the recorded step order, so it not running shows that the
    // sequence stopped before it.
    fx.frm->kancalar.webOnbellekBaslat = [&duyuru] { duyuru = true; };
    EXPECT_FALSE(fx.baslat());
    EXPECT_EQ(fx.cariRehberiCagrildi, 1);
    EXPECT_FALSE(duyuru);
    EXPECT_TRUE(fx.messages.shown.isEmpty());
}

TEST(BaslangicSirasi, RefusedLoginStopsBeforeAnythingIsLoaded)
{
    AnaPencereFixture fx;
    // A wrong password makes KullaniciGirisTest refuse the login, so the seam never sets
    // GirisYapildi; the sequence stops before the first hook, and the title keeps its initial
    // text.
    fx.kur(companydb::kDemoDealerCode, QStringLiteral("yanlis"), companydb::kDemoDealerTerminal, GirisCari);
    bool duyuru = false;
    fx.frm->kancalar.girisDuyurulari = [&duyuru] { duyuru = true; };
    EXPECT_FALSE(fx.baslat());
    EXPECT_FALSE(duyuru);
    EXPECT_EQ(fx.frm->windowTitle(), QStringLiteral("Lurda"));
}

TEST(BaslangicSirasi, InitialPasswordForcesThePasswordChange)
{
    AnaPencereFixture fx;
    // Logging in with kIlkSifre makes the login seam set SifreDegistir, so the start-up opens the
    // password change exactly once, with zorunlu true.
    fx.kur(companydb::kDemoFirstLoginCode, companydb::kIlkSifre, 1, GirisCari);
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fx.sifreDegisimleri, QList<bool>{true});
}

TEST(BaslangicSirasi, DealerOfAMultiAccountFirmMayChooseTheAccount)
{
    struct Vaka {
        const char *ad;
        const char *kod;
        int terminal;
        bool cokluCari;
        bool secimAcik;
    };
    // Account 1206 belongs to a firm with two accounts and 1203 to a one-account dealer; the
    // choice opens only when both the firm and the COKLUCARI setting allow it. For example, 1206
    // with the setting off leaves ackCariSecim disabled and hidden.
    const Vaka vakalar[] = {
        {"firm with two accounts", "1206", 1, true, true},
        {"same firm, setting off", "1206", 1, false, false},
        {"one-account dealer", "1203", 2, true, false},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        // The setting is written before kurBayi on this case's own fixture, so no case inherits
        // another case's value.
        fx.sql(QStringLiteral("update tb_ayarlar set COKLUCARI = :v"), {{QStringLiteral("v"), v.cokluCari ? 1 : 0}});
        fx.kurBayi(QString::fromLatin1(v.kod), v.terminal);
        ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(fx.frm->ackCariSecim->isEnabled(), v.secimAcik);
        EXPECT_EQ(fx.frm->ackCariSecim->isVisible(), v.secimAcik);
        EXPECT_EQ(fx.frm->btnCariRehber->isHidden(), !v.secimAcik);
    }
}

TEST(BaslangicSirasi, LockedCustomerMessages)
{
    struct Vaka {
        const char *ad;
        bool plasiyer;
        const char *musteri; // 1204 invoice-locked, 1205 fully locked
        bool faturaKilit;
        QString beklenen;    // empty: no message
    };
    const QString faturaMesaji = QStringLiteral("Fatura işlemlerine kilitlisiniz. Lütfen muhasebe bölümümüzü arayınız.");
    // A dealer's invoice-lock message needs FATURA_KILIT on, while a fully locked dealer still
    // starts silently. For a rep, the locked customer's message appears even with the setting off,
    // and an open customer gets none.
    const Vaka vakalar[] = {
        {"dealer, invoice lock on", false, "1204", true, faturaMesaji},
        {"dealer, invoice lock off", false, "1204", false, QString()},
        {"dealer fully locked", false, "1205", true, QString()},
        {"rep, invoice-locked customer", true, "1204", false, QStringLiteral("Müşteri Fatura işlemlerine kilitli")},
        {"rep, fully locked customer", true, "1205", false, QStringLiteral("Müşteri Tüm işlemlere Kilitli")},
        {"rep, open customer", true, "1203", true, QString()},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("update tb_ayarlar set FATURA_KILIT = :v"), {{QStringLiteral("v"), v.faturaKilit ? 1 : 0}});
        if (v.plasiyer)
            fx.kurPlasiyer(QString::fromLatin1(v.musteri));
        else
            fx.kurBayi(QString::fromLatin1(v.musteri), 1);
        ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        // An empty expected text means no message at all; otherwise exactly one message of kind
        // Dikkat, so an extra warning fails the case.
        if (v.beklenen.isEmpty()) {
            EXPECT_TRUE(fx.messages.shown.isEmpty()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(fx.messages.shown.size(), 1) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(fx.messages.shown[0].text, v.beklenen);
            EXPECT_EQ(fx.messages.shown[0].kind, int(Dikkat));
        }
    }
}

TEST(BaslangicSirasi, VersionMismatchRunsTheWizardAndEnds)
{
    AnaPencereFixture fx;
    // An empty VERSIYON is what the test treats as a version mismatch: the update wizard seam runs
    // once, the failure message is shown, and baslat returns false.
    fx.sql(QStringLiteral("update tb_ayarlar set VERSIYON = ''"));
    fx.kurBayi();
    bool bakiye = false;
    // The balance setting is on, so the hook not running shows that the sequence ended early, not
    // that the step was switched off.
    fx.sql(QStringLiteral("update tb_ayarlar set ISSIPARISBAKIYE = 1"));
    fx.frm->kancalar.siparisBakiyeGetir = [&bakiye] {
        bakiye = true;
        return 0;
    };
    EXPECT_FALSE(fx.baslat());
    EXPECT_EQ(fx.guncellemeCagrildi, 1);
    EXPECT_EQ(fx.gosterilenMesajlar(), QStringList{QStringLiteral("Güncelleme başarısız..")});
    EXPECT_FALSE(bakiye);
    EXPECT_FALSE(fx.frm->tmrReklam->isActive());
}

TEST(BaslangicSirasi, ProgramSwitchedOffForTheUsersKindEnds)
{
    struct Vaka {
        const char *ad;
        const char *tur;
        bool musteriKapali;
        bool plasiyerKapali;
        bool basliyor;
    };
    // The customer flag stops dealers and the rep flag stops reps. Sales support logs in with the
    // rep login type, yet it starts even with both flags on.
    const Vaka vakalar[] = {
        {"dealers off, dealer", "bayi", true, false, false},
        {"reps off, dealer", "bayi", false, true, true},
        {"reps off, rep", "plasiyer", false, true, false},
        {"everything off, sales support", "destek", true, true, true},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("update tb_ayarlar set PROGRAMMUSTERI_ISPASSIVE = :m, PROGRAMPLASIYER_ISPASSIVE = :p"),
               {{QStringLiteral("m"), v.musteriKapali ? 1 : 0}, {QStringLiteral("p"), v.plasiyerKapali ? 1 : 0}});
        const QString tur = QString::fromLatin1(v.tur);
        if (tur == QLatin1String("bayi"))
            fx.kurBayi();
        else if (tur == QLatin1String("plasiyer"))
            fx.kurPlasiyer(QStringLiteral("1203"));
        else
            fx.kurDestek(QStringLiteral("1203"));
        EXPECT_EQ(fx.baslat(), v.basliyor);
        const bool mesaj = fx.gosterilenMesajlar().contains(
            QStringLiteral("Program bakım çalışması nedeniyle geçici olarak kapalıdır."));
        // The maintenance message is expected exactly when the start-up is refused.
        EXPECT_EQ(mesaj, !v.basliyor);
    }
}

TEST(BaslangicSirasi, OrderBalancesOpenAtStartWhenThereAreAny)
{
    struct Vaka {
        const char *ad;
        bool ayar;
        int satir;
        bool acilir;
    };
    // The balance page opens only when the setting is on and the hook reports rows; 3 rows with
    // the setting off open nothing.
    const Vaka vakalar[] = {
        {"setting on, balances", true, 3, true},
        {"setting on, none", true, 0, false},
        {"setting off", false, 3, false},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.sql(QStringLiteral("update tb_ayarlar set ISSIPARISBAKIYE = :v"), {{QStringLiteral("v"), v.ayar ? 1 : 0}});
        fx.kurBayi();
        // The hook stands in for the balance query and returns the row count that the start-up
        // bases its decision on.
        fx.frm->kancalar.siparisBakiyeGetir = [&v] { return v.satir; };
        ASSERT_TRUE(fx.baslat());
        EXPECT_EQ(fx.frm->aktifSayfa() == fx.frm->tabSiparis, v.acilir);
        EXPECT_EQ(fx.frm->btnSiparis->isChecked(), v.acilir);
        if (v.acilir) {
            // When the order area opens, it must show its balance tab rather than another order
            // page.
            EXPECT_EQ(fx.frm->pgcSiparis->currentWidget(), fx.frm->tab_SiparisBakiye);
        }
    }
}

TEST(BaslangicSirasi, DatabaseErrorDuringStartUpIsReportedAndEnds)
{
    AnaPencereFixture fx;
    // Dropping PRG_BILGI makes a start-up query on tb_ayarlar fail; the error must reach the
    // hataRaporla hook with a non-empty what(), and baslat must return false.
    fx.sql(QStringLiteral("alter table tb_ayarlar drop column PRG_BILGI"));
    fx.kurBayi();
    QString rapor;
    fx.frm->kancalar.hataRaporla = [&rapor](const std::exception &e) { rapor = QString::fromUtf8(e.what()); };
    EXPECT_FALSE(fx.baslat());
    EXPECT_FALSE(rapor.isEmpty());
}
