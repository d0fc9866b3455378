// Handlers of the assembled window meeting a failing database: the program stays up; a database
// error is shown as "Hata : ", a lost connection runs the connection check instead (here the
// company file is gone, so the check ends the work with its message).
#include "AnaPencereFixture.h"

#include "basket/SepetKolonlari.h"
#include "basket/SepetSayfasi.h"
#include "common/frmTransfer.h"
#include "common/grid/GridModel.h"
#include "common/grid/GridView.h"
#include "companydb/CompanyDatabase.h"
#include "mainwindow/SayfaKontrol.h"
#include "db/DbError.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kBaglantiKoptu = QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz");

// The exact text the connection check shows when it cannot reopen the company database; every
// lost-connection run expects it once, and no database-error run may show it.
void olaylariIsle()
{
    // Several rounds of posting and processing let events that are posted while earlier ones are
    // handled also run before the test looks at the result.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Queued as the menu and the shortcuts deliver it: through the application object.
void kuyruktanCalistir(const std::function<void()> &fn)
{
    // The call is queued on the application object instead of being made directly, so the handler
    // starts from the event loop; olaylariIsle then drains the queue, so the handler has finished
    // when this returns.
    QMetaObject::invokeMethod(qApp, fn, Qt::QueuedConnection);
    olaylariIsle();
}

void sirketDosyasiniSil(AnaPencereFixture &fx)
{
    // Deleting the company file is how a lost connection is produced, because the connection check
    // then has nothing to reopen; a failed ASSERT here returns only from this helper, not from the
    // test.
    ASSERT_TRUE(QFile::remove(QDir(fx.companyDb.dir()).filePath(companydb::companyFileName())));
}

QString ilkStok(AnaPencereFixture &fx)
{
    // The lowest stock code of the company database, used as the basket line's item so that the
    // inserted row points at an existing stock.
    return fx.companyDb.db().scalar(QStringLiteral("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT")).toString();
}

enum class Kim { Bayi, Plasiyer };

// Logged in, window shown on the basket page with one ticked line.
void sepetteBasla(AnaPencereFixture &fx, Kim kim)
{
    // Dealer lines carry plasiyermi 'H', an empty representative code and the demo dealer
    // terminal; representative lines carry 'E', the representative's login code in both
    // plasiyer_kodu and kayit_id, and terminal 1. The row goes in before login and startup, so it
    // is already in the basket when the page opens.
    if (kim == Kim::Bayi) {
        fx.sql(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                              " kayit_id) values ('1203', :s, 2, 'H', '', :t, '1203')"),
               {{QStringLiteral("s"), ilkStok(fx)}, {QStringLiteral("t"), companydb::kDemoDealerTerminal}});
        fx.kurBayi();
    } else {
        const QString rep = fx.companyDb.login(QStringLiteral("plasiyer")).code;
        fx.sql(QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                              " kayit_id) values ('1201', :s, 2, 'E', :p, 1, :p)"),
               {{QStringLiteral("s"), ilkStok(fx)}, {QStringLiteral("p"), rep}});
        fx.kurPlasiyer(QStringLiteral("1201"));
    }
    // On failure the shown messages, joined with '|', become the failure text; the caller checks
    // HasFatalFailure because this ASSERT only leaves the helper.
    ASSERT_TRUE(fx.baslat()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    fx.frm->properties().SepetRehber_HizliCari = true;
    // A fixed size and a shown window let the grid lay out its rows, so the visualRect call in
    // hucre returns real cell positions.
    fx.frm->resize(1400, 900);
    fx.frm->show();
    fx.frm->actSepetExecute();
    olaylariIsle();
    TSepetSayfasi *sayfa = fx.frm->sepetSayfasi();
    // Exactly the one inserted line; hucre and setCurrentIndex both rely on it being row 0.
    ASSERT_EQ(sayfa->sepetSatirlari().rowCount(), 1);
    // Makes row 0 the current line for the handlers that act on the current line.
    sayfa->grdSepetView->setCurrentIndex(sayfa->grdSepetView->gridModel()->index(0, 0));
    // Drops the startup messages so that later checks see only what the handler under test showed.
    fx.messages.clear();
}

QPoint hucre(TSepetSayfasi *sayfa, const char *kolon)
{
    // Row 0's cell in the named column, in viewport coordinates; an invalid rectangle is a
    // non-fatal failure tagged with the column name, and its center is still returned.
    const QRect r = sayfa->grdSepetView->visualRect(
        sayfa->grdSepetView->gridModel()->index(0, sepet::SepetKolonu(QLatin1String(kolon))));
    EXPECT_TRUE(r.isValid()) << kolon;
    return r.center();
}

