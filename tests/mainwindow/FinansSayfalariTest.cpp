// The pages of "Finans" after the statement (pending documents, BA/BS, bank accounts, points), the
// all-customer BA/BS page of "Satış Destek", and the two warnings of the due dates, on the
// assembled main window over the demo company database on the demo's today. With
// LURDA_EKRAN_KLASORU set, each page is saved there as a picture.

#include "AnaPencereFixture.h"
#include "EkranResmi.h"

#include "basket/SepetSayfasi.h"
#include "common/grid/GridView.h"
#include "core/Para.h"
#include "db/EmbeddedFunctions.h"
#include "finance/BABSSayfasi.h"
#include "finance/BankaHesaplariSayfasi.h"
#include "finance/EvrakListesiSayfasi.h"
#include "finance/PuanSayfasi.h"
#include "mainwindow/SayfaKontrol.h"

#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Every test runs at this fixed moment, and the due-date warnings measure "today" against it.
const QDateTime kDemoGunu(QDate(2026, 12, 12), QTime(9, 30));

// The shared tail of the due-today message; the document type goes in front of it, as in "Ödemesi
// gelen Çek".
const QString kCekMesaji = QStringLiteral(" Bulunmaktadır. Senet-Çek bilgilerinize  Finans – Beklemedeki evrak listesi "
                                          "bölümünden ulaşabilirsiniz ");

