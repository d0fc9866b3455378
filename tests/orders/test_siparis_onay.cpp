/*
 * Tests the order approval page and its waiting-order queue. First comes the pure
 * OnayDuyurusuKarari decision table, then a fixture that builds TSiparisOnaySayfasi on the demo
 * company database as user D01. The fixture replaces the page's environment hooks (queue in front,
 * program active, sound, desktop alert) with lambdas that record into its fields. sayfa()
 * overrides a base class's accessor, so the inherited grid helpers work on the fixture's page.
 * Each test loads the queue through btnYenile or the timer handler and checks rows, cell text,
 * icons and hints, announcements, the lock dialog, the detail and error hooks, the navigator and
 * incremental search.
 */
#include "orders/SiparisOnaySayfasi.h"
#include "orders/frmSiparisKilit.h"
#include "orders/test_siparis_onay_gridi.h"
#include "SirketTestOrtami.h"

#include "common/grid/GridNavigator.h"
#include "common/grid/GridView.h"
#include "companydb/DemoData.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "db/DbError.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

TEST(OnayDuyurusu, AnnouncesOnlyWhenTheQueueIsNotInFrontOfTheActiveProgram)
{
    // Inputs are queue in front, program active, waiting row count, and the "Ses" and "Mesaj"
    // boxes; the expected value's fields are announce, sound and message, and an empty value means
    // silence.
    struct Vaka {
        bool onunde, etkin;
        int satir;
        bool ses, mesaj;
        OnayDuyurusu beklenen;
    };
    // Worked case: not in front, program active, 3 rows, "Ses" off and "Mesaj" on give {true,
    // false, true}, an announcement with a message but no sound. A count of 0 announces nothing
    // even when the queue is not in front.
    const Vaka vakalar[] = {
        {true, true, 5, true, true, {}},                    // the user looks at the queue
        {false, true, 5, true, true, {true, true, true}},   // another work area
        {true, false, 5, true, true, {true, true, true}},   // another application in front
        {false, false, 5, true, true, {true, true, true}},
        {false, true, 0, true, true, {}},                   // nothing waits
        {false, true, 3, false, true, {true, false, true}}, // "Ses" off
        {false, true, 3, true, false, {true, true, false}}, // "Mesaj" off
        {false, true, 1, false, false, {true, false, false}},
    };
    for (const Vaka &v : vakalar) {
        // The trace prints the five inputs, so a failure names its row of the table.
        SCOPED_TRACE(testing::Message() << v.onunde << v.etkin << v.satir << v.ses << v.mesaj);
        EXPECT_EQ(OnayDuyurusuKarari(v.onunde, v.etkin, v.satir, v.ses, v.mesaj), v.beklenen);
    }
}

class SiparisOnayTest : public SirketTestOrtami, public KuyrukGridi {
protected:
    // Owned by the fixture and built in SetUp after the support login, on the same connection that
    // the helpers query.
    std::unique_ptr<TSiparisOnaySayfasi> m_sayfa;
    int sesler = 0;
    QList<QPair<QString, QString>> uyarilar;
    // Returned by the kuyrukOnunde hook; tests set it before each load to decide whether an
    // announcement is due.
    bool onunde = false;

    void SetUp() override
    {
        destekGirisi(QStringLiteral("D01"));
        m_sayfa = std::make_unique<TSiparisOnaySayfasi>(temp.db(), user, properties);
        // A fixed size gives the grid room for the clicks on cells and the page moves in the later
        // tests.
        sayfa().resize(1200, 500);
        sayfa().kuyrukOnunde = [this] { return onunde; };
        // The program counts as active unless a test replaces this hook.
        sayfa().programEtkin = [] { return true; };
        sayfa().sesCal = [this] { ++sesler; };
        sayfa().masaustuUyarisi = [this](const QString &m, const QString &a) { uyarilar.append({m, a}); };
    }