// The order information and the missing-items dialogs answered, with a moment to inject the
// failure while the first one is open.
void siparisDiyaloglari(AnaPencereFixture &fx, std::function<void()> bilgiAcikken = {})
{
    // The sender's dialog hooks are replaced, so no modal dialog blocks the run.
    TSiparisGonderici &g = fx.frm->sepetSayfasi()->gonderici;
    // The order information hook first runs the optional callback, which lets a case inject its
    // failure while this step is open, and then answers with "KARGO" and an empty second field.
    g.siparisBilgi = [bilgiAcikken]() -> std::optional<SiparisBilgiSonucu> {
        if (bilgiAcikken)
            bilgiAcikken();
        return SiparisBilgiSonucu{QStringLiteral("KARGO"), QString()};
    };
    // The missing-items question is answered with BakiyeyeAl, and opening the payment page does
    // nothing.
    g.siparisSorgu = [](const db::ResultSet &) { return EksikSecimi::BakiyeyeAl; };
    g.odemeSayfasiAc = [](const QString &, bool) {};
    // Four yes answers are queued for the confirmation questions that may come along the way.
    fx.messages.answers = {true, true, true, true};
}

// One handler scenario, run twice by the test below: once with veritabaniHatasi as the failure and
// once with the company file deleted.
struct Islem {
    const char *ad;
    Kim kim;
    // A database error the handler meets, and the message the user gets for it.
    std::function<void(AnaPencereFixture &)> veritabaniHatasi;
    QString beklenenMesaj; // the whole text, or the start of a "Hata : " text
    // Runs the handler; `boz` injects the failure at the moment the handler needs the database.
    std::function<void(AnaPencereFixture &, const std::function<void()> &boz)> calistir;
};

