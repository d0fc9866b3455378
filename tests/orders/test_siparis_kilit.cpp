/*
 * Tests the order lock dialog against the demo company database. Each test picks a waiting order
 * of the demo dealer and opens the dialog filled from that order's approval queue row, as the
 * queue does. It then presses "Tamam" through btnEvetClick and reads the order's lock columns back
 * from tb_siparis. The fixture counts queue reloads in yenileme through the dialog's kuyruguYenile
 * callback and reads shown messages from seam, so a test can check the stored row, the message
 * text and kind, and whether the queue was reloaded. The concurrency tests change the row through
 * a second connection while the dialog is open.
 */
#include "orders/frmSiparisKilit.h"
#include "SirketTestOrtami.h"

#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "companydb/TestFixture.h"
#include "common/HataYakalayici.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The four lock columns of one tb_siparis row, all read as strings; kilitli holds "E" or "H" in
// every test here.
struct KilitSatiri {
    QString kilitli, sifre, aciklama, kullanici;
};

class SiparisKilitTest : public SirketTestOrtami {
protected:
    // Raised by the kuyruguYenile callback that ac gives each dialog; tests expect 1 after a
    // successful save and 0 after a refusal, an error, a cancel or an empty password.
    int yenileme = 0;

    void SetUp() override
    {
        // Every test runs as support user D02, the code the lock test expects in kilit_kullanici.
        destekGirisi(QStringLiteral("D02"));
    }

    // The demo dealer's first waiting order in the given lock state.
    qlonglong bekleyenSiparis(bool kilitli) const
    {
        // Ordering by siparis_no makes the choice repeatable: the lowest-numbered unapproved order
        // of the demo dealer with the requested lock flag.
        const db::ResultSet r = db().query(
            QStringLiteral("select siparis_no from tb_siparis where cari_kodu=:cari and onaylanmis='H' and kilitli=:kilitli "
                           "order by siparis_no"),
            {{QStringLiteral("cari"), companydb::kDemoDealerCode},
             {QStringLiteral("kilitli"), kilitli ? QStringLiteral("E") : QStringLiteral("H")}});
        // Throwing when no row comes back fails the test instead of going on with a made-up order
        // number.
        if (r.isEmpty())
            throw db::DbError(QStringLiteral("Demo verisinde bekleyen sipariş yok"));
        return r.toInt(0, QStringLiteral("siparis_no"));
    }

    // Reads row 0, so the order must exist. Passing the connection lets a test read through a
    // connection other than the default one.
    KilitSatiri satir(const db::Database &baglanti, qlonglong no) const
    {
        const db::ResultSet r = baglanti.query(
            QStringLiteral("select kilitli,kilit_sifre,kilit_aciklama,kilit_kullanici from tb_siparis where siparis_no=:no"),
            {{QStringLiteral("no"), no}});
        return {r.str(0, QStringLiteral("kilitli")), r.str(0, QStringLiteral("kilit_sifre")),
                r.str(0, QStringLiteral("kilit_aciklama")), r.str(0, QStringLiteral("kilit_kullanici"))};
    }
    KilitSatiri satir(qlonglong no) const { return satir(db(), no); }

