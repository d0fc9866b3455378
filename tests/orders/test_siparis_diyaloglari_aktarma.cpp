// Moving basket lines to another customer on the demo company database: which codes a user may
// move to, and which rows of tb_sepet move.
#include "orders/frmSepetCariDegistirme.h"

#include "common/HataYakalayici.h"
#include "companydb/TestFixture.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the basket-move dialog TfrmSepetCariDegistirme against a temporary company database,
// checking its captions, which new customer codes it accepts and which tb_sepet rows it moves.
// SetUp picks a rep from tb_plasiyer, fills a TProgramUser the way a rep's login would, collects
// that rep's customers, one customer of another rep and some stock codes, and empties tb_sepet.
// Each test fills the basket with satirEkle or sepetiDoldur, opens the dialog with ac, types a
// code and calls the dialog's handlers directly. RecordingMessageSeam records every message shown
// and supplies queued answers to questions, and sepeti reads back which lines moved.
const QString kYeniKodMesaji = QStringLiteral("Yeni cari Kod girmelisiniz.");
// Both texts are compared verbatim with what the seam records: the first is the warning for a
// missing or unchanged code, the second the yes/no question asked before anything moves.
const QString kSoru = QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!...");

// Each test gets a fresh database; seam is declared before scopedSeam so it exists when scopedSeam
// installs it, and it outlives scopedSeam on destruction.
class SepetCariDegistirmeTest : public ::testing::Test {
protected:
    companydb::TemporaryCompanyDatabase temp;
    TProgramUser user;
    RecordingMessageSeam seam;
    ScopedMessageSeam scopedSeam{&seam};
    QString pls;              // the rep's own code (plasiyer_kodu of tb_plasiyer)
    QString kisit;            // his customer restriction
    QStringList musterileri;  // customers of his
    QString baskasi;          // a customer of another rep
    // Up to six stock codes in code order; the tests index the first four.
    QStringList urunler;

    const db::Database &db() const { return temp.db(); }

    void SetUp() override
    {
        // The first rep by code among users of type 1. The tests rely on him having a non-empty
        // restriction and at least two customers, and on another rep having a customer.
        const db::ResultSet rep = db().query(QStringLiteral(
            "SELECT plasiyer_giris_kodu, plasiyer_kodu, plasiyer_kisit FROM tb_plasiyer WHERE kullanici_tipi = 1"
            " ORDER BY plasiyer_kodu LIMIT 1"));
        ASSERT_EQ(rep.rowCount(), 1);
        // Two codes are kept apart: column 0 goes to PlasiyerKodu and is what basket rows carry in
        // plasiyer_kodu, while column 1 is what tb_carisabit.PLASIYER_KODU holds.
        pls = rep.str(0, 1);
        kisit = rep.str(0, 2);
        ASSERT_FALSE(kisit.trimmed().isEmpty());
        // As the login leaves a rep's record.
        user.KullaniciTipi = 1;
        user.Plasiyermi = QStringLiteral("E");
        user.PlasiyerKodu = rep.str(0, 0);
        user.CariPlasiyerKodu = pls;
        user.PlasiyerCariKisit = {kisit};
        user.TerninalNo = 1;
        user.KullaniciKodu = QStringLiteral("1203");
        const db::ResultSet his = db().query(QStringLiteral("SELECT cari_kod FROM tb_carisabit WHERE PLASIYER_KODU = :P ORDER BY cari_kod"),
                                             {{QStringLiteral("P"), pls}});
        for (int r = 0; r < his.rowCount(); ++r)
            musterileri << his.str(r, 0);
        // At least two are needed: musterileri[0] becomes the current customer and musterileri[1]
        // the target of a permitted move.
        ASSERT_GE(musterileri.size(), 2);
        baskasi = db().scalar(QStringLiteral("SELECT cari_kod FROM tb_carisabit WHERE PLASIYER_KODU <> :P ORDER BY cari_kod LIMIT 1"),
                              {{QStringLiteral("P"), pls}})
                      .toString();
        ASSERT_FALSE(baskasi.isEmpty());
        const db::ResultSet u = db().query(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU LIMIT 6"));
        for (int r = 0; r < u.rowCount(); ++r)
            urunler << u.str(r, 0);
        user.CariKodu = musterileri[0];
        // Emptying the table makes the row counts asserted below exact, whatever the demo data
        // held.
        db().exec(QStringLiteral("DELETE FROM tb_sepet"));
    }

    void satirEkle(const QString &cari, const QString &stok, const QString &plasiyermi, const QString &plasiyerKodu, int terminal)
    {
        // Every line has quantity 2 and a zero discount; the rep code is bound twice, into
        // plasiyer_kodu and kayit_id.
        db().exec(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                                 " cep_isk, kayit_id, sp_not, OZELFIYAT) VALUES (:C, :K, 2, :PM, :PK, :T, 0, :PK, '', 0)"),
                  {{QStringLiteral("C"), cari}, {QStringLiteral("K"), stok}, {QStringLiteral("PM"), plasiyermi},
                   {QStringLiteral("PK"), plasiyerKodu}, {QStringLiteral("T"), terminal}});
    }