// The triggers use SQLite's RAISE(ABORT, ...), so the guarded statement fails with that exact
// text, which the handler then shows after "Hata : ".
const Islem kIslemler[] = {
    {"basket tick", Kim::Bayi,
     [](AnaPencereFixture &fx) {
         fx.sql(QStringLiteral("CREATE TRIGGER hata_testi BEFORE UPDATE ON tb_sepet BEGIN "
                               "SELECT RAISE(ABORT, 'Sepet satırı kilitli'); END"));
     },
     QStringLiteral("Hata : Sepet satırı kilitli"),
     [](AnaPencereFixture &fx, const std::function<void()> &boz) {
         TSepetSayfasi *sayfa = fx.frm->sepetSayfasi();
         // The cell position is found before boz runs, so only the click meets the broken
         // database.
         const QPoint nokta = hucre(sayfa, "grdv_spt_onay");
         boz();
         QTest::mouseClick(sayfa->grdSepetView->viewport(), Qt::LeftButton, {}, nokta);
     }},
    {"basket delete", Kim::Bayi,
     [](AnaPencereFixture &fx) {
         fx.sql(QStringLiteral("CREATE TRIGGER hata_testi BEFORE DELETE ON tb_sepet BEGIN "
                               "SELECT RAISE(ABORT, 'Sepet satırı silinemez'); END"));
     },
     QStringLiteral("Hata : Sepet satırı silinemez"),
     [](AnaPencereFixture &fx, const std::function<void()> &boz) {
         // One yes for the delete confirmation; boz runs before the action is queued, so the
         // delete itself meets the failure.
         fx.messages.answers = {true}; // "Satır silinecek eminmisiniz..."
         boz();
         kuyruktanCalistir([&] { fx.frm->sepetSayfasi()->SattrSil1->trigger(); });
     }},
    {"quick customer panel", Kim::Plasiyer,
     [](AnaPencereFixture &fx) { fx.sql(QStringLiteral("DROP VIEW VW_CARIBAKIYE")); },
     QStringLiteral("Hata : no such table: VW_CARIBAKIYE"),
     [](AnaPencereFixture &fx, const std::function<void()> &boz) {
         boz();
         QTest::mouseClick(fx.frm->sepetSayfasi()->btnTumCari, Qt::LeftButton);
     }},
    {"stock-state hint", Kim::Plasiyer,
     [](AnaPencereFixture &fx) { fx.sql(QStringLiteral("ALTER TABLE erp.TBLSIPATRA RENAME TO TBLSIPATRA_YOK")); },
     QStringLiteral("Hata : no such table: TBLSIPATRA"),
     [](AnaPencereFixture &fx, const std::function<void()> &boz) {
         TSepetSayfasi *sayfa = fx.frm->sepetSayfasi();
         const QPoint nokta = hucre(sayfa, "grdv_Spt_stokdurum");
         QWidget *alan = sayfa->grdSepetView->viewport();
         boz();
         // A tooltip help event at the stock-state cell, sent straight to the viewport, is what
         // reaches the hint code; its global position comes from mapToGlobal.
         QHelpEvent ipucu(QEvent::ToolTip, nokta, alan->mapToGlobal(nokta));
         QCoreApplication::sendEvent(alan, &ipucu);
     }},
    {"order submission", Kim::Bayi,
     [](AnaPencereFixture &fx) {
         // Here the user gets the handler's own "Sipariş Kaydedilemedi" text rather than a "Hata :
         // " text.
         fx.sql(QStringLiteral("CREATE TRIGGER hata_testi BEFORE INSERT ON tb_siparis BEGIN "
                               "SELECT RAISE(ABORT, 'Sipariş tablosu kilitli'); END"));
     },
     QStringLiteral("Sipariş Kaydedilemedi"),
     [](AnaPencereFixture &fx, const std::function<void()> &boz) {
         // The connection drops while the user fills in the order information.
         siparisDiyaloglari(fx, boz);
         // Because boz was handed to siparisDiyaloglari, the failure starts inside the order
         // information step, after this click has begun the submission.
         QTest::mouseClick(fx.frm->sepetSayfasi()->btnHemenGonder, Qt::LeftButton);
     }},
    {"payment routing", Kim::Bayi,
     [](AnaPencereFixture &fx) {
         fx.sql(QStringLiteral("ALTER TABLE tb_carisabit RENAME COLUMN PESIN_ODEME TO PESIN_ODEME_YOK"));
     },
     QStringLiteral("Hata : no such column: PESIN_ODEME"),
     [](AnaPencereFixture &fx, const std::function<void()> &boz) {
         // No callback this time: boz runs before the click, so the renamed column is already gone
         // when the routing lookup reads it.
         siparisDiyaloglari(fx);
         boz();
         QTest::mouseClick(fx.frm->sepetSayfasi()->btnHemenGonder, Qt::LeftButton);
     }},
    {"card payment page", Kim::Bayi,
     [](AnaPencereFixture &fx) {
         fx.sql(QStringLiteral("CREATE TRIGGER hata_testi BEFORE INSERT ON tb_odemeistek BEGIN "
                               "SELECT RAISE(ABORT, 'Ödeme isteği kilitli'); END"));
     },
     QStringLiteral("Hata : Ödeme isteği kilitli"),
     [](AnaPencereFixture &fx, const std::function<void()> &boz) {
         // Moving to the receipt tab first makes the later switch back to tabPos a real change;
         // that switch, made after boz, is what opens the card payment page and meets the failure.
         fx.frm->pgcSanalPos->setCurrentWidget(fx.frm->tabPosMakbuz);
         boz();
         fx.frm->pgcSanalPos->setCurrentWidget(fx.frm->tabPos);
     }},
    {"returns page", Kim::Plasiyer,
     [](AnaPencereFixture &fx) {
         fx.sql(QStringLiteral("CREATE TRIGGER hata_testi BEFORE INSERT ON tb_iadeistek BEGIN "
                               "SELECT RAISE(ABORT, 'İade isteği kilitli'); END"));
     },
     QStringLiteral("Hata : İade isteği kilitli"),
     [](AnaPencereFixture &fx, const std::function<void()> &boz) {
         boz();
         // The returns handler is called directly, not through the event loop.
         fx.frm->btnIadeClick();
     }},
};

} // namespace