// Returns the header captions of the visible columns in the order the user sees them.
QStringList basliklar(const GridView *g)
{
    QStringList out;
    for (const int c : g->visibleColumnsInViewOrder())
        out << g->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Returns the first column whose caption matches, hidden columns included, or -1 when none
// matches.
int kolon(const GridView *g, const QString &baslik)
{
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (g->model()->headerData(c, Qt::Horizontal).toString() == baslik)
            return c;
    return -1;
}

// For an unknown caption kolon gives -1, the index is invalid and the returned text is empty.
QString hucre(const GridView *g, int satir, const QString &baslik)
{
    return g->model()->index(satir, kolon(g, baslik)).data().toString();
}

// The window of a logged-in user on the demo's today, the start-up run, the account password
// not asked.
struct FinansSayfaOrtami : AnaPencereFixture {
    enum Kim { Bayi, Plasiyer, Destek };
    // once runs after the user and the warning settings are written but before baslat, so a test
    // can change anything the start-up reads.
    explicit FinansSayfaOrtami(Kim kim = Bayi, const std::function<void(FinansSayfaOrtami &)> &once = {})
    {
        // Both the fixture's clock and the database's embedded now point at the demo day, so the
        // queries and the window agree on what "today" is.
        saat.set(kDemoGunu);
        db::setEmbeddedNow([] { return kDemoGunu; });
        // The account password prompt is switched off before start-up.
        sql(QStringLiteral("UPDATE tb_ayarlar SET HDOKUM_ISPASSWORD = 0"));
        if (kim == Bayi)
            kurBayi();
        else if (kim == Plasiyer)
            kurPlasiyer(companydb::kDemoDealerCode);
        else
            kurDestek(companydb::kDemoDealerCode);
        // Both warnings are switched on, so the start-up shows the overdue-debt and due-today
        // messages.
        sql(QStringLiteral("UPDATE tb_ayarlar SET VADE_UYARI = 1, CEKSENET_BUGUN_UYARI = 1"));
        if (once)
            once(*this);
        // The result is stored rather than asserted, because a constructor cannot use ASSERT; each
        // test checks basladi itself.
        basladi = baslat();
        frm->resize(1300, 700);
        frm->show();
        // Pages are found by type, except the two BA/BS pages, which share a type and are told
        // apart by object name.
        evrak = frm->findChild<TEvrakListesiSayfasi *>();
        babs = frm->findChild<TBABSSayfasi *>(QStringLiteral("BABSSayfasi"));
        babsTum = frm->findChild<TBABSSayfasi *>(QStringLiteral("BABSFullSayfasi"));
        banka = frm->findChild<TBankaHesaplariSayfasi *>();
        puan = frm->findChild<TPuanSayfasi *>();
    }
    // Resets the embedded clock so later tests get the real time again.
    ~FinansSayfaOrtami() { db::setEmbeddedNow({}); }

    // Opens the finance section and brings the page forward. The processEvents call lets work that
    // runs when the page shows finish before the checks.
    void finansSayfasi(QWidget *sayfa)
    {
        frm->btnFinansClick();
        frm->pgcFinans->sayfaAc(sayfa);
        QCoreApplication::processEvents();
    }
    int satirSayisi(const QString &metin, const db::Params &p = {}) const
    {
        return companyDb.db().query(metin, p).rowCount();
    }
    // Returns the first value the overdue-check procedure gives for the demo dealer, with gun
    // passed as its VADE argument.
    double gecikmis(int gun) const
    {
        return companyDb.db()
            .query(QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
                   {{"CARIKOD", companydb::kDemoDealerCode}, {"VADE", gun}})
            .toDouble(0, 0);
    }
    // Replaces the demo dealer's account by one invoice of the amount, 60 days past due.
    void borc(double tutar)
    {
        // The account is cleared first, so the one inserted invoice is the dealer's only debt.
        sql(QStringLiteral("DELETE FROM tblcahar WHERE cari_kod = '1203'"));
        sql(QStringLiteral("INSERT INTO tblcahar (cari_kod, tarih, vade_tarihi, belge_no, borc, hareket_turu)"
                           " VALUES ('1203', '2026-08-01', '2026-10-13', 'FAT1', :T, 'FATURA')"),
            {{"T", tutar}});
    }

    bool basladi = false;
    TEvrakListesiSayfasi *evrak = nullptr;
    TBABSSayfasi *babs = nullptr, *babsTum = nullptr;
    TBankaHesaplariSayfasi *banka = nullptr;
    TPuanSayfasi *puan = nullptr;
};

TEST(FinansSayfalari, TheLoginWarnsOfTheOverdueDebtAndTheDocumentsDueTodayAndListsThem)
{
    FinansSayfaOrtami fx;
    ASSERT_TRUE(fx.basladi) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    const QString vade = QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + para::tutarYaz(para::kurus(fx.gecikmis(30)))
                         + QStringLiteral(" TL Dir. Vadesi geçmiş borcunuz bulunmaktadır. Lütfen ödemenizi yapınız.");
    const QStringList mesajlar = fx.gosterilenMesajlar();
    // These are positions in the shown-message list; c > v proves the overdue warning came first.
    const int v = mesajlar.indexOf(vade), c = mesajlar.indexOf(QStringLiteral("Ödemesi gelen Çek") + kCekMesaji);
    EXPECT_GE(v, 0) << mesajlar.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(c, v) << "the overdue debt first, then the documents due today";

    // The pending-documents page holds the documents due today under a caption that says so.
    fx.finansSayfasi(fx.frm->tabEvrakListesi);
    const GridView *g = fx.evrak->grid();
    // In the demo data, two documents are due on the demo day.
    EXPECT_EQ(g->model()->rowCount(), 2);
    EXPECT_TRUE(fx.evrak->lblEvrakBaslik->isVisible());
    EXPECT_EQ(hucre(g, 0, QStringLiteral("Vade Tarihi")), QStringLiteral("12.12.2026"));
    ekranResmiKaydet(*fx.frm, QStringLiteral("evrak_bugun"));

    // "Getir" lists every pending document and the caption goes.
    fx.evrak->btnEvrakGetir->click();
    // The procedure's full row count is what Getir must list.
    const int bekleyen = fx.satirSayisi(QStringLiteral("EXEC ap_CekSenet :C"), {{"C", companydb::kDemoDealerCode}});
    EXPECT_GT(bekleyen, 2);
    EXPECT_EQ(g->model()->rowCount(), bekleyen);
    EXPECT_FALSE(fx.evrak->lblEvrakBaslik->isVisible());
    EXPECT_EQ(basliklar(g), (QStringList{"Evrak Tipi", "Evrak No", "Vade Tarihi", "Asıl Borçlu", "Tutar",
                                         "Bankası / Düzenlendiği Yer", "Seri No"}))
        << "a dealer sees no endorsement columns";
    EXPECT_EQ(g->horizontalHeader()->height(), 20);
    // The footer shows the sum of the amounts as shown, to the kuruş.
    std::int64_t toplam = 0;
    // The sum is built from the shown text, not from the database, so the footer must match the
    // rounding on screen. For example, cells of 10,00 and 5,25 give 1525 kuruş.
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        const auto okunan = para::tutarOku(hucre(g, r, QStringLiteral("Tutar")));
        ASSERT_TRUE(okunan) << hucre(g, r, QStringLiteral("Tutar")).toStdString();
        toplam += *okunan.birim;
    }
    EXPECT_EQ(g->footer()->text(kolon(g, QStringLiteral("Tutar"))), para::tutarYaz(toplam));
    // The list is read-only, so a double-click must not start editing.
    EXPECT_FALSE(g->editTriggers() & QAbstractItemView::DoubleClicked);
    ekranResmiKaydet(*fx.frm, QStringLiteral("evrak_listesi"));
}