    // Stock codes of one customer's basket, sorted so comparisons do not depend on row order; a
    // line merged into an existing row counts once.
    QStringList sepeti(const QString &cari) const
    {
        const db::ResultSet rs = db().query(QStringLiteral("SELECT stok_kodu FROM tb_sepet WHERE cari_kodu = :C ORDER BY stok_kodu"),
                                            {{QStringLiteral("C"), cari}});
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.str(r, 0);
        return out;
    }

    // The fields must be set before FormShow, which fills the read-only current-customer boxes
    // from fCariKod and fCariIsim; tumSepet chooses moving every line instead of only the user's
    // own.
    std::unique_ptr<TfrmSepetCariDegistirme> ac(bool tumSepet = false)
    {
        auto dlg = std::make_unique<TfrmSepetCariDegistirme>(db(), user);
        dlg->fCariKod = user.CariKodu;
        dlg->fCariIsim = QStringLiteral("MEVCUT CARİ");
        dlg->fTumSepet = tumSepet;
        dlg->FormShow();
        return dlg;
    }

    // The basket of the current customer: two lines of this rep on this terminal, one of his on
    // another terminal and one the dealer wrote himself.
    void sepetiDoldur()
    {
        satirEkle(user.CariKodu, urunler[0], QStringLiteral("E"), user.PlasiyerKodu, 1);
        satirEkle(user.CariKodu, urunler[1], QStringLiteral("E"), user.PlasiyerKodu, 1);
        satirEkle(user.CariKodu, urunler[2], QStringLiteral("E"), user.PlasiyerKodu, 2);
        satirEkle(user.CariKodu, urunler[3], QStringLiteral("H"), QString(), 1);
    }
};

TEST_F(SepetCariDegistirmeTest, ShowsTheCurrentCustomerInItsGroups)
{
    const auto dlg = ac();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Sepette seçili ürünleri Farklı Cariye Aktarma"));
    EXPECT_EQ(dlg->grpSepetCari->title(), QStringLiteral("Sepet Cari Bilgileri"));
    EXPECT_EQ(dlg->grpYeniCari->title(), QStringLiteral("Değiştirilecek Cari Bilgiler"));
    EXPECT_EQ(dlg->txtCariKod->text(), user.CariKodu);
    EXPECT_EQ(dlg->txtCariIsim->text(), QStringLiteral("MEVCUT CARİ"));
    EXPECT_TRUE(dlg->txtCariKod->isReadOnly());
    EXPECT_TRUE(dlg->txtCariIsim->isReadOnly());
    EXPECT_TRUE(dlg->txtyeniCariisim->isReadOnly());
    EXPECT_FALSE(dlg->txtyeniCariKod->isReadOnly());
    EXPECT_EQ(dlg->btnRehber->text(), QStringLiteral("..."));
    EXPECT_EQ(dlg->btnEvet->text(), QStringLiteral("Değiştir"));
    EXPECT_EQ(dlg->btnHayir->text(), QStringLiteral("İptal"));
}

TEST_F(SepetCariDegistirmeTest, EmptyOrSameCodeIsRefused)
{
    sepetiDoldur();
    // Empty, the current code itself, and the current code padded with spaces are all refused, so
    // surrounding blanks are ignored; each is tried on a freshly opened dialog with a cleared
    // seam.
    for (const QString &kod : {QString(), user.CariKodu, QStringLiteral("  ") + user.CariKodu + QStringLiteral(" ")}) {
        seam.clear();
        const auto dlg = ac(true);
        dlg->txtyeniCariKod->setText(kod);
        EXPECT_FALSE(dlg->btnEvetClick());
        // Exactly one Dikkat warning and no question, and all four lines stay.
        ASSERT_EQ(seam.shown.size(), 1);
        EXPECT_EQ(seam.shown[0].text, kYeniKodMesaji);
        EXPECT_EQ(seam.shown[0].kind, int(Dikkat));
        EXPECT_FALSE(seam.shown[0].question);
        EXPECT_EQ(sepeti(user.CariKodu).size(), 4);
    }
}

