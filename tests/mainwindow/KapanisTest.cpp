/*
 * Tests how the main window closes and how it treats errors. FormCloseQuery is run through a table
 * of login states, basket settings and queued answers, and each row's questions, result and active
 * page are compared. Closing the started window shows what a refused close keeps and what an
 * accepted close stops. HataKontrol is checked on message and SQLSTATE patterns, and HataIsle is
 * shown reconnecting on a lost connection and reporting any other error.
 */
#include "AnaPencereFixture.h"

#include "db/DbError.h"

#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
const QString kSepetSorusu = QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
const QString kCikisSorusu = QStringLiteral("Programdan çıkılacak eminmisiniz?.");
} // namespace

TEST(FormCloseQuery, AsksTheRightQuestionAndHonoursTheAnswer)
{
    struct Vaka {
        const char *ad;
        bool girisYapildi;
        bool sepetSorgu;
        // sepetSatiri is the row count the hook returns; a negative value makes the hook throw
        // instead.
        int sepetSatiri; // -1: counting fails
        QList<bool> cevaplar;
        bool kapanir;
        QStringList sorular;
        bool sepetAcilir;
    };
    // When not logged in, nothing is asked and the window closes. With the basket check off or an
    // empty basket, the exit question is asked. With basket lines, the basket question is asked,
    // and a "no" also brings up the basket tab with btnSepet checked. A failing count falls back
    // to the exit question.
    const Vaka vakalar[] = {
        {"login failed", false, true, 5, {}, true, {}, false},
        {"exit, yes", true, false, 5, {true}, true, {kCikisSorusu}, false},
        {"exit, no", true, false, 5, {false}, false, {kCikisSorusu}, false},
        {"basket with lines, yes", true, true, 2, {true}, true, {kSepetSorusu}, false},
        {"basket with lines, no", true, true, 2, {false}, false, {kSepetSorusu}, true},
        {"empty basket", true, true, 0, {true}, true, {kCikisSorusu}, false},
        {"basket count fails", true, true, -1, {false}, false, {kCikisSorusu}, false},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        CerceveFixture fx;
        TfrmListeMain &frm = *fx.frm;
        ProgramDurumu::GirisYapildi = v.girisYapildi;
        frm.properties().IsSepetSorgu = v.sepetSorgu;
        frm.kancalar.sepetSatirSayisi = [&v]() -> int {
            if (v.sepetSatiri < 0)
                throw db::DbError(QStringLiteral("Could not find stored procedure 'ap_Sepet'"));
            return v.sepetSatiri;
        };
        fx.messages.answers = v.cevaplar;

        EXPECT_EQ(frm.FormCloseQuery(), v.kapanir);
        QStringList sorulan;
        for (const auto &m : fx.messages.shown) {
            EXPECT_TRUE(m.question);
            sorulan << m.text;
        }
        EXPECT_EQ(sorulan, v.sorular);
        EXPECT_EQ(frm.aktifSayfa() == frm.tabSepet, v.sepetAcilir);
        EXPECT_EQ(frm.btnSepet->isChecked(), v.sepetAcilir);
    }
}

TEST(FormCloseQuery, RefusedCloseKeepsTheWindowAndItsTimers)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    // The basket counts as empty, so the exit question is asked, and the queued "no" refuses it.
    fx.frm->kancalar.sepetSatirSayisi = [] { return 0; };
    fx.messages.answers = {false};
    EXPECT_FALSE(fx.frm->close());
    EXPECT_TRUE(fx.frm->tmrReklam->isActive());
    EXPECT_TRUE(fx.data->dbSirket.isOpen());
}

TEST(ProgramClose, StopsEveryTimerAndClosesTheCompanyDatabase)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    fx.frm->kancalar.sepetSatirSayisi = [] { return 0; };
    bool saklandi = false;
    fx.frm->kancalar.pencereOzellikleriniSakla = [&saklandi] { saklandi = true; };
    // Every window timer and the data module's check timer are running before the close.
    for (QTimer *t : fx.frm->zamanlayicilar())
        t->start();
    fx.data->tmrKontrol->start();

    fx.messages.answers = {true};
    EXPECT_TRUE(fx.frm->close());
    for (QTimer *t : fx.frm->zamanlayicilar())
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
    EXPECT_FALSE(fx.data->tmrKontrol->isActive());
    EXPECT_FALSE(fx.data->dbSirket.isOpen());
    EXPECT_TRUE(saklandi);
}