TEST(FinansSayfalari, BaBsBankAccountsAndPointsLoadForTheDealer)
{
    FinansSayfaOrtami fx;
    ASSERT_TRUE(fx.basladi);

    // BA / BS loads the current customer's lines as it shows.
    fx.finansSayfasi(fx.frm->tabBABS);
    const GridView *b = fx.babs->grid();
    EXPECT_EQ(basliklar(b), (QStringList{"Cari Kodu", "Cari İsim", "Veri Dairesi", "Vergi No", "Ay", "Belge Adedi", "Tip",
                                         "Toplam"}));
    // The procedure's row count for the dealer is what the page must show on load.
    const int babsSatir = fx.satirSayisi(QStringLiteral("EXEC ap_BABS :C"), {{"C", companydb::kDemoDealerCode}});
    ASSERT_GT(babsSatir, 0);
    EXPECT_EQ(b->model()->rowCount(), babsSatir);
    for (int r = 0; r < b->model()->rowCount(); ++r)
        EXPECT_EQ(hucre(b, r, QStringLiteral("Cari Kodu")), companydb::kDemoDealerCode);
    EXPECT_TRUE(bool(para::tutarOku(hucre(b, 0, QStringLiteral("Toplam")))));
    ekranResmiKaydet(*fx.frm, QStringLiteral("babs_cari"));

    // Bank accounts load as the page shows; a cell (the IBAN) can be selected and copied.
    fx.finansSayfasi(fx.frm->tabBankaHesaplari);
    GridView *k = fx.banka->grid();
    EXPECT_EQ(basliklar(k), (QStringList{"Banka Adı", "Şubesi", "Hesap No", "IBAN No", "Açıklama"}));
    // The demo has four bank accounts; the one in row 1 is copied.
    ASSERT_EQ(k->model()->rowCount(), 4);
    const QModelIndex iban = k->model()->index(1, kolon(k, QStringLiteral("IBAN No")));
    EXPECT_TRUE(iban.data().toString().startsWith(QLatin1String("TR")));
    k->setCurrentIndex(iban);
    // Both the current index and the selection are set, so the copy finds the cell whichever of
    // the two it reads.
    k->selectionModel()->select(iban, QItemSelectionModel::ClearAndSelect);
    fx.banka->mmBankaKopyala->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), iban.data().toString());
    EXPECT_EQ(k->editTriggers(), QAbstractItemView::NoEditTriggers);
    ekranResmiKaydet(*fx.frm, QStringLiteral("banka_hesaplari"));

    // Points: shown with the company's points programme on, loaded by "Getir", totalled below.
    ASSERT_TRUE(fx.frm->pgcFinans->sayfaGorunur(fx.frm->tabPuan));
    fx.finansSayfasi(fx.frm->tabPuan);
    const GridView *p = fx.puan->grid();
    // The points list stays empty until BtnPuan is clicked.
    EXPECT_EQ(p->model()->rowCount(), 0) << "nothing before Getir";
    fx.puan->BtnPuan->click();
    EXPECT_EQ(basliklar(p), (QStringList{"Tarih", "Belge No", "Açıklama", "Puan"}));
    const db::ResultSet puanlar =
        fx.companyDb.db().query(QStringLiteral("EXEC ap_Puan :C"), {{"C", companydb::kDemoDealerCode}});
    ASSERT_EQ(p->model()->rowCount(), puanlar.rowCount());
    std::int64_t toplam = 0;
    for (int r = 0; r < puanlar.rowCount(); ++r)
        toplam += para::kurus(puanlar.toDouble(r, QStringLiteral("PUAN")));
    // The footer reads "Toplam " followed by the kuruş sum in money format.
    EXPECT_EQ(p->footer()->text(kolon(p, QStringLiteral("Puan"))), QStringLiteral("Toplam ") + para::tutarYaz(toplam));
    ekranResmiKaydet(*fx.frm, QStringLiteral("puanlar"));
}