    // Opens the dialog as the approval queue does: the fields come from the queue's row.
    std::unique_ptr<TfrmSiparisKilit> ac(qlonglong no)
    {
        // A null KILIT asks for the queue with locked orders included, so the order is found
        // whatever its lock state; the dialog is seeded from the queue's values, not from a direct
        // table read.
        const db::ResultSet kuyruk = db().query(QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"),
                                                {{QStringLiteral("KILIT"), QVariant()}});
        for (int i = 0; i < kuyruk.rowCount(); ++i) {
            // The first queue row with the requested number is used; the others are skipped.
            if (kuyruk.toInt(i, QStringLiteral("siparis_no")) != no)
                continue;
            auto dlg = std::make_unique<TfrmSiparisKilit>(db(), user, properties);
            // fkilit and fsifre hold the state as it was when the dialog opened; the concurrency
            // tests rely on them going stale after the other connection changes the row.
            dlg->fkilit = kuyruk.str(i, QStringLiteral("kilitli"));
            dlg->fsifre = kuyruk.str(i, QStringLiteral("kilit_sifre"));
            dlg->edtSiparisNo->setText(kuyruk.str(i, QStringLiteral("siparis_no")));
            dlg->mmSebep->setPlainText(kuyruk.str(i, QStringLiteral("KILIT_ACIKLAMA")));
            // The callback captures this, so the dialog must not outlive the fixture.
            dlg->kuyruguYenile = [this] { ++yenileme; };
            // Shown so that the isVisible and focusWidget checks in the tests mean something.
            dlg->show();
            return dlg;
        }
        // Reached only when no queue row carries the number.
        throw db::DbError(QStringLiteral("Sipariş kuyrukta yok: %1").arg(no));
    }

    // Return an empty text or -99 when nothing was shown, so a check fails by comparison instead
    // of reading past an empty list.
    QString sonMesaj() const { return seam.shown.isEmpty() ? QString() : seam.shown.last().text; }
    int sonTur() const { return seam.shown.isEmpty() ? -99 : seam.shown.last().kind; }
};

// Lock path: an unlocked order, a password and a reason; afterwards the row holds "E", the
// password, the reason and D02, one positive message is shown and the queue is reloaded once.
TEST_F(SiparisKilitTest, LockStoresPasswordReasonAndUserThenReloadsTheQueue)
{
    const qlonglong no = bekleyenSiparis(false);
    auto dlg = ac(no);
    // The caption is chosen from fkilit, which is "H" here.
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Sipariş Kilitle"));
    dlg->edtSifre->setText(QStringLiteral("Gizli1"));
    dlg->mmSebep->setPlainText(QStringLiteral("Fiyat sorulacak"));

    EXPECT_TRUE(dlg->btnEvetClick());

    const KilitSatiri s = satir(no);
    EXPECT_EQ(s.kilitli, QStringLiteral("E"));
    EXPECT_EQ(s.sifre, QStringLiteral("Gizli1"));
    EXPECT_EQ(s.aciklama, QStringLiteral("Fiyat sorulacak"));
    EXPECT_EQ(s.kullanici, QStringLiteral("D02"));
    // Exactly one message: the success note and no warning before it.
    ASSERT_EQ(seam.shown.size(), 1);
    EXPECT_EQ(sonMesaj(), QStringLiteral("Sipariş İşleme Kilitlenmiştir.."));
    EXPECT_EQ(sonTur(), Olumlu);
    EXPECT_EQ(yenileme, 1);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);

    // The queue without locked orders no longer lists it.
    const db::ResultSet kilitsiz = db().query(QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"), {{QStringLiteral("KILIT"), QStringLiteral("H")}});
    // With KILIT "H" the queue leaves locked orders out, so the order just locked must be absent
    // from every row.
    for (int i = 0; i < kilitsiz.rowCount(); ++i)
        EXPECT_NE(kilitsiz.toInt(i, QStringLiteral("siparis_no")), no);
}