TEST(HataKontrol, RecognisesALostConnection)
{
    struct Vaka {
        const char *ad;
        QString mesaj;
        QString sqlState; // only for database errors
        bool veritabaniHatasi;
        bool kopma;
    };
    // Matching is case-sensitive, and SQLSTATE class 08 marks a lost connection whatever the
    // message says; other socket errors such as 10061 do not.
    const Vaka vakalar[] = {
        {"parameter object", QStringLiteral("Parametre nesnesi hatalı tanımlanmış."), {}, true, true},
        {"closed dataset", QStringLiteral("Query: cannot perform this operation on a closed dataset"), {}, false, true},
        {"DBNETLIB", QStringLiteral("[DBNETLIB][ConnectionWrite (send()).]Genel ağ hatası."), {}, true, true},
        {"connection failed", QStringLiteral("Bağlantı başarısız oldu"), {}, false, true},
        {"socket 10053", QStringLiteral("Socket Error # 10053 Software caused connection abort."), {}, false, true},
        {"socket 10054", QStringLiteral("Socket Error # 10054 Connection reset by peer."), {}, true, true},
        {"SQLSTATE class 08", QStringLiteral("[unixODBC] link dropped"), QStringLiteral("08S01"), true, true},
        {"other socket error", QStringLiteral("Socket Error # 10061 Connection refused."), {}, false, false},
        {"syntax error", QStringLiteral("Incorrect syntax near 'from'."), QStringLiteral("42000"), true, false},
        {"letter case matters", QStringLiteral("CANNOT PERFORM THIS OPERATION ON A CLOSED DATASET"), {}, false, false},
        {"empty", QString(), {}, false, false},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        // Each message is tried as the type named by the row, either a database error or a plain
        // runtime_error.
        if (v.veritabaniHatasi)
            EXPECT_EQ(TfrmListeMain::HataKontrol(db::DbError(v.mesaj, v.sqlState)), v.kopma);
        else
            EXPECT_EQ(TfrmListeMain::HataKontrol(std::runtime_error(v.mesaj.toStdString())), v.kopma);
    }
}

TEST(HataIsle, LostConnectionReconnectsInsteadOfReporting)
{
    AnaPencereFixture fx;
    fx.kurBayi();
    ASSERT_TRUE(fx.baslat());
    int rapor = 0;
    fx.frm->kancalar.hataRaporla = [&rapor](const std::exception &) { ++rapor; };

    // A lost connection reconnects, which reopens the database; nothing is reported or shown, and
    // the login stays.
    fx.frm->HataIsle(db::DbError(QStringLiteral("Socket Error # 10054")));
    EXPECT_EQ(rapor, 0);
    EXPECT_TRUE(fx.data->dbSirket.isOpen()); // reopened by the reconnect test
    EXPECT_TRUE(fx.messages.shown.isEmpty());
    EXPECT_TRUE(ProgramDurumu::GirisYapildi);

    // Any other error goes to the hataRaporla hook.
    fx.frm->HataIsle(db::DbError(QStringLiteral("Invalid column name 'X'.")));
    EXPECT_EQ(rapor, 1);

    // Without an error handler the message goes to the user with the attention icon.
    fx.frm->kancalar.hataRaporla = nullptr;
    fx.frm->HataIsle(db::DbError(QStringLiteral("Invalid column name 'X'.")));
    ASSERT_EQ(fx.messages.shown.size(), 1);
    EXPECT_EQ(fx.messages.shown[0].text, QStringLiteral("Hata : Invalid column name 'X'."));
    // Without a hook, the text is shown with "Hata : " in front and the Dikkat kind.
    EXPECT_EQ(fx.messages.shown[0].kind, int(Dikkat));
}