TEST(FinansSayfalari, PagesFollowTheSettingsAndPermissions)
{
    {
        // These settings take effect because once writes them before baslat.
        FinansSayfaOrtami fx(FinansSayfaOrtami::Bayi, [](FinansSayfaOrtami &f) {
            f.sql(QStringLiteral("UPDATE tb_ayarlar SET PUAN_AKTIF = 0"));
            f.sql(QStringLiteral("UPDATE tb_cariyetki SET BEKLEMEVRAK_GORME = 0 WHERE cari_kod = '1203'"));
        });
        ASSERT_TRUE(fx.basladi);
        EXPECT_FALSE(fx.frm->pgcFinans->sayfaGorunur(fx.frm->tabPuan));
        EXPECT_FALSE(fx.frm->pgcFinans->sayfaGorunur(fx.frm->tabEvrakListesi));
        // sayfaAc refuses a hidden page and returns false.
        EXPECT_FALSE(fx.frm->pgcFinans->sayfaAc(fx.frm->tabPuan));
    }
    // A sales rep sees the endorsement date, sales support also the endorsee.
    for (const auto &[kim, ad, tarih, isim] : {std::tuple{FinansSayfaOrtami::Plasiyer, "plasiyer", true, false},
                                               std::tuple{FinansSayfaOrtami::Destek, "destek", true, true}}) {
        FinansSayfaOrtami fx(kim);
        ASSERT_TRUE(fx.basladi) << ad;
        fx.finansSayfasi(fx.frm->tabEvrakListesi);
        fx.evrak->btnEvrakGetir->click();
        const QStringList b = basliklar(fx.evrak->grid());
        EXPECT_EQ(b.contains(QStringLiteral("Ciro Tarihi")), tarih) << ad;
        EXPECT_EQ(b.contains(QStringLiteral("Ciro Edilen")), isim) << ad;
    }
}

TEST(FinansSayfalari, TheFinanceBaBsShowsTheCurrentCustomerAndSupportsRefreshShowsAll)
{
    FinansSayfaOrtami fx(FinansSayfaOrtami::Destek);
    ASSERT_TRUE(fx.basladi);
    fx.finansSayfasi(fx.frm->tabBABS);
    const GridView *cari = fx.babs->grid();
    ASSERT_GT(cari->model()->rowCount(), 0);
    QSet<QString> kodlar;
    for (int r = 0; r < cari->model()->rowCount(); ++r)
        kodlar << hucre(cari, r, QStringLiteral("Cari Kodu"));
    // Even for a support user, the finance BA/BS page lists only the current customer.
    EXPECT_EQ(kodlar, QSet<QString>{companydb::kDemoDealerCode});

    fx.frm->btnSatisDestekClick();
    fx.frm->pgcSatisDestek->sayfaAc(fx.frm->tabBABSFull);
    const GridView *tum = fx.babsTum->grid();
    // The all-customer page loads nothing when it shows; only btnBABS fills it.
    EXPECT_EQ(tum->model()->rowCount(), 0) << "loaded by Yenile only";
    fx.babsTum->btnBABS->click();
    // A null customer code makes the procedure return every customer.
    EXPECT_EQ(tum->model()->rowCount(), fx.satirSayisi(QStringLiteral("EXEC ap_BABS :C"), {{"C", QVariant()}}));
    kodlar.clear();
    for (int r = 0; r < tum->model()->rowCount(); ++r)
        kodlar << hucre(tum, r, QStringLiteral("Cari Kodu"));
    EXPECT_GT(kodlar.size(), 3);
    EXPECT_TRUE(kodlar.contains(companydb::kDemoDealerCode));
    // Both BA/BS pages must show the same columns in the same order.
    EXPECT_EQ(basliklar(tum), basliklar(cari));
    EXPECT_EQ(fx.babsTum->mmBABS->text(), QStringLiteral("Excel'e Aktar"));
    ekranResmiKaydet(*fx.frm, QStringLiteral("babs_destek"));

    // "İşlemler" reads the bank accounts as it shows.
    fx.banka->grid()->setResultSet(db::ResultSet());
    fx.frm->pgcSatisDestek->sayfaAc(fx.frm->tabIslemler);
    EXPECT_EQ(fx.banka->grid()->model()->rowCount(), 4);
}