// Which typed codes pass, by the user's customer restriction and CariPlasiyerKodu.
TEST_F(SepetCariDegistirmeTest, TypedCodeMustBeACustomerTheUserMayChoose)
{
    // kisitli puts the rep's restriction into PlasiyerCariKisit, plasiyerKodlu sets
    // CariPlasiyerKodu, kendiMusterisi types one of the rep's own customers rather than another
    // rep's, and kabul is the expected outcome.
    struct Vaka {
        const char *ad;
        bool kisitli;
        bool plasiyerKodlu;
        bool kendiMusterisi;
        bool kabul;
    };
    const Vaka vakalar[] = {
        {"restricted rep, his customer", true, false, true, true},
        {"restricted rep, another rep's customer", true, false, false, false},
        {"rep code set, his customer", false, true, true, true},
        {"rep code set, another rep's customer", false, true, false, false},
        {"neither: any customer", false, false, false, true},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        // A list holding one empty string, not an empty list, stands for no restriction; with both
        // checks off, another rep's customer is accepted.
        user.PlasiyerCariKisit = v.kisitli ? QStringList{kisit} : QStringList{QString()};
        user.CariPlasiyerKodu = v.plasiyerKodlu ? pls : QString();
        const QString kod = v.kendiMusterisi ? musterileri[1] : baskasi;
        db().exec(QStringLiteral("DELETE FROM tb_sepet"));
        sepetiDoldur();
        seam.clear();
        // Queues a yes for the confirmation, which is asked only when the code was accepted.
        seam.answers = {true};
        const auto dlg = ac(true);
        dlg->txtyeniCariKod->setText(kod);

        // Leaving the code box validates it: on acceptance the name box gets cari_isim from
        // tb_carisabit, otherwise it stays empty.
        EXPECT_EQ(dlg->txtyeniCariKodExit(), v.kabul);
        const QString isim = db().scalar(QStringLiteral("SELECT cari_isim FROM tb_carisabit WHERE cari_kod = :C"),
                                         {{QStringLiteral("C"), kod}}).toString();
        EXPECT_EQ(dlg->txtyeniCariisim->text(), v.kabul ? isim : QString());

        EXPECT_EQ(dlg->btnEvetClick(), v.kabul);
        if (v.kabul) {
            ASSERT_EQ(seam.shown.size(), 1);
            EXPECT_EQ(seam.shown[0].text, kSoru);
            EXPECT_TRUE(seam.shown[0].question);
            // All four lines move because ac(true) moves the whole basket.
            EXPECT_EQ(sepeti(kod).size(), 4);
            EXPECT_TRUE(sepeti(user.CariKodu).isEmpty());
            EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
        } else {
            // Refused before the question; nothing moves.
            ASSERT_EQ(seam.shown.size(), 1);
            EXPECT_FALSE(seam.shown[0].question);
            EXPECT_EQ(seam.shown[0].kind, int(Dikkat));
            EXPECT_EQ(sepeti(user.CariKodu).size(), 4);
            EXPECT_TRUE(sepeti(kod).isEmpty());
            EXPECT_NE(dlg->result(), int(QDialog::Accepted));
        }
    }
}

TEST_F(SepetCariDegistirmeTest, RestrictionTextCannotBeWidenedByTheTypedCode)
{
    const auto dlg = ac();
    // The default user is restricted; another rep's customer followed by a quote and an OR clause
    // must still fail on exit and on confirm, so the typed text cannot change the restriction
    // check.
    dlg->txtyeniCariKod->setText(baskasi + QStringLiteral("' OR '1'='1"));
    EXPECT_FALSE(dlg->txtyeniCariKodExit());
    EXPECT_FALSE(dlg->btnEvetClick());
}

// The whole basket moves every line; the user's basket only the lines he wrote on this terminal.
TEST_F(SepetCariDegistirmeTest, WholeBasketOrTheUsersLinesMove)
{
    // Both modes run on identical data, rebuilt each pass.
    for (bool tum : {false, true}) {
        SCOPED_TRACE(tum ? "whole basket" : "user's basket");
        db().exec(QStringLiteral("DELETE FROM tb_sepet"));
        sepetiDoldur();
        // The new customer already has one of the products: the quantities are added.
        satirEkle(musterileri[1], urunler[0], QStringLiteral("H"), QString(), 3);
        seam.answers = {true};
        const auto dlg = ac(tum);
        dlg->txtyeniCariKod->setText(musterileri[1]);
        ASSERT_TRUE(dlg->btnEvetClick());

        const QStringList kalan = sepeti(user.CariKodu);
        const QStringList yeni = sepeti(musterileri[1]);
        if (tum) {
            EXPECT_TRUE(kalan.isEmpty());
            // urunler[0] appears once: the moved line was merged into the customer's existing row,
            // not added beside it.
            EXPECT_EQ(yeni, (QStringList{urunler[0], urunler[1], urunler[2], urunler[3]}));
        } else {
            // Only the two lines with plasiyermi E, the user's PlasiyerKodu and terminal 1 move;
            // the terminal-2 line and the dealer's line stay.
            EXPECT_EQ(kalan, (QStringList{urunler[2], urunler[3]}));
            EXPECT_EQ(yeni, (QStringList{urunler[0], urunler[1]}));
        }
        // Merged quantity: the existing row's 2 plus the moved row's 2 gives 4 in both modes,
        // although the existing row is a dealer line on terminal 3.
        EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT miktar FROM tb_sepet WHERE cari_kodu = :C AND stok_kodu = :K"),
                                     {{QStringLiteral("C"), musterileri[1]}, {QStringLiteral("K"), urunler[0]}}).toDouble(),
                         4);
    }
}