TEST_F(SiparisKilitTest, UnlockRefusesWrongPasswordsThenOpensWithTheRightOne)
{
    // Unlock path on an already locked order, whose stored password and reason are read first for
    // comparison.
    const qlonglong no = bekleyenSiparis(true);
    const KilitSatiri once = satir(no);
    ASSERT_EQ(once.kilitli, QStringLiteral("E"));
    auto dlg = ac(no);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Sipariş Kilit Aç"));
    // The reason box shows the stored reason because ac copies it from the queue row.
    EXPECT_EQ(dlg->mmSebep->toPlainText(), once.aciklama);

    // Another letter case, a different word, a prefix: all refused, nothing changes.
    for (const QString &yanlis : {once.sifre.toUpper(), QStringLiteral("yanlis"), once.sifre.left(3)}) {
        SCOPED_TRACE(yanlis.toStdString());
        // Cleared on each attempt so sonMesaj refers to this password only.
        seam.clear();
        // Focus is moved away first, so finding it in edtSifre afterwards shows that the dialog
        // moved it there.
        dlg->mmSebep->setFocus();
        dlg->edtSifre->setText(yanlis);
        EXPECT_FALSE(dlg->btnEvetClick());
        EXPECT_EQ(sonMesaj(), QStringLiteral("Girdiğiniz şifre hatalı"));
        EXPECT_EQ(sonTur(), Dikkat);
        EXPECT_EQ(dlg->focusWidget(), dlg->edtSifre);
        // A wrong password leaves the dialog open and the row's flag and password unchanged.
        EXPECT_TRUE(dlg->isVisible());
        const KilitSatiri s = satir(no);
        EXPECT_EQ(s.kilitli, QStringLiteral("E"));
        EXPECT_EQ(s.sifre, once.sifre);
    }
    // No refusal reloads the queue.
    EXPECT_EQ(yenileme, 0);

    seam.clear();
    dlg->edtSifre->setText(once.sifre);
    EXPECT_TRUE(dlg->btnEvetClick());
    const KilitSatiri s = satir(no);
    // The right password sets the flag to "H" and empties the stored password.
    EXPECT_EQ(s.kilitli, QStringLiteral("H"));
    EXPECT_EQ(s.sifre, QString());
    EXPECT_EQ(s.aciklama, once.aciklama); // the reason stays
    EXPECT_EQ(sonMesaj(), QStringLiteral("Sipariş Kilidi Açılmıştır.."));
    EXPECT_EQ(sonTur(), Olumlu);
    EXPECT_EQ(yenileme, 1);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

// The client's copy of the password does not unlock: the database compares with what it stores.
TEST_F(SiparisKilitTest, UnlockIsDecidedByTheStoredPasswordNotByTheClientsCopy)
{
    const qlonglong no = bekleyenSiparis(true);
    const KilitSatiri once = satir(no);
    auto dlg = ac(no);
    // The dialog's copy and the typed text are set to the same invented value; a purely local
    // comparison would accept it, so the refusal shows the stored password decides.
    dlg->fsifre = QStringLiteral("uydurma");
    dlg->edtSifre->setText(QStringLiteral("uydurma"));

    EXPECT_FALSE(dlg->btnEvetClick());

    EXPECT_EQ(sonMesaj(), QStringLiteral("Girdiğiniz şifre hatalı"));
    const KilitSatiri s = satir(no);
    EXPECT_EQ(s.kilitli, QStringLiteral("E"));
    EXPECT_EQ(s.sifre, once.sifre);
    EXPECT_EQ(yenileme, 0);
}

// Two support desks: the other terminal locks the order after this dialog read it as unlocked and
// before this one saves.
TEST_F(SiparisKilitTest, ConcurrentLockKeepsTheOtherTerminalsLock)
{
    const qlonglong no = bekleyenSiparis(false);
    auto dlg = ac(no);
    // The dialog read the order as unlocked, so "Tamam" takes the lock path.
    ASSERT_EQ(dlg->fkilit, QStringLiteral("H"));
    dlg->edtSifre->setText(QStringLiteral("benimki"));

    // A second connection to the same company folder stands for the other terminal.
    const db::Database diger = companydb::openFolder(temp.dir());
    // The lock is conditional on kilitli<>'E'; exec returns the affected row count, 1 here.
    const int digeriKilitledi = diger.exec(
        QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre='onlarinki',kilit_kullanici='D09' "
                       "where siparis_no=:no and kilitli<>'E'"),
        {{QStringLiteral("no"), no}});
    ASSERT_EQ(digeriKilitledi, 1); // the order was still unlocked while this dialog was open
    ASSERT_TRUE(dlg->isVisible());

    // The save must be refused, and the other terminal's flag, password and user must survive it.
    EXPECT_FALSE(dlg->btnEvetClick());

    const KilitSatiri s = satir(no);
    EXPECT_EQ(s.kilitli, QStringLiteral("E"));
    EXPECT_EQ(s.sifre, QStringLiteral("onlarinki"));
    EXPECT_EQ(s.kullanici, QStringLiteral("D09"));
    EXPECT_EQ(sonMesaj(), QStringLiteral("Sipariş başka bir kullanıcı tarafından kilitlenmiş. Kilit değiştirilmedi.."));
    EXPECT_EQ(sonTur(), Dikkat);
    EXPECT_EQ(yenileme, 0);
}