TEST(FinansSayfalari, OverdueWarningComparesTheAmountWithTheLimitInWholeKurus)
{
    struct Durum {
        const char *ad;
        double borc, limit;
        bool uyariAcik;
        QString mesaj;
        QString beklenen; // empty: no warning
    };
    // A debt equal to the limit gives no warning, and one kuruş above it gives one. The message
    // text follows "Dir." with no space added, and with the warning off nothing is shown.
    const Durum durumlar[] = {
        {"equal to the limit", 1000.01, 1000.01, true, QStringLiteral(" Lütfen ödeyiniz."), {}},
        {"one kuruş more", 1000.01, 1000.00, true, QStringLiteral(" Lütfen ödeyiniz."),
         QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.000,01 TL Dir. Lütfen ödeyiniz.")},
        {"message appended directly", 15250.75, 100, true, QStringLiteral("Ödeyiniz."),
         QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 15.250,75 TL Dir.Ödeyiniz.")},
        {"warning off", 15250.75, 100, false, QStringLiteral("x"), {}},
    };
    FinansSayfaOrtami fx;
    ASSERT_TRUE(fx.basladi);
    for (const Durum &d : durumlar) {
        // borc replaces the whole account each round, so the previous case's debt does not add up.
        fx.borc(d.borc);
        fx.frm->properties().Vade_AltLimit = d.limit;
        fx.frm->properties().Vade_UyariSistemi = d.uyariAcik;
        fx.frm->properties().Vade_Mesaj = d.mesaj;
        // The list is cleared before each call, so only that call's messages are compared.
        fx.messages.shown.clear();
        fx.frm->kancalar.vadeKontrol();
        EXPECT_EQ(fx.gosterilenMesajlar(), d.beklenen.isEmpty() ? QStringList() : QStringList{d.beklenen}) << d.ad;
    }
    // A settled account: nothing to say.
    fx.sql(QStringLiteral("DELETE FROM tblcahar WHERE cari_kod = '1203'"));
    fx.frm->properties().Vade_UyariSistemi = true;
    fx.frm->properties().Vade_AltLimit = 0;
    fx.messages.shown.clear();
    fx.frm->kancalar.vadeKontrol();
    EXPECT_TRUE(fx.gosterilenMesajlar().isEmpty());
}

TEST(FinansSayfalari, DueTodayWarningNamesTheFirstDocumentsTypeAndStaysSilentWithoutOne)
{
    FinansSayfaOrtami fx;
    ASSERT_TRUE(fx.basladi);
    fx.sql(QStringLiteral("DELETE FROM tb_ceksenet WHERE cari_kod = '1203'"));
    // The Senet is inserted first, and the message names the first document's type, so it says
    // Senet even though two of the three are Çek.
    for (const char *tip : {"Senet", "Çek", "Çek"})
        fx.sql(QStringLiteral("INSERT INTO tb_ceksenet (cari_kod, evrak_tipi, evrak_no, vade_tarih, tutar)"
                              " VALUES ('1203', :T, 'N', '2026-12-12', 10)"),
               {{"T", QString::fromUtf8(tip)}});
    fx.messages.shown.clear();
    fx.frm->kancalar.cekSenetUyari();
    EXPECT_EQ(fx.gosterilenMesajlar(), QStringList{QStringLiteral("Ödemesi gelen Senet") + kCekMesaji});
    // The same call also fills the pending list with the three due documents.
    EXPECT_EQ(fx.evrak->grid()->model()->rowCount(), 3);

    // Switched off: no message, the list as it was.
    fx.frm->properties().CekSenetBugunUyari = false;
    fx.messages.shown.clear();
    fx.frm->kancalar.cekSenetUyari();
    EXPECT_TRUE(fx.gosterilenMesajlar().isEmpty());
    // With the warning off, the call leaves the list as it was.
    EXPECT_EQ(fx.evrak->grid()->model()->rowCount(), 3);

    // Nothing due today: silent, and no caption over an empty list.
    fx.frm->properties().CekSenetBugunUyari = true;
    // Moving every due date one day later leaves nothing due today.
    fx.sql(QStringLiteral("UPDATE tb_ceksenet SET vade_tarih = '2026-12-13' WHERE cari_kod = '1203'"));
    fx.messages.shown.clear();
    fx.frm->kancalar.cekSenetUyari();
    EXPECT_TRUE(fx.gosterilenMesajlar().isEmpty());
    EXPECT_EQ(fx.evrak->grid()->model()->rowCount(), 0);
    EXPECT_FALSE(fx.evrak->lblEvrakBaslik->isVisible());
}

TEST(FinansSayfalari, ACustomerChangeEmptiesTheListsOfThePreviousCustomer)
{
    FinansSayfaOrtami fx(FinansSayfaOrtami::Plasiyer);
    ASSERT_TRUE(fx.basladi);
    fx.finansSayfasi(fx.frm->tabEvrakListesi);
    ASSERT_TRUE(fx.evrak->lblEvrakBaslik->isVisible()) << "the rep's customer has documents due today";
    fx.evrak->btnEvrakGetir->click();
    fx.finansSayfasi(fx.frm->tabPuan);
    fx.puan->BtnPuan->click();
    fx.finansSayfasi(fx.frm->tabBABS);
    ASSERT_GT(fx.evrak->grid()->model()->rowCount(), 0);
    ASSERT_GT(fx.puan->grid()->model()->rowCount(), 0);
    ASSERT_GT(fx.babs->grid()->model()->rowCount(), 0);

    // Picks another customer that has invoices; the smallest such code makes the choice
    // repeatable.
    const QString baska = fx.companyDb.db()
                              .scalar(QStringLiteral("SELECT MIN(CARI_KODU) FROM TBLFATUIRS WHERE CARI_KODU <> '1203'"))
                              .toString();
    // secilenCari supplies the customer that ackCariSecimExecute switches to; the assertion below
    // checks the switch took place.
    fx.secilenCari = baska;
    fx.frm->ackCariSecimExecute();
    ASSERT_EQ(fx.frm->user().CariKodu, baska);
    EXPECT_EQ(fx.evrak->grid()->model()->rowCount(), 0);
    EXPECT_FALSE(fx.evrak->lblEvrakBaslik->isVisible());
    EXPECT_EQ(fx.puan->grid()->model()->rowCount(), 0);
    // The BA/BS page in front shows the new customer at once.
    for (int r = 0; r < fx.babs->grid()->model()->rowCount(); ++r)
        EXPECT_EQ(hucre(fx.babs->grid(), r, QStringLiteral("Cari Kodu")), baska);
}

TEST(FinansSayfalari, SendingAnOrderShowsTheOverdueWarningAndStillSends)
{
    FinansSayfaOrtami fx;
    ASSERT_TRUE(fx.basladi);
    fx.borc(2500);
    // Adds one basket line holding the first stock with a list price, under the dealer's terminal.
    fx.sql(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, terminal_no, kayit_id)"
                          " SELECT '1203', STOK_KODU, 1, 'H', :T, '1203' FROM TB_STOKSABIT WHERE LISTE_FIAT > 0"
                          " ORDER BY STOK_ID LIMIT 1"),
           {{"T", companydb::kDemoDealerTerminal}});
    TSepetSayfasi *sepet = fx.frm->sepetSayfasi();
    ASSERT_NE(sepet, nullptr);
    // The order-info step and the shortage question are answered by these functions instead of
    // dialogs.
    sepet->gonderici.siparisBilgi = []() -> std::optional<SiparisBilgiSonucu> {
        return SiparisBilgiSonucu{QStringLiteral("ARAS KARGO"), QStringLiteral("BVAR")};
    };
    sepet->gonderici.siparisSorgu = [](const db::ResultSet &) { return EksikSecimi::BakiyeyeAl; };
    fx.frm->actSepetExecute();
    // Four yes answers cover the confirmations that sending the order asks.
    fx.messages.answers = {true, true, true, true};
    fx.messages.shown.clear();
    // Comparing the highest order number before and after shows whether a new order was written
    // despite the warning.
    const qlonglong once = fx.companyDb.db().scalar(QStringLiteral("SELECT IFNULL(MAX(siparis_no), 0) FROM tb_siparis")).toLongLong();
    sepet->actHemenSiparisExecute();
    const qlonglong sonra = fx.companyDb.db().scalar(QStringLiteral("SELECT IFNULL(MAX(siparis_no), 0) FROM tb_siparis")).toLongLong();
    const QStringList mesajlar = fx.gosterilenMesajlar();
    EXPECT_TRUE(mesajlar.contains(QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 2.500,00 TL Dir. Vadesi geçmiş "
                                                 "borcunuz bulunmaktadır. Lütfen ödemenizi yapınız.")))
        << mesajlar.join(QLatin1Char('|')).toStdString();
    EXPECT_GT(sonra, once) << mesajlar.join(QLatin1Char('|')).toStdString();
}

} // namespace