    TSiparisOnaySayfasi &sayfa() override { return *m_sayfa; }
    // The condition text goes straight into the SQL; every caller passes a fixed condition.
    // Returns the lowest matching order of the demo dealer and throws if there is none.
    qlonglong siparis(const QString &kosul)
    {
        const db::ResultSet r = temp.db().query(
            QStringLiteral("select siparis_no from tb_siparis where cari_kodu=:c and ") + kosul + QStringLiteral(" order by siparis_no"),
            {{QStringLiteral("c"), companydb::kDemoDealerCode}});
        if (r.isEmpty())
            throw db::DbError(QStringLiteral("Demo verisinde sipariş yok: ") + kosul);
        return r.toInt(0, QStringLiteral("siparis_no"));
    }
    // The kilitli flag of one order, read through the fixture's connection.
    QString kilitDurumu(qlonglong no)
    {
        return temp.db().scalar(QStringLiteral("select kilitli from tb_siparis where siparis_no=:n"), {{QStringLiteral("n"), no}}).toString();
    }
};

TEST_F(SiparisOnayTest, TopPanelStartsWithEveryBoxTickedAndTheQueueColumnsInOrder)
{
    EXPECT_EQ(sayfa().btnSiparisAc->text(), QStringLiteral("Sipariş Aç"));
    EXPECT_EQ(sayfa().btnYenile->text(), QStringLiteral("Yenile"));
    EXPECT_EQ(sayfa().btnKilitle->text(), QStringLiteral("Kilitle / Aç"));
    // All three boxes start ticked, so by default the queue leaves locked orders out.
    for (QCheckBox *c : {sayfa().chkSes, sayfa().chkMesaj, sayfa().chkKilit})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_EQ(sayfa().chkKilit->text(), QStringLiteral("Kilitliler Gelmesin"));

    QStringList basliklar;
    for (int c = 0; c < grid().model()->columnCount(); ++c)
        basliklar << grid().model()->headerData(c, Qt::Horizontal).toString();
    // Seventeen columns in this order; only column 0, "Sebep", is hidden.
    EXPECT_EQ(basliklar, (QStringList{"Sebep", "Sipariş No", "Sevkiyat Yeri", "Sipariş Tarihi", "Bakiye Takip",
                                      "Sevk Firma", "Kilit", "Cari Kodu", "Koşul Kodu", "Plasiyer Kodu", "Muhasebe Onay",
                                      "Cari İsim", "İlçe", "İl", "Tutar", "Siparis Not", "İşlem Durumu"}));
    EXPECT_TRUE(grid().isColumnHidden(0));
    for (int c = 1; c < grid().model()->columnCount(); ++c)
        EXPECT_FALSE(grid().isColumnHidden(c)) << c;
    // The two spaces in the menu caption are part of the expected text.
    EXPECT_EQ(sayfa().mmHataGoster->text(), QStringLiteral("Hata  Göster"));
}

