// The work area "Finans" on the assembled main window: the account password gate of the area, the
// statement page with its columns, totals and balance caption, the links of a movement, and the
// printed statements as the PDF the user would get.

#include "AnaPencereFixture.h"
#include "PdfMetni.h"

#include "mainwindow/SayfaKontrol.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Para.h"
#include "db/EmbeddedFunctions.h"
#include "db/ProcedureRegistry.h"
#include "finance/CariHareketSayfasi.h"
#include "orders/frmNetsisSifre.h"
#include "login/YetkiYukle.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "report/ReportSeam.h"

#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The demo dealer logged in, the window shown; the account password dialog answers from
// sifreKabul and counts how often it was asked.
struct FinansOrtami : AnaPencereFixture {
    explicit FinansOrtami(bool plasiyer = false, bool sifreSorulur = true, bool gercekSifre = false)
    {
        if (plasiyer)
            kurPlasiyer(companydb::kDemoDealerCode);
        else
            kurBayi();
        // The rep's customer load and the password flag come after this call, so they act on the
        // logged-in window rather than being set before it.
        frm->diyaloglar.girisEkrani();
        // Only for a sales rep: loads the demo dealer's code for the logged-in user, so the
        // statement page has an account to show.
        if (plasiyer)
            ::MusteriYukle(data->dbSirket, frm->user(), companydb::kDemoDealerCode);
        // Set explicitly, so each test chooses whether the area asks for the password, whatever
        // the company data holds.
        frm->properties().IsHesapPassword = sifreSorulur;
        if (!gercekSifre)
            frm->diyaloglar.netsisSifre = [this] {
            ++sifreSoruldu;
            // sifreKabul is read at call time, so a test can flip it between two entries, as the
            // cancelling test does.
            return int(sifreKabul ? QDialog::Accepted : QDialog::Rejected);
        };
        frm->resize(1280, 760);
        frm->show();
        // Taken after show(); the first test asserts it is not null before relying on it.
        sayfa = frm->cariHareketSayfasi();
    }
    // Clears any fixed "now" a test gave the database functions, so a pinned date never reaches
    // the next test.
    ~FinansOrtami() { db::setEmbeddedNow({}); }

    // Replaces the demo dealer's movements by these (date, document, debit, credit, kind).
    void hareketler(const QList<std::tuple<QString, QString, double, double, QString>> &satirlar)
    {
        // Every existing movement of 1203 goes first, so the list replaces rather than adds; an
        // empty list leaves the account without movements.
        sql(QStringLiteral("DELETE FROM tblcahar WHERE cari_kod = '1203'"));
        // Each tuple becomes one row. The same :T fills both the date and the due date, and every
        // row gets the description 'Hareket' and rep 'P01'.
        for (const auto &[tarih, belge, borc, alacak, tur] : satirlar)
            sql(QStringLiteral("INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak,"
                               " hareket_turu, plasiyer_kodu) VALUES ('1203', :T, :T, :B, 'Hareket', :BORC, :ALACAK, :TUR, 'P01')"),
                {{"T", tarih}, {"B", belge}, {"BORC", borc}, {"ALACAK", alacak}, {"TUR", tur}});
    }
    void belgeBagla(const QString &belge, const QString &uuid, const QString &tip, const QString &kargo)
    {
        // Matches the movement by document number. A number with no movement inserts nothing, and
        // one shared by several movements links each of them.
        sql(QStringLiteral("INSERT INTO tblcahar_belge (inckeyno, ebelge_uuid, ebelge_tip, kargo_url)"
                           " SELECT inckeyno, :U, :TIP, :K FROM tblcahar WHERE cari_kod = '1203' AND belge_no = :B"),
            {{"U", uuid}, {"TIP", tip}, {"K", kargo}, {"B", belge}});
    }