TEST_F(SiparisKilitTest, EmptyPasswordKeepsTheDialogOpenWithoutAMessage)
{
    // Both lock states are checked: with an empty password nothing is saved on the lock path or
    // the unlock path.
    for (const bool kilitli : {false, true}) {
        SCOPED_TRACE(kilitli);
        const qlonglong no = bekleyenSiparis(kilitli);
        const KilitSatiri once = satir(no);
        auto dlg = ac(no);
        // Focus starts on the button; afterwards it must be in the password box, with no message
        // shown.
        dlg->btnEvet->setFocus();
        EXPECT_FALSE(dlg->btnEvetClick());
        EXPECT_TRUE(seam.shown.isEmpty());
        EXPECT_EQ(dlg->focusWidget(), dlg->edtSifre);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(satir(no).kilitli, once.kilitli);
        EXPECT_EQ(yenileme, 0);
    }
}

TEST_F(SiparisKilitTest, CancelChangesNothing)
{
    const qlonglong no = bekleyenSiparis(false);
    auto dlg = ac(no);
    dlg->edtSifre->setText(QStringLiteral("Gizli1"));
    // "İptal" rejects the dialog without touching the row, the queue or the messages.
    dlg->btnHayir->click();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(satir(no).kilitli, QStringLiteral("H"));
    EXPECT_EQ(yenileme, 0);
    EXPECT_TRUE(seam.shown.isEmpty());
}

TEST_F(SiparisKilitTest, ControlsCaptionsAndTheMaskedPasswordBox)
{
    auto dlg = ac(bekleyenSiparis(true));
    EXPECT_EQ(dlg->edtSifre->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dlg->edtSiparisNo->isReadOnly());
    EXPECT_EQ(dlg->btnEvet->text(), QStringLiteral("Tamam"));
    EXPECT_TRUE(dlg->btnEvet->isDefault());
    EXPECT_EQ(dlg->btnHayir->text(), QStringLiteral("İptal"));
    // The dialog is a tool window.
    EXPECT_TRUE(dlg->windowFlags().testFlag(Qt::Tool));
    dlg->edtSifre->setText(QStringLiteral("kilit"));
    dlg->grab().save(QStringLiteral("/tmp/kilit.png"));

    // The caption follows the path "Tamam" takes.
    const struct {
        const char *kilitli;
        const char *baslik;
    } durumlar[] = {{"H", "Sipariş Kilitle"}, {"E", "Sipariş Kilit Aç"}, {"", "Sipariş Kilitle"}};
    for (const auto &d : durumlar) {
        dlg->fkilit = QString::fromUtf8(d.kilitli);
        // FormShow is called again after each change, so the caption is recomputed from fkilit
        // rather than fixed when the dialog was built.
        dlg->FormShow();
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(d.baslik)) << d.kilitli;
    }
}

TEST_F(SiparisKilitTest, ReasonIsCutAtItsLength)
{
    const qlonglong no = bekleyenSiparis(false);
    auto dlg = ac(no);
    // 200 characters are typed, but the box is expected to hold only kSebepUzunlugu of them, and
    // the stored reason has that same length.
    dlg->mmSebep->setPlainText(QString(200, QLatin1Char('x')));
    EXPECT_EQ(dlg->mmSebep->toPlainText().size(), TfrmSiparisKilit::kSebepUzunlugu);
    // A one-character password is enough to save.
    dlg->edtSifre->setText(QStringLiteral("a"));
    ASSERT_TRUE(dlg->btnEvetClick());
    EXPECT_EQ(satir(no).aciklama.size(), TfrmSiparisKilit::kSebepUzunlugu);
}