TEST_F(SepetCariDegistirmeTest, NoMovesNothingAndCancelCloses)
{
    sepetiDoldur();
    // Answering no makes btnEvetClick return false with nothing moved.
    seam.answers = {false};
    const auto dlg = ac(true);
    dlg->txtyeniCariKod->setText(musterileri[1]);
    EXPECT_FALSE(dlg->btnEvetClick());
    EXPECT_EQ(sepeti(user.CariKodu).size(), 4);
    // The dialog must be visible for Cancel's closing to be observable; Cancel leaves the result
    // Rejected.
    dlg->show();
    dlg->btnHayir->click();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), int(QDialog::Rejected));
    EXPECT_EQ(sepeti(user.CariKodu).size(), 4);
}

TEST_F(SepetCariDegistirmeTest, LookupIsTheCustomerLookupWithTheRepsRestriction)
{
    const auto dlg = ac();
    QList<TRehberListType> turler;
    QStringList gelenKisit;
    QString secilen = musterileri[1];
    // Replaces the lookup window: it records the list type and restriction passed in and returns
    // secilen as the chosen code.
    dlg->rehber = [&](TRehberListType tur, const QStringList &k) {
        turler << tur;
        gelenKisit = k;
        return secilen;
    };
    dlg->btnRehberClick();
    ASSERT_EQ(turler.size(), 1);
    EXPECT_EQ(turler[0], rbCari);
    // The lookup receives the user's PlasiyerCariKisit unchanged.
    EXPECT_EQ(gelenKisit, QStringList{kisit});
    EXPECT_EQ(dlg->txtyeniCariKod->text(), musterileri[1]);
    // A chosen code is validated at once, so its name is filled in.
    EXPECT_FALSE(dlg->txtyeniCariisim->text().isEmpty());

    secilen.clear(); // closed without a choice: the box keeps its code
    dlg->btnRehberClick();
    EXPECT_EQ(dlg->txtyeniCariKod->text(), musterileri[1]);
}

TEST_F(SepetCariDegistirmeTest, DatabaseErrorGoesToTheErrorHandlerAndNothingMoves)
{
    sepetiDoldur();
    QStringList raporlanan;
    // While kapsam lives, errors reaching the error handler are collected here.
    hata::IsleyiciKapsami kapsam([&](const std::exception &e) { raporlanan << QString::fromUtf8(e.what()); });
    seam.answers = {true};
    const auto dlg = ac(true);
    dlg->txtyeniCariKod->setText(musterileri[1]);
    // The move fails half-way: a trigger refuses the second line.
    db().exec(QStringLiteral("CREATE TRIGGER tr_deneme BEFORE UPDATE ON tb_sepet WHEN new.stok_kodu = '%1'"
                             " BEGIN SELECT RAISE(ABORT, 'deneme hatası'); END").arg(urunler[1]));
    EXPECT_FALSE(dlg->btnEvetClick());
    EXPECT_EQ(raporlanan.size(), 1);
    // No line is left moved: both baskets read as before the click, and the error is reported
    // exactly once.
    EXPECT_EQ(sepeti(user.CariKodu).size(), 4);
    EXPECT_TRUE(sepeti(musterileri[1]).isEmpty());
}

TEST_F(SepetCariDegistirmeTest, Screenshot)
{
    const auto dlg = ac();
    dlg->txtyeniCariKod->setText(musterileri[1]);
    // The exit handler fills the new customer's name so the image shows both groups filled.
    dlg->txtyeniCariKodExit();
    dlg->show();
    QApplication::processEvents();
    EXPECT_TRUE(dlg->grab().save(QStringLiteral("/tmp/frmSepetCariDegistirme.png")));
}

} // namespace