    // Captions in the order the user sees them, skipping hidden columns, so a moved or hidden
    // column changes the result.
    QStringList basliklar() const
    {
        QStringList out;
        const GridView *g = sayfa->grdCarihareket;
        for (const int c : g->visibleColumnsInViewOrder())
            out << g->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    // Takes the model column, not the view position, and returns the display text (formatted dates
    // and amounts).
    QString hucre(int satir, int kolon) const
    {
        return sayfa->grdCarihareket->model()->index(satir, kolon).data().toString();
    }

    TCariHareketSayfasi *sayfa = nullptr;
    int sifreSoruldu = 0;
    // Defaults to accepting, so most tests enter the area on the first try.
    bool sifreKabul = true;
};

// Each entry into the area asks for the password, while moving between its own pages never does.
TEST(FinansSifre, ADealerGivesTheAccountPasswordOnEveryEntryIntoTheArea)
{
    FinansOrtami fx;
    ASSERT_NE(fx.sayfa, nullptr);
    // First entry asks once and lands on the statement page of the finance pages.
    fx.frm->btnFinansClick();
    EXPECT_EQ(fx.sifreSoruldu, 1);
    EXPECT_EQ(fx.frm->aktifSayfa(), fx.frm->tabFinans);
    EXPECT_EQ(fx.frm->pgcFinans->currentWidget(), fx.frm->tabCariHareket);

    // Moving between the finance pages asks nothing more.
    fx.frm->pgcFinans->sayfaAc(fx.frm->tabBankaHesaplari);
    // Going to the bank page and back stays inside the area, so the count stays at 1.
    fx.frm->pgcFinans->sayfaAc(fx.frm->tabCariHareket);
    EXPECT_EQ(fx.sifreSoruldu, 1);

    // Leaving the area and coming back asks again, also pressing "Finans" inside it.
    fx.frm->btnAramaClick();
    // Leaving for the product search and returning counts as a new entry, bringing the count to 2.
    fx.frm->btnFinansClick();
    EXPECT_EQ(fx.sifreSoruldu, 2);
    // Pressing "Finans" while already inside asks again, bringing the count to 3.
    fx.frm->btnFinansClick();
    EXPECT_EQ(fx.sifreSoruldu, 3);

    // Every other way into the area asks too: the work area opened directly (as the automatic
    // ageing opening does) and the bank page when the statement page is hidden.
    fx.frm->btnAramaClick();
    // Opening the work-area tab directly, without the button, still asks.
    fx.frm->pgcWorkArea->sayfaAc(fx.frm->tabFinans);
    EXPECT_EQ(fx.sifreSoruldu, 4);
    fx.frm->btnAramaClick();
    // With the statement page hidden, entry lands on the bank page and still asks (count 5).
    fx.frm->pgcFinans->setSayfaGorunur(fx.frm->tabCariHareket, false);
    fx.frm->btnFinansClick();
    EXPECT_EQ(fx.sifreSoruldu, 5);
    EXPECT_EQ(fx.frm->pgcFinans->currentWidget(), fx.frm->tabBankaHesaplari);
}

// While the account password dialog runs: types the password and presses "Tamam"; closes the
// dialog when it stays open (a refused password).
void sifreYaz(TfrmListeMain &frm, const QString &sifre)
{
    // The zero-delay timer is queued before btnFinansClick opens the modal dialog, and it runs
    // inside that dialog's event loop. It must therefore be set up before the click.
    QTimer::singleShot(0, &frm, [sifre] {
        // Nothing happens when no password dialog is the active modal window, for example when the
        // area did not ask.
        auto *dlg = qobject_cast<TfrmNetsisSifre *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        dlg->edtSifre->setText(sifre);
        dlg->btnTamam->click();
        // A refused password keeps the dialog open; rejecting it ends the modal loop so the test
        // does not hang.
        if (dlg->isVisible())
            dlg->reject();
    });
}

TEST(FinansSifre, TheDealerTypesAWrongThenTheRightPassword)
{
    // gercekSifre is true, so the real dialog checks what sifreYaz types.
    FinansOrtami fx(false, true, true);
    sifreYaz(*fx.frm, QStringLiteral("yanlis"));
    fx.frm->btnFinansClick();
    // A wrong password that is then rejected sends the window back to the product search, and the
    // expected message text is matched exactly.
    EXPECT_EQ(fx.frm->aktifSayfa(), fx.frm->tabArama);
    EXPECT_TRUE(fx.gosterilenMesajlar().contains(QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..")));

    // The demo dealer's own login password from the company data, which the dialog accepts.
    sifreYaz(*fx.frm, fx.companyDb.dealerLogin(companydb::kDemoDealerCode, companydb::kDemoDealerTerminal).password);
    fx.frm->btnFinansClick();
    EXPECT_EQ(fx.frm->aktifSayfa(), fx.frm->tabFinans);
    EXPECT_EQ(fx.frm->basiliDugme(), fx.frm->btnFinans);
    EXPECT_EQ(fx.frm->pgcFinans->currentWidget(), fx.frm->tabCariHareket);
}

// A rejected dialog leaves the area closed and the search button pressed; accepting on the next
// try enters.
TEST(FinansSifre, CancellingGoesBackToTheProductSearch)
{
    FinansOrtami fx;
    fx.sifreKabul = false;
    fx.frm->btnFinansClick();
    EXPECT_EQ(fx.sifreSoruldu, 1);
    EXPECT_EQ(fx.frm->aktifSayfa(), fx.frm->tabArama);
    EXPECT_EQ(fx.frm->basiliDugme(), fx.frm->btnArama);

    fx.sifreKabul = true;
    fx.frm->btnFinansClick();
    EXPECT_EQ(fx.sifreSoruldu, 2);
    EXPECT_EQ(fx.frm->aktifSayfa(), fx.frm->tabFinans);
}

TEST(FinansSifre, NotAskedOfASalesRepNorWhenTheCompanyDoesNotAsk)
{
    struct Durum {
        bool plasiyer, sifreSorulur;
    };
    // Two cases: a sales rep while the company asks, and a dealer while it does not. Neither is
    // asked, even on re-entry.
    for (const Durum d : {Durum{true, true}, Durum{false, false}}) {
        SCOPED_TRACE(d.plasiyer);
        FinansOrtami fx(d.plasiyer, d.sifreSorulur);
        fx.frm->btnFinansClick();
        fx.frm->btnAramaClick();
        fx.frm->btnFinansClick();
        EXPECT_EQ(fx.sifreSoruldu, 0);
        EXPECT_EQ(fx.frm->aktifSayfa(), fx.frm->tabFinans);
    }
}

TEST(CariHareketSayfasi, PermissionsHideTheStatementPageAndTheAgeingButton)
{
    struct Durum {
        bool hareket, yaslandirma;
    };
    for (const Durum d : {Durum{true, false}, Durum{false, true}}) {
        SCOPED_TRACE(d.hareket);
        // sifreSorulur is false, so no password dialog takes part in these permission checks.
        FinansOrtami fx(false, false);
        CariYetkileri yetki;
        // bulundu marks the permissions as found; the two flags below then decide what is hidden.
        yetki.bulundu = true;
        yetki.HAREKET_GORME = d.hareket;
        yetki.YASLANDIRMA_GORME = d.yaslandirma;
        fx.frm->YetkileriUygula(yetki);
        fx.frm->btnFinansClick();
        EXPECT_EQ(fx.frm->pgcFinans->sayfaGorunur(fx.frm->tabCariHareket), d.hareket);
        // Without the movement permission, the statement page is hidden and entry falls to the
        // bank page.
        EXPECT_EQ(fx.frm->pgcFinans->currentWidget(), d.hareket ? fx.frm->tabCariHareket : fx.frm->tabBankaHesaplari);
        // isVisibleTo is relative to the page, so the check holds however the page itself is
        // shown.
        EXPECT_EQ(fx.sayfa->btnYaslandirma->isVisibleTo(fx.sayfa), d.yaslandirma);
    }
}

TEST(CariHareketSayfasi, TheStatementListsTheMovementsWithTheirTotalsAndBalance)
{
    FinansOrtami fx;
    fx.frm->btnFinansClick();
    fx.sayfa->btnCariHesap->click();

    EXPECT_EQ(fx.basliklar(), (QStringList{"Tarih", "Belge No", "Açıklama", "Plasiyer Kodu", "Vade Tarihi", "Borç",
                                           "Alacak", "Bakiye", "E-Belge"}));
    // The expected count and totals are read straight from tblcahar, independent of the page's own
    // query.
    const db::ResultSet beklenen = fx.companyDb.db().query(QStringLiteral(
        "SELECT COUNT(*) AS adet, SUM(borc) AS borc, SUM(alacak) AS alacak FROM tblcahar WHERE cari_kod = '1203'"));
    // More than four rows, so the checks below run on a real list rather than a trivial one.
    ASSERT_GT(beklenen.toInt(0, "adet"), 4);
    EXPECT_EQ(fx.sayfa->grdCarihareket->model()->rowCount(), beklenen.toInt(0, "adet"));
    // Amounts are compared as whole kuruş integers from para::kurus, avoiding floating-point
    // equality.
    const std::int64_t borc = para::kurus(beklenen.toDouble(0, "borc"));
    const std::int64_t alacak = para::kurus(beklenen.toDouble(0, "alacak"));
    EXPECT_EQ(fx.sayfa->numBorcToplami->text(), para::tutarYaz(borc));
    EXPECT_EQ(fx.sayfa->numAlacakToplami->text(), para::tutarYaz(alacak));
    EXPECT_EQ(fx.sayfa->numBakiye->text(), para::tutarYaz(borc - alacak));
    EXPECT_EQ(fx.sayfa->grpBakiye->title(), QStringLiteral("Borç Bakiye"));
    // The last row carries the running balance, which is the balance under the grid.
    const int son = fx.sayfa->grdCarihareket->model()->rowCount() - 1;
    // Model column 7 is "Bakiye". On the last row it equals the total debit minus the total
    // credit.
    EXPECT_EQ(fx.hucre(son, 7), para::tutarYaz(borc - alacak));
    // After loading, the focus sits on the last row.
    EXPECT_EQ(fx.sayfa->grdCarihareket->currentIndex().row(), son);
    EXPECT_EQ(fx.sayfa->grdCarihareket->horizontalHeader()->height(), 40);

    fx.sayfa->grdCarihareket->scrollToTop();
    // The screenshot goes to a fixed /tmp path, taken after scrolling to the top.
    fx.frm->grab().save(QStringLiteral("/tmp/finans_cari_hareket.png"));
}

TEST(CariHareketSayfasi, TheBalanceCaptionFollowsTheSignOfTheBalance)
{
    struct Durum {
        double borc, alacak;
        const char *baslik, *bakiye;
    };
    // Worked cases: 15250.75 − 1000.50 = 14250.25 gives "Borç Bakiye". 100.00 − 350.10 = −250.10
    // shows as 250,10 under "Alacak Bakiye". An even balance shows 0,00 under "Alacak Bakiye", not
    // "Borç".
    const Durum durumlar[] = {
        {15250.75, 1000.50, "Borç Bakiye", "14.250,25"},
        {100.00, 350.10, "Alacak Bakiye", "250,10"},
        {200.10, 200.10, "Alacak Bakiye", "0,00"},
    };
    FinansOrtami fx;
    fx.frm->btnFinansClick();
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.bakiye);
        // Each case replaces the movements with one invoice and one payment, then reloads.
        fx.hareketler({{"2025-01-05", "FAT000000000001", d.borc, 0, "FATURA"},
                       {"2025-02-05", "THS000000000002", 0, d.alacak, "TAHSILAT"}});
        fx.sayfa->btnCariHesap->click();
        EXPECT_EQ(fx.sayfa->grpBakiye->title(), QString::fromUtf8(d.baslik));
        EXPECT_EQ(fx.sayfa->numBakiye->text(), QLatin1String(d.bakiye));
    }
    // The last case is still loaded: row 0 shows its date as dd.MM.yyyy and its debit 200.10 as
    // "200,10".
    EXPECT_EQ(fx.hucre(0, 0), QStringLiteral("05.01.2025"));
    EXPECT_EQ(fx.hucre(0, 5), QStringLiteral("200,10"));

    // No movements: grid and totals emptied, without a message.
    fx.hareketler({});
    fx.sayfa->btnCariHesap->click();
    EXPECT_EQ(fx.sayfa->grdCarihareket->model()->rowCount(), 0);
    for (QLineEdit *kutu : {fx.sayfa->numBorcToplami, fx.sayfa->numAlacakToplami, fx.sayfa->numBakiye})
        EXPECT_EQ(kutu->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(fx.gosterilenMesajlar().isEmpty());
}

// Runs the page alone, without the main window, on a database whose ap_CariHareket is replaced by
// the lambda below.
TEST(CariHareketSayfasi, TotalsThatCannotBeReadAreClearedWithAMessage)
{
    testApp();
    // Records shown messages instead of displaying them, for as long as kapsam lives.
    RecordingMessageSeam mesajlar;
    ScopedMessageSeam kapsam(&mesajlar);
    QTemporaryDir klasor;
    bool ciktiVar = true;
    auto kayit = std::make_shared<db::ProcedureRegistry>();
    // The procedure takes the account code and returns the totals through the two output
    // parameters.
    kayit->add(QStringLiteral("ap_CariHareket"), {QStringLiteral("@CARIKOD"), QStringLiteral("@TBORC"), QStringLiteral("@TALACAK")},
               [&ciktiVar](db::ProcedureCall &call) {
                   db::ResultSet rs;
                   // One fixed row, whatever account is asked for.
                   rs.setColumns({QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("BORC"), QStringLiteral("BAKIYE")});
                   rs.appendRow({QStringLiteral("2025-01-05"), QStringLiteral("FAT000000000001"), 1000.0, 1000.0});
                   // When ciktiVar is false, the outputs are never set, so the page cannot read
                   // the totals.
                   if (ciktiVar) {
                       call.setOutput(QStringLiteral("@TBORC"), 1000.0);
                       call.setOutput(QStringLiteral("@TALACAK"), 250.0);
                   }
                   return rs;
               });
    db::ConnectionSettings ayarlar;
    ayarlar.companyFile = klasor.filePath(QStringLiteral("sirket.db"));
    ayarlar.erpFile = klasor.filePath(QStringLiteral("netsis.db"));
    ayarlar.procedures = kayit;
    const db::Database db = db::Database::open(ayarlar);
    TProgramUser user;
    user.CariKodu = QStringLiteral("1203");
    const TProperties properties(klasor.path());
    // Built directly from the database, user and properties, without the main window.
    TCariHareketSayfasi sayfa(db, user, properties);

    sayfa.btnCariHesapClick();
    // 1000.00 − 250.00 gives the balance "750,00", with no message.
    EXPECT_EQ(sayfa.numBakiye->text(), QStringLiteral("750,00"));
    EXPECT_TRUE(mesajlar.shown.isEmpty());

    // The next customer's totals cannot be read: his rows stay, no earlier totals under them.
    ciktiVar = false;
    user.CariKodu = QStringLiteral("1204");
    sayfa.btnCariHesapClick();
    // The row still shows, but the totals are zeroed rather than left from the previous account.
    EXPECT_EQ(sayfa.grdCarihareket->model()->rowCount(), 1);
    for (QLineEdit *kutu : {sayfa.numBorcToplami, sayfa.numAlacakToplami, sayfa.numBakiye})
        EXPECT_EQ(kutu->text(), QStringLiteral("0,00"));
    ASSERT_EQ(mesajlar.shown.size(), 1);
    EXPECT_TRUE(mesajlar.shown.at(0).text.startsWith(QStringLiteral("Hata : ")));
    // The error is shown as a warning whose text starts with "Hata : ".
    EXPECT_EQ(mesajlar.shown.at(0).kind, Dikkat);
}

TEST(CariHareketSayfasi, AnotherCustomerEmptiesTheStatement)
{
    FinansOrtami fx;
    // Lets the dealer switch accounts, which ackCariSecimExecute needs below.
    fx.frm->properties().CokluCari = true; // the dealer may change between his firm's accounts
    fx.frm->btnFinansClick();
    fx.sayfa->btnCariHesap->click();
    ASSERT_GT(fx.sayfa->grdCarihareket->model()->rowCount(), 0);
    ASSERT_NE(fx.sayfa->numBorcToplami->text(), QStringLiteral("0,00"));

    // The lowest account code other than 1203, taken as the selection the switch will use.
    fx.secilenCari = fx.companyDb.db().scalar(QStringLiteral("SELECT MIN(cari_kod) FROM tb_carisabit WHERE cari_kod <> '1203'")).toString();
    fx.frm->ackCariSecimExecute();
    // The switch must really change the user's account, or the emptied grid below would prove
    // nothing.
    ASSERT_EQ(fx.frm->user().CariKodu, fx.secilenCari);
    EXPECT_EQ(fx.sayfa->grdCarihareket->model()->rowCount(), 0);
    for (QLineEdit *kutu : {fx.sayfa->numBorcToplami, fx.sayfa->numAlacakToplami, fx.sayfa->numBakiye})
        EXPECT_EQ(kutu->text(), QStringLiteral("0,00"));
}

TEST(CariHareketSayfasi, DoubleClicksOpenTheDocumentTheTrackingPageOrTheInvoice)
{
    FinansOrtami fx;
    fx.frm->btnFinansClick();
    // Three invoices, one payment and one return, so rows 3 and 4 give the non-invoice and return
    // cases.
    fx.hareketler({{"2025-01-05", "FAT000000000001", 100, 0, "FATURA"},
                   {"2025-01-06", "FAT000000000002", 100, 0, "FATURA"},
                   {"2025-01-07", "FAT000000000003", 100, 0, "FATURA"},
                   {"2025-01-08", "THS000000000004", 0, 50, "TAHSILAT"},
                   {"2025-01-09", "IAD000000000005", 0, 10, "IADE"}});
    // The uuid carries "&" and "=", and the tracking address carries a space and a non-ASCII
    // letter, to test encoding.
    fx.belgeBagla("FAT000000000001", "ab-12&Tip=X", "EFATURA", "https://kargo.example/takip?no=12 34&x=ç");
    // A javascript: address, which must be refused.
    fx.belgeBagla("FAT000000000002", "", "", "javascript:alert(1)");
    // A file: address, which must also be refused.
    fx.belgeBagla("FAT000000000003", "", "", "file:///etc/passwd");
    // Shows the "Kargo Nerede" column, which is column 9 of the clicks below.
    fx.sayfa->setKargoGorunur(true);
    fx.sayfa->btnCariHesap->click();
    QStringList acilan;
    // Captures addresses instead of opening them.
    fx.sayfa->adresAc = [&](const QString &adres) { acilan << adres; };
    QList<FaturaDetayIstegi> faturalar;
    // Captures invoice-detail requests instead of opening the dialog.
    fx.sayfa->faturaDetay = [&](const FaturaDetayIstegi &f) { faturalar << f; };

    // E-Belge: the parts are encoded, so a value cannot add a parameter of its own.
    fx.sayfa->grdCarihareketViewCellDblClick(0, 8);
    ASSERT_EQ(acilan.size(), 1);
    // "&" becomes %26 and "=" becomes %3D, so the uuid cannot add a Tip parameter of its own.
    EXPECT_EQ(acilan.at(0), QStringLiteral("https://ebelge.lurda.com.tr/home/index?MusteriId=34&uuid=ab-12%26Tip%3DX&Tip=EFATURA"));
    // Row 1 has no electronic document, so the count stays at 1.
    fx.sayfa->grdCarihareketViewCellDblClick(1, 8); // no document: nothing
    EXPECT_EQ(acilan.size(), 1);

    // Kargo Nerede: only http and https addresses, encoded.
    fx.sayfa->grdCarihareketViewCellDblClick(0, 9);
    ASSERT_EQ(acilan.size(), 2);
    // The space becomes %20 and "ç" becomes its UTF-8 bytes %C3%A7, while the address's own "?",
    // "=" and "&" stay.
    EXPECT_EQ(acilan.at(1), QStringLiteral("https://kargo.example/takip?no=12%2034&x=%C3%A7"));
    // The javascript: and file: rows open nothing, and each shows the message once, giving the
    // count of 2.
    for (int satir : {1, 2}) {
        fx.sayfa->grdCarihareketViewCellDblClick(satir, 9);
        EXPECT_EQ(acilan.size(), 2);
    }
    EXPECT_EQ(fx.gosterilenMesajlar().count(QStringLiteral("Kargo takip adresi geçerli bir web adresi değil.")), 2);

    // Columns 0-7 of an invoice or a return open the invoice detail; a payment nothing.
    fx.frm->pnlMusteriAdi->setText(QStringLiteral("DEMO MÜŞTERİ"));
    fx.sayfa->grdCarihareketViewCellDblClick(0, 2);
    // Row 3 is a payment and opens nothing.
    fx.sayfa->grdCarihareketViewCellDblClick(3, 2);
    // Row 4 is a return; column 7 still lies in the 0–7 range, so it opens.
    fx.sayfa->grdCarihareketViewCellDblClick(4, 7);
    ASSERT_EQ(faturalar.size(), 2);
    EXPECT_EQ(faturalar.at(0).FaturaNo, QStringLiteral("FAT000000000001"));
    EXPECT_EQ(faturalar.at(0).CariKodu, QStringLiteral("1203"));
    EXPECT_EQ(faturalar.at(0).fTarih.date(), QDate(2025, 1, 5));
    EXPECT_EQ(faturalar.at(0).cariIsim, QStringLiteral("DEMO MÜŞTERİ"));
    EXPECT_EQ(faturalar.at(1).FaturaNo, QStringLiteral("IAD000000000005"));

    // "Excel'e Aktar" writes the grid.
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("cari.xlsx"));
    // Answers the save dialog with a fixed path in the temporary folder.
    installExcelFileDialog([&](QWidget *, const QString &, const QString &) { return dosya; });
    fx.sayfa->mmCariHareket->trigger();
    // Empty again, so later tests get the normal dialog.
    installExcelFileDialog({});
    EXPECT_GT(QFileInfo(dosya).size(), 0);
}

TEST(CariHareketYazdir, ThePrintedStatementCarriesTheCustomerBlockAndTurkishTotals)
{
    FinansOrtami fx;
    report::RecordingReportSeam kayit;
    // Reports go to kayit.previewed instead of a real preview, for as long as kapsam lives.
    report::ScopedReportSeam kapsam(&kayit);
    // The doubled quote is SQL escaping, so the name prints as "Öztürk'ün".
    fx.sql(QStringLiteral("UPDATE tb_carisabit SET cari_isim = 'Öztürk''ün Oto Yedek Parça', adres1 = 'Sanayi Sitesi 4. Blok',"
                          " il = 'ANKARA', ilce = 'OSTİM', tel1 = '0312 555 12 34' WHERE cari_kod = '1203'"));
    fx.frm->btnFinansClick();
    fx.sayfa->btnCariPrint->click();
    ASSERT_EQ(kayit.previewed.size(), 1);

    const db::ResultSet t = fx.companyDb.db().query(
        QStringLiteral("SELECT SUM(borc) AS b, SUM(alacak) AS a FROM tblcahar WHERE cari_kod = '1203'"));
    const std::int64_t borc = para::kurus(t.toDouble(0, "b")), alacak = para::kurus(t.toDouble(0, "a"));
    QTemporaryDir klasor;
    // Renders the previewed report to a PDF in the temporary folder and returns its text.
    const QString metin = pdfMetni(kayit.previewed.at(0), klasor.filePath(QStringLiteral("ekstre.pdf")));
    // Every document number whole: no column cuts what it prints.
    for (const QVariantMap &satir : kayit.previewed.at(0).rows)
        EXPECT_TRUE(metin.contains(satir.value(QStringLiteral("BELGE_NO")).toString()));
    // The address line is expected as "ilçe / il", here "OSTİM / ANKARA".
    for (const QString &parca : {fx.frm->properties().FirmaUnvan(), QStringLiteral("Kod"), QStringLiteral("Sayın"), QStringLiteral("Adres"), QStringLiteral("Tel"), QStringLiteral("1203"),
                                 QStringLiteral("Öztürk'ün Oto Yedek Parça"), QStringLiteral("Sanayi Sitesi 4. Blok"),
                                 QStringLiteral("OSTİM / ANKARA"), QStringLiteral("0312 555 12 34"), QStringLiteral("Fiş No"),
                                 QStringLiteral("Vade Tarihi"), QStringLiteral("Toplam Borç"), para::tutarYaz(borc),
                                 para::tutarYaz(alacak), para::tutarYaz(borc - alacak), QStringLiteral("Sayfa 1 / 1")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString();
    // Totals in the Turkish form, never the raw number.
    EXPECT_FALSE(metin.contains(QString::number(double(borc) / 100.0, 'f', 2)));
    // Saves the first page as a picture in /tmp.
    report::renderPage(kayit.previewed.at(0), 0, 110).save(QStringLiteral("/tmp/finans_ekstre.png"));

    // A customer without movements: nothing printed and nothing said.
    fx.sayfa->CariHesapYazdir(QStringLiteral("YOK-999"));
    EXPECT_EQ(kayit.previewed.size(), 1);
    EXPECT_TRUE(fx.gosterilenMesajlar().isEmpty());
}

// 150 movements of 1000.25 each total 150037.50, printed as "150.037,50" on the last page only.
TEST(CariHareketYazdir, ALongStatementRunsOverPagesWithItsTotalsOnTheLast)
{
    FinansOrtami fx;
    report::RecordingReportSeam kayit;
    report::ScopedReportSeam kapsam(&kayit);
    QList<std::tuple<QString, QString, double, double, QString>> satirlar;
    for (int i = 0; i < 150; ++i)
        satirlar.append({QDate(2025, 1, 1).addDays(i).toString(Qt::ISODate), QStringLiteral("FAT%1").arg(i + 1, 12, 10, QLatin1Char('0')),
                         1000.25, 0.0, QStringLiteral("FATURA")});
    fx.hareketler(satirlar);
    fx.frm->btnFinansClick();
    fx.sayfa->btnCariPrint->click();
    ASSERT_EQ(kayit.previewed.size(), 1);
    const report::Report &rapor = kayit.previewed.at(0);
    // The page count comes from the same layout the PDF is drawn from.
    const qsizetype sayfalar = report::layOut(rapor).pages.size();
    ASSERT_GT(sayfalar, 2);
    QTemporaryDir klasor;
    const QString metin = pdfMetni(rapor, klasor.filePath(QStringLiteral("uzun.pdf")));
    for (qsizetype n = 1; n <= sayfalar; ++n)
        EXPECT_TRUE(metin.contains(QStringLiteral("Sayfa %1 / %2").arg(n).arg(sayfalar))) << n;
    // The column captions head every page; the totals come once, after the last line.
    EXPECT_EQ(metin.count(QStringLiteral("Fiş No")), sayfalar);
    // The totals line appears once and after the last document number, so it falls on the last
    // page.
    EXPECT_EQ(metin.count(QStringLiteral("Toplam Borç")), 1);
    EXPECT_GT(metin.lastIndexOf(QStringLiteral("Toplam Borç")), metin.lastIndexOf(QStringLiteral("FAT000000000150")));
    EXPECT_TRUE(metin.contains(QStringLiteral("150.037,50")));
}

// One movement in 2024, two in 2025 and one in 2026, so only the 2025 pair belongs to the previous
// year.
TEST(CariHareketYazdir, ThePreviousYearPrintsItsOwnMovementsOrSaysThereAreNone)
{
    FinansOrtami fx;
    report::RecordingReportSeam kayit;
    report::ScopedReportSeam kapsam(&kayit);
    fx.hareketler({{"2024-12-31", "FAT000000000001", 999, 0, "FATURA"},
                   {"2025-03-01", "FAT000000000002", 15250.75, 0, "FATURA"},
                   {"2025-09-01", "THS000000000003", 0, 1000.5, "TAHSILAT"},
                   {"2026-01-02", "FAT000000000004", 40, 0, "FATURA"}});
    fx.frm->btnFinansClick();

    // With "now" on 2026-06-01, the previous year is 2025: two rows, 15250.75 − 1000.5 = 14250.25.
    db::setEmbeddedNow([] { return QDateTime(QDate(2026, 6, 1), QTime(10, 0)); });
    fx.sayfa->btnOncekiSene->click();
    ASSERT_EQ(kayit.previewed.size(), 1);
    const report::Report &rapor = kayit.previewed.at(0);
    ASSERT_EQ(rapor.rows.size(), 2);
    QTemporaryDir klasor;
    const QString metin = pdfMetni(rapor, klasor.filePath(QStringLiteral("onceki.pdf")));
    for (const char *parca : {"FAT000000000002", "THS000000000003", "15.250,75", "1.000,50", "14.250,25", "01.03.2025"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(parca))) << parca;
    EXPECT_FALSE(metin.contains(QStringLiteral("FAT000000000001")));
    EXPECT_FALSE(metin.contains(QStringLiteral("FAT000000000004")));
    report::renderPage(rapor, 0, 110).save(QStringLiteral("/tmp/finans_onceki_sene.png"));

    // With "now" in 2029, the previous year has no movements, so no report is added and a message
    // is shown.
    db::setEmbeddedNow([] { return QDateTime(QDate(2029, 6, 1), QTime(10, 0)); });
    fx.sayfa->btnOncekiSene->click();
    EXPECT_EQ(kayit.previewed.size(), 1);
    EXPECT_EQ(fx.gosterilenMesajlar(), QStringList{QStringLiteral("Önceki seneden cari hareketi bulunmamaktadır.")});
    // The message is shown as Olumlu, not as a warning.
    EXPECT_EQ(fx.messages.shown.at(0).kind, Olumlu);
}

} // namespace