// Runs every handler in kIslemler against both a database error and a lost connection, each on a
// fresh fixture.
TEST(PencereHataYolu, EveryHandlerSurvivesADatabaseErrorAndALostConnection)
{
    for (const Islem &islem : kIslemler) {
        for (const bool kopma : {false, true}) {
            SCOPED_TRACE(std::string(islem.ad) + (kopma ? ", lost connection" : ", database error"));
            AnaPencereFixture fx;
            sepetteBasla(fx, islem.kim);
            // Stops the whole test when setup failed inside sepetteBasla, since its ASSERTs cannot
            // end the test themselves.
            if (::testing::Test::HasFatalFailure())
                return;
            // boz chooses the failure for this pass: deleting the company file when kopma is set,
            // otherwise the scenario's own database error.
            islem.calistir(fx, [&] {
                if (kopma)
                    sirketDosyasiniSil(fx);
                else
                    islem.veritabaniHatasi(fx);
            });
            olaylariIsle();

            const QStringList mesajlar = fx.gosterilenMesajlar();
            const QString hepsi = mesajlar.join(QLatin1Char('|'));
            if (kopma) {
                // No error box: the connection check, which cannot reopen the missing file.
                EXPECT_EQ(mesajlar.count(kBaglantiKoptu), 1) << hepsi.toStdString();
                EXPECT_FALSE(hepsi.contains(QStringLiteral("Hata :"))) << hepsi.toStdString();
                EXPECT_FALSE(hepsi.contains(QStringLiteral("Sipariş Kaydedilemedi"))) << hepsi.toStdString();
                EXPECT_FALSE(ProgramDurumu::GirisYapildi);
                EXPECT_FALSE(fx.frm->isVisible()); // the window closed in order
                // The reconnect did not make an empty database in place of the lost one.
                EXPECT_FALSE(QFile::exists(QDir(fx.companyDb.dir()).filePath(companydb::companyFileName())));
            } else {
                ASSERT_FALSE(mesajlar.isEmpty());
                // For a database error the last message starts with the expected text, and the
                // program stays logged in, visible and connected.
                EXPECT_TRUE(mesajlar.last().startsWith(islem.beklenenMesaj)) << hepsi.toStdString();
                EXPECT_FALSE(mesajlar.contains(kBaglantiKoptu));
                EXPECT_TRUE(ProgramDurumu::GirisYapildi);
                EXPECT_TRUE(fx.frm->isVisible());
                EXPECT_TRUE(fx.data->dbSirket.isOpen());
            }
        }
    }
}

// "Port Kontrol" reads the server address and port from Ayarlar.ini with the key of Dagitim.ini.
TEST(PencereHataYolu, PortCheckWithUnreadableSettingsOrALostConnectionKeepsTheProgramUp)
{
    // One settings scenario for the "Port Kontrol" dialog, with the message it should show.
    struct Vaka {
        const char *ad;
        bool dagitimVar;       // Dagitim.ini beside the program
        QString host;          // the stored host value
        bool yoklamaKopar;     // the probe fails with a lost connection
        QString beklenen;
    };
    // Only the prefix is compared, since the reason follows the colon.
    const QString ayarHatasi = QStringLiteral("Hata : Ayarlar.ini içindeki sunucu adresi veya port okunamadı: ");
    // The first two cases fail while reading the settings, so the probe is never called; in the
    // third the settings are read and the single probe call throws a 10054 socket error, which
    // HataKontrol treats as a lost connection.
    const Vaka vakalar[] = {
        {"missing Dagitim.ini", false, QStringLiteral("QWJDREVGR0g="), false, ayarHatasi},
        {"damaged host value", true, QStringLiteral("bu-bir-sifre-degil!"), false, ayarHatasi},
        {"lost connection", true, QString(), true, kBaglantiKoptu},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        AnaPencereFixture fx;
        fx.kurBayi();
        ASSERT_TRUE(fx.baslat());
        // Copies Dagitim.ini from the test binary's directory into the fixture's program
        // directory.
        if (v.dagitimVar)
            ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Dagitim.ini")),
                                    fx.program.filePath(QStringLiteral("Dagitim.ini"))));
        {
            // The block ends the QSettings object, which writes Ayarlar.ini before TProperties
            // below reads it.
            QSettings ini(fx.program.filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Connect/Host"), v.host);
        }
        // The window's settings object reads Dagitim.ini when it is made; the dialog gets its own.
        TProperties ayarlar(fx.program.path());
        TfrmTransfer transfer(ayarlar, fx.frm.get());
        int yoklama = 0;
        // The probe counts its calls; when the connection is to drop, it deletes the company file
        // before throwing, so the connection check cannot reopen it.
        transfer.portProbe = [&](const QString &, int) -> bool {
            ++yoklama;
            if (v.yoklamaKopar) {
                sirketDosyasiniSil(fx);
                throw db::DbError(QStringLiteral("Socket Error # 10054 Connection reset by peer."));
            }
            return true;
        };
        fx.messages.clear();
        transfer.show();
        olaylariIsle();

        const QStringList mesajlar = fx.gosterilenMesajlar();
        // Exactly one message, both ports reported closed, and the port icon's tooltip set to
        // "Bağlanamadı".
        ASSERT_EQ(mesajlar.size(), 1) << mesajlar.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(mesajlar[0].startsWith(v.beklenen)) << mesajlar[0].toStdString();
        EXPECT_EQ(yoklama, v.yoklamaKopar ? 1 : 0);
        EXPECT_FALSE(transfer.qivPortAcik());
        EXPECT_FALSE(transfer.sqlPortAcik());
        EXPECT_EQ(transfer.imgQivPort->toolTip(), QStringLiteral("Bağlanamadı"));
    }
}