TEST_F(SiparisOnayTest, LockedOrdersComeOnlyWhenTheBoxIsUntickedWithTheirPictureAndReason)
{
    const qlonglong kilitli = siparis(QStringLiteral("onaylanmis='H' and kilitli='E'"));
    const qlonglong acik = siparis(QStringLiteral("onaylanmis='H' and kilitli='H'"));
    // With the box ticked, the locked order is missing and the open one is present.
    sayfa().btnYenile->click();
    EXPECT_EQ(satirOf(kilitli), -1);
    EXPECT_GE(satirOf(acik), 0);
    const int kilitsizSayi = grid().model()->rowCount();

    // Unticked, KILIT goes without a value: every waiting or failed order, locked ones too.
    sayfa().chkKilit->setChecked(false);
    sayfa().btnYenile->click();
    // The expected row count is every order in state "H" or "X", locked or not.
    const int hepsi = temp.db().scalar(QStringLiteral("select count(*) from tb_siparis where onaylanmis in ('H','X')")).toInt();
    EXPECT_EQ(grid().model()->rowCount(), hepsi);
    EXPECT_GT(hepsi, kilitsizSayi);
    const int r = satirOf(kilitli);
    ASSERT_GE(r, 0);
    // A locked cell shows an icon and no text, and its hint is the locking user and the reason on
    // two lines; an open order's cell has neither an icon nor a hint.
    const QModelIndex kilitHucresi = grid().model()->index(r, kolon(QStringLiteral("kilitli")));
    EXPECT_FALSE(kilitHucresi.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(kilitHucresi.data(Qt::DisplayRole).toString().isEmpty());
    EXPECT_EQ(kilitHucresi.data(Qt::ToolTipRole).toString(), QStringLiteral("Kilitleyen: D01\nFiyat teyidi bekleniyor."));
    const QModelIndex acikHucre = grid().model()->index(satirOf(acik), kolon(QStringLiteral("kilitli")));
    EXPECT_FALSE(acikHucre.data(Qt::DecorationRole).isValid());
    EXPECT_TRUE(acikHucre.data(Qt::ToolTipRole).toString().isEmpty());
}

TEST_F(SiparisOnayTest, StateAmountAndFooterShowInTheTurkishForm)
{
    sayfa().chkKilit->setChecked(false);
    sayfa().btnYenile->click();
    const qlonglong hatali = siparis(QStringLiteral("onaylanmis='X'"));
    const qlonglong bekleyen = siparis(QStringLiteral("onaylanmis='H'"));
    // State "X" shows "Hata Aktarılamadı" with an icon and the stored error text as its hint;
    // state "H" shows "Beklemede".
    const QModelIndex durumX = grid().model()->index(satirOf(hatali), kolon(QStringLiteral("ONAYLANMIS")));
    EXPECT_EQ(durumX.data().toString(), QStringLiteral("Hata Aktarılamadı"));
    EXPECT_FALSE(durumX.data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(durumX.data(Qt::ToolTipRole).toString(), QStringLiteral("Netsis Uyari Mesajı: Cari hesap kilitli, belge kaydedilemedi."));
    EXPECT_EQ(hucre(satirOf(bekleyen), QStringLiteral("ONAYLANMIS")), QStringLiteral("Beklemede"));

    // Amount: thousands dot, decimal comma, right-aligned; the footer sums whole kuruş.
    const db::ResultSet rs = temp.db().query(QStringLiteral(
        "select siparis_no, genel_toplam from tb_siparis where onaylanmis in ('H','X')"));
    // Each amount is rounded to whole kuruş before adding, so the footer is compared with an exact
    // integer sum. For example, 1250.5 becomes 125050 kuruş and is shown as "1.250,50".
    qlonglong kurus = 0;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const qlonglong k = qRound64(rs.toDouble(i, QStringLiteral("genel_toplam")) * 100);
        kurus += k;
        const int r = satirOf(rs.toInt(i, QStringLiteral("siparis_no")));
        const QString beklenen = QLocale(QLocale::Turkish).toString(double(k) / 100.0, 'f', 2);
        EXPECT_EQ(hucre(r, QStringLiteral("genel_toplam")), beklenen);
    }
    const QModelIndex tutar = grid().model()->index(0, kolon(QStringLiteral("genel_toplam")));
    // Only row 0 is checked for right alignment.
    EXPECT_TRUE(Qt::Alignment(tutar.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignRight);
    ASSERT_GT(kurus, 100000) << "the demo queue should sum above a thousand lira";
    EXPECT_EQ(grid().footer()->text(kolon(QStringLiteral("genel_toplam"))),
              QLocale(QLocale::Turkish).toString(double(kurus) / 100.0, 'f', 2));
    // The order-number column's footer shows the row count.
    EXPECT_EQ(grid().footer()->text(kolon(QStringLiteral("siparis_no"))), QString::number(rs.rowCount()));
}

TEST_F(SiparisOnayTest, ALoadAnnouncesTheLastOrderUnlessTheQueueIsInFront)
{
    onunde = false;
    // With the queue not in front, a timer load plays one sound, raises one alert and moves the
    // focus to the last row.
    sayfa().tmrSiparisOnayTimer();
    const int n = grid().model()->rowCount();
    ASSERT_GT(n, 1);
    EXPECT_EQ(sesler, 1);
    ASSERT_EQ(uyarilar.size(), 1);
    // The focus went to the last order, and the alert names its customer and the count.
    EXPECT_EQ(grid().currentIndex().row(), n - 1);
    // The alert's first part is the last row's customer code, a space and the customer name; its
    // second part is the row count.
    EXPECT_EQ(uyarilar[0].first, hucre(n - 1, QStringLiteral("cari_kodu")) + QLatin1Char(' ') + hucre(n - 1, QStringLiteral("cari_isim")));
    EXPECT_EQ(uyarilar[0].second, QString::number(n));

    // With "Ses" off, the next load still raises an alert but plays no sound.
    sayfa().chkSes->setChecked(false);
    sayfa().tmrSiparisOnayTimer();
    EXPECT_EQ(sesler, 1);
    EXPECT_EQ(uyarilar.size(), 2);

    // In front of the active program: nothing, and the user keeps the row he was on.
    onunde = true;
    sayfa().chkSes->setChecked(true);
    // The user is put on row 0 and the queue is refreshed in front of the active program: nothing
    // is announced and row 0 stays current.
    grid().setCurrentIndex(grid().model()->index(0, 1));
    sayfa().btnYenile->click();
    EXPECT_EQ(sesler, 1);
    EXPECT_EQ(uyarilar.size(), 2);
    EXPECT_EQ(grid().currentIndex().row(), 0);

    // In front but another application is active: announced again.
    sayfa().programEtkin = [] { return false; };
    sayfa().btnYenile->click();
    EXPECT_EQ(sesler, 2);
    EXPECT_EQ(uyarilar.size(), 3);
}

TEST_F(SiparisOnayTest, ARefreshThatFailsIsSwallowedAndKeepsTheRows)
{
    sayfa().btnYenile->click();
    const int n = grid().model()->rowCount();
    ASSERT_GT(n, 0);
    sesler = 0;
    // Renaming the table makes every later load fail.
    temp.db().exec(QStringLiteral("alter table tb_siparis rename to tb_siparis_yok"));
    EXPECT_NO_THROW(sayfa().tmrSiparisOnayTimer());
    sayfa().btnYenile->click();
    // A failed load shows no message, keeps the previous rows and plays no sound.
    EXPECT_TRUE(seam.shown.isEmpty());
    EXPECT_EQ(grid().model()->rowCount(), n);
    EXPECT_EQ(sesler, 0);
}

TEST_F(SiparisOnayTest, OpeningALockedOrderIsRefusedAndTheDimmingComesBackInEveryCase)
{
    QStringList olaylar;
    // Records each dimming change as "ac" or "kapat" and each detail opening as "detay", so the
    // order of steps can be compared.
    sayfa().modalKarartma = [&](bool acik) { olaylar << (acik ? QStringLiteral("ac") : QStringLiteral("kapat")); };
    QStringList acilan;
    sayfa().siparisDetay = [&](const QString &no) {
        olaylar << QStringLiteral("detay");
        acilan << no;
    };
    sayfa().chkKilit->setChecked(false);
    onunde = true;
    sayfa().show();
    sayfa().btnYenile->click();

    odakla(siparis(QStringLiteral("onaylanmis='H' and kilitli='E'")));
    sayfa().btnSiparisAc->click();
    ASSERT_EQ(seam.shown.size(), 1);
    EXPECT_EQ(seam.shown[0].text, QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."));
    EXPECT_EQ(seam.shown[0].kind, int(Dikkat));
    EXPECT_TRUE(acilan.isEmpty());
    // Even when a locked order is refused, the dimming is turned off and back on around the
    // warning.
    EXPECT_EQ(olaylar, (QStringList{"kapat", "ac"}));

    // An open order: the detail runs with the dimming off, a double-click does the same.
    olaylar.clear();
    const qlonglong acik = siparis(QStringLiteral("onaylanmis='H' and kilitli='H'"));
    odakla(acik);
    sayfa().btnSiparisAc->click();
    EXPECT_EQ(acilan, QStringList{QString::number(acik)});
    EXPECT_EQ(olaylar, (QStringList{"kapat", "detay", "ac"}));
    odakla(acik);
    const QModelIndex i = grid().currentIndex();
    grid().scrollTo(i);
    // A click selects the cell and a double-click opens the detail a second time.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(i).center());
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, grid().visualRect(i).center());
    EXPECT_EQ(acilan.size(), 2);

    // A detail that fails: reported, the dimming back on.
    olaylar.clear();
    QStringList hatalar;
    // The detail hook throws; hataBildir receives the exception text, and the dimming still comes
    // back on after it.
    sayfa().hataBildir = [&](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
    sayfa().siparisDetay = [&](const QString &) {
        olaylar << QStringLiteral("detay");
        throw std::runtime_error("detay açılamadı");
    };
    sayfa().btnSiparisAc->click();
    EXPECT_EQ(olaylar, (QStringList{"kapat", "detay", "ac"}));
    EXPECT_EQ(hatalar, QStringList{QStringLiteral("detay açılamadı")});
}

TEST_F(SiparisOnayTest, ErrorEntryIsOfferedOnlyForAFailedTransfer)
{
    QStringList gosterilen;
    sayfa().hataGoster = [&](const QString &no, const QString &hata) { gosterilen << no + QLatin1Char('|') + hata; };
    sayfa().chkKilit->setChecked(false);
    sayfa().btnYenile->click();
    const qlonglong hatali = siparis(QStringLiteral("onaylanmis='X'"));
    // For each row, the error entry is enabled exactly when that row's state cell reads "Hata
    // Aktarılamadı".
    for (int r = 0; r < grid().model()->rowCount(); ++r) {
        grid().setCurrentIndex(grid().model()->index(r, 1));
        const bool x = hucre(r, QStringLiteral("ONAYLANMIS")) == QStringLiteral("Hata Aktarılamadı");
        EXPECT_EQ(sayfa().mmHataGoster->isEnabled(), x) << r;
    }
    odakla(hatali);
    sayfa().mmHataGoster->trigger();
    // hataGoster receives the order number and the stored error text, joined here with "|".
    EXPECT_EQ(gosterilen, QStringList{QString::number(hatali) + QStringLiteral("|Netsis Uyari Mesajı: Cari hesap kilitli, belge kaydedilemedi.")});
}

TEST_F(SiparisOnayTest, LockThroughTheDialogThenUnlockWithWrongAndRightPassword)
{
    QStringList sifreler; // typed into the real dialog, one per opening
    QList<bool> sonuclar;
    QStringList basliklar;
    // Stands in for running the dialog: it calls FormShow, records the caption, types the next
    // queued password and presses "Tamam". sifreler must hold one password for every opening.
    sayfa().kilitDialoguGoster = [&](TfrmSiparisKilit &d) {
        d.FormShow();
        basliklar << d.windowTitle();
        d.edtSifre->setText(sifreler.takeFirst());
        sonuclar << d.btnEvetClick();
    };
    sayfa().chkKilit->setChecked(false);
    onunde = true;
    sayfa().btnYenile->click();
    const qlonglong no = siparis(QStringLiteral("onaylanmis='H' and kilitli='H'"));
    odakla(no);

    // First opening: the unlocked order is locked with "Gizli7".
    sifreler << QStringLiteral("Gizli7");
    sayfa().btnKilitle->click();
    EXPECT_EQ(kilitDurumu(no), QStringLiteral("E"));
    // The dialog reloaded the queue: the lock picture and the refusal.
    EXPECT_FALSE(grid().model()->index(satirOf(no), kolon(QStringLiteral("kilitli"))).data(Qt::DecorationRole).value<QIcon>().isNull());
    odakla(no);
    seam.clear();
    sayfa().btnSiparisAc->click();
    ASSERT_EQ(seam.shown.size(), 1);
    EXPECT_EQ(seam.shown[0].text, QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."));

    seam.clear();
    // Two more openings: "gizli7" differs in case and is refused, so the order stays "E"; "Gizli7"
    // unlocks it. That gives the captions lock, unlock, unlock and the results true, false, true.
    sifreler << QStringLiteral("gizli7") << QStringLiteral("Gizli7");
    sayfa().btnKilitle->click();
    EXPECT_EQ(kilitDurumu(no), QStringLiteral("E"));
    odakla(no);
    sayfa().btnKilitle->click();
    EXPECT_EQ(kilitDurumu(no), QStringLiteral("H"));
    EXPECT_EQ(basliklar, (QStringList{"Sipariş Kilitle", "Sipariş Kilit Aç", "Sipariş Kilit Aç"}));
    EXPECT_EQ(sonuclar, (QList<bool>{true, false, true}));
    QStringList mesajlar;
    for (const auto &m : seam.shown)
        mesajlar << m.text;
    // The lock's own message was cleared before the unlock attempts, so only the refusal and the
    // unlock note remain.
    EXPECT_EQ(mesajlar, (QStringList{"Girdiğiniz şifre hatalı", "Sipariş Kilidi Açılmıştır.."}));
    // After the unlock and the dialog's reload, the lock cell has no icon.
    EXPECT_FALSE(grid().model()->index(satirOf(no), kolon(QStringLiteral("kilitli"))).data(Qt::DecorationRole).isValid());
}

// A queue answer without the state, error and lock reason fields: moving the focus, the menu
// and the hints read nothing instead of throwing out of the grid.
TEST_F(SiparisOnayTest, QueueAnswerWithoutAFieldThrowsNothingOutOfTheGrid)
{
    // A hand-built answer with only four columns replaces the queue, without the state, error and
    // reason fields.
    db::ResultSet eksik;
    eksik.setColumns({"siparis_no", "cari_kodu", "cari_isim", "kilitli"});
    eksik.appendRow({qlonglong(7), QStringLiteral("1203"), QStringLiteral("DEMO"), QStringLiteral("E")});
    grid().setResultSet(eksik);
    EXPECT_NO_THROW(odakla(7));
    // With no state field, the error entry stays disabled after moving the focus and after the
    // context menu.
    EXPECT_FALSE(sayfa().mmHataGoster->isEnabled());
    // The context menu is requested by emitting the signal directly, then closed through ppHata.
    EXPECT_NO_THROW(emit grid().customContextMenuRequested(QPoint(5, 5)));
    sayfa().ppHata->close();
    EXPECT_FALSE(sayfa().mmHataGoster->isEnabled());
    for (const char *alan : {"kilitli", "ONAYLANMIS"}) {
        SCOPED_TRACE(alan);
        // Preset to "?" so that a throw leaves a value that fails the comparison.
        QVariant ipucu = QStringLiteral("?");
        EXPECT_NO_THROW(ipucu = veri(0, QLatin1String(alan), Qt::ToolTipRole));
        // the column's own hint, nothing from the row
        EXPECT_EQ(ipucu.toString(), grid().gridModel()->gridLayout().columns[kolon(QLatin1String(alan))].hint);
    }
    EXPECT_TRUE(seam.shown.isEmpty());
}

TEST_F(SiparisOnayTest, NavigatorMovesBookmarksAndFiltersTheQueue)
{
    sayfa().chkKilit->setChecked(false);
    onunde = true;
    sayfa().show();
    sayfa().btnYenile->click();
    GridNavigator &nav = *sayfa().navigator;
    const int n = grid().model()->rowCount();
    ASSERT_GT(n, 3);
    // The first, previous, next and last buttons move the current row by one or to either end.
    nav.btnSon->click();
    EXPECT_EQ(nav.currentRow(), n - 1);
    nav.btnOnceki->click();
    EXPECT_EQ(nav.currentRow(), n - 2);
    nav.btnIlk->click();
    EXPECT_EQ(nav.currentRow(), 0);
    nav.btnSonraki->click();
    EXPECT_EQ(nav.currentRow(), 1);
    // Moving a page forward from row 1 lands beyond row 1; moving back from there lands on row 0.
    nav.btnSonrakiSayfa->click();
    EXPECT_GT(nav.currentRow(), 1);
    nav.btnOncekiSayfa->click();
    EXPECT_EQ(nav.currentRow(), 0); // fewer than a page before: the first row

    // The bookmark finds its order again after a reload that moved it.
    const qlonglong no = hucre(2, QStringLiteral("siparis_no")).toLongLong();
    // Row 2 is bookmarked, then a descending sort and a reload move it; going to the bookmark must
    // land on the same order number.
    grid().setCurrentIndex(grid().model()->index(2, 1));
    nav.btnYerIsareti->click();
    grid().sortByColumn(kolon(QStringLiteral("siparis_no")), Qt::DescendingOrder);
    sayfa().btnYenile->click();
    nav.btnIlk->click();
    nav.btnYerIsaretineGit->click();
    EXPECT_EQ(hucre(nav.currentRow(), QStringLiteral("siparis_no")).toLongLong(), no);

    // The filter keeps the rows of one customer.
    const QString cari = hucre(0, QStringLiteral("cari_kodu"));
    // The customer name of row 0 is typed into the filter: every visible row has that customer's
    // code, fewer than all are shown, and the counter reads "1 / count".
    nav.btnFiltre->click();
    nav.edtFiltre->setText(hucre(0, QStringLiteral("cari_isim")));
    const int gorunen = grid().model()->rowCount();
    for (int r = 0; r < gorunen; ++r)
        EXPECT_EQ(hucre(r, QStringLiteral("cari_kodu")), cari);
    EXPECT_GT(gorunen, 0);
    EXPECT_LT(gorunen, n);
    EXPECT_EQ(nav.gorunenSatirSayisi(), gorunen);
    EXPECT_EQ(nav.lblKayit->text(), QStringLiteral("1 / %1").arg(gorunen));
    // The filtered page is also saved as an image, and the save must succeed.
    EXPECT_TRUE(sayfa().grab().save(QStringLiteral("/tmp/SiparisOnay_filtre.png")));
    // Typed without Turkish letters ("sari" for "SARI"), the name still matches.
    nav.edtFiltre->clear();
    ASSERT_EQ(grid().model()->rowCount(), n);
    int satir = -1;
    QString yazilan;
    for (int r = 0; r < n && satir < 0; ++r)
        for (const QString &kelime : hucre(r, QStringLiteral("cari_isim")).split(QLatin1Char(' ')))
            if (kelime.contains(QLatin1Char('I')) && std::all_of(kelime.begin(), kelime.end(), [](QChar c) { return c.unicode() < 128; })) {
                satir = r;
                // QString::toLower is not locale-aware, so "I" becomes dotted "i", not the Turkish
                // dotless "ı"; the filter must still show the row.
                yazilan = kelime.toLower();
                break;
            }
    ASSERT_GE(satir, 0) << "a customer name with a word such as SARI";
    const QString aranan = hucre(satir, QStringLiteral("siparis_no"));
    nav.edtFiltre->setText(yazilan);
    bool bulundu = false;
    for (int r = 0; r < grid().model()->rowCount(); ++r)
        bulundu = bulundu || hucre(r, QStringLiteral("siparis_no")) == aranan;
    EXPECT_TRUE(bulundu) << yazilan.toStdString();
    // Pressing the filter button again turns the filter off, and all n rows are counted again.
    nav.btnFiltre->click();
    EXPECT_EQ(nav.gorunenSatirSayisi(), n);
}

TEST_F(SiparisOnayTest, TypingInTheGridFindsTheCustomerIncrementally)
{
    sayfa().chkKilit->setChecked(false);
    onunde = true;
    sayfa().show();
    sayfa().btnYenile->click();
    const int n = grid().model()->rowCount();
    // The target is the last row's customer, which must differ from row 0's; ilk is the first row
    // carrying that code.
    const QString hedef = hucre(n - 1, QStringLiteral("cari_kodu"));
    ASSERT_NE(hucre(0, QStringLiteral("cari_kodu")), hedef) << "the demo queue should end with another customer";
    int ilk = -1;
    for (int r = 0; r < n && ilk < 0; ++r)
        if (hucre(r, QStringLiteral("cari_kodu")) == hedef)
            ilk = r;
    grid().setFocus();
    grid().setCurrentIndex(grid().model()->index(0, kolon(QStringLiteral("cari_kodu"))));
    // The code is typed into the grid from row 0; the current row must jump to the first row with
    // that code and stay in the customer-code column.
    QTest::keyClicks(grid().viewport(), hedef);
    EXPECT_EQ(grid().currentIndex().row(), ilk);
    EXPECT_EQ(grid().currentIndex().column(), kolon(QStringLiteral("cari_kodu")));
}

} // namespace