// A failing statement is reported as "Hata : " and its text; the dialog stays open, nothing escapes.
TEST_F(SiparisKilitTest, DatabaseErrorIsShownAndKeepsTheDialogOpen)
{
    auto dlg = ac(bekleyenSiparis(false));
    dlg->edtSifre->setText(QStringLiteral("Gizli1"));
    // Renaming the table makes the dialog's statement fail while the connection stays open.
    db().exec(QStringLiteral("alter table tb_siparis rename to tb_siparis_eski"));

    bool sonuc = true;
    // sonuc starts true, so a false value can only come from btnEvetClick.
    EXPECT_NO_THROW(sonuc = dlg->btnEvetClick());

    EXPECT_FALSE(sonuc);
    EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("Hata : "))) << sonMesaj().toStdString();
    EXPECT_EQ(sonTur(), Dikkat);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(yenileme, 0);
}

// The other desk unlocked the order after this dialog read it as locked: nothing is left to do.
TEST_F(SiparisKilitTest, ConcurrentUnlockIsReportedWithoutAChange)
{
    const qlonglong no = bekleyenSiparis(true);
    auto dlg = ac(no);
    ASSERT_EQ(dlg->fkilit, QStringLiteral("E"));
    dlg->edtSifre->setText(dlg->fsifre);

    const db::Database diger = companydb::openFolder(temp.dir());
    ASSERT_EQ(diger.exec(QStringLiteral("update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:no and kilitli='E'"),
                         {{QStringLiteral("no"), no}}),
              1);

    EXPECT_FALSE(dlg->btnEvetClick());

    EXPECT_EQ(satir(no).kilitli, QStringLiteral("H"));
    EXPECT_EQ(sonMesaj(), QStringLiteral("Siparişin kilidi başka bir kullanıcı tarafından açılmış.."));
    EXPECT_EQ(sonTur(), Dikkat);
    EXPECT_EQ(yenileme, 0);
}

// A lost connection goes to the program's handler (which reconnects), not into a message here.
TEST_F(SiparisKilitTest, LostConnectionGoesToTheProgramsHandler)
{
    int bildirilen = 0;
    // The handler is in force for this scope; it checks that each reported exception is a lost
    // connection and counts the reports.
    hata::IsleyiciKapsami kapsam([&](const std::exception &e) {
        EXPECT_TRUE(hata::BaglantiKoptu(e)) << e.what();
        ++bildirilen;
    });
    // A connection of its own, so closing it leaves the fixture's connection free for the final
    // satir read.
    db::Database baglanti = companydb::openFolder(temp.dir());
    const qlonglong no = bekleyenSiparis(false);
    // Built directly rather than through ac: fkilit and fsifre keep their defaults and the order
    // number is typed in.
    TfrmSiparisKilit dlg(baglanti, user, properties);
    dlg.edtSiparisNo->setText(QString::number(no));
    dlg.kuyruguYenile = [this] { ++yenileme; };
    dlg.edtSifre->setText(QStringLiteral("Gizli1"));
    // Closing the connection before the save makes the statement meet a lost connection.
    baglanti.close();

    bool sonuc = true;
    EXPECT_NO_THROW(sonuc = dlg.btnEvetClick());

    EXPECT_FALSE(sonuc);
    EXPECT_EQ(bildirilen, 1);
    // Read through the fixture's connection: the order is still unlocked and the queue was not
    // reloaded.
    EXPECT_EQ(satir(no).kilitli, QStringLiteral("H"));
    EXPECT_EQ(yenileme, 0);
}

} // namespace
