/*
 * Tests for the order-tracking pages (unapproved and approved) and the order balance page, run
 * against the demo database with a logged-in dealer. The fixture builds each page with its
 * hataBildir recording into hatalar, so a test can check that a failure reaches the handler
 * instead of escaping the page. Tracking tests call Yukle and compare the grids' captions, rows,
 * focus and formatting with direct queries on tb_siparis and tb_siparisdetay. Balance tests press
 * the fetch button and read the result set behind the grid. Reorder tests answer the message
 * seam's question and then count tb_sepet rows.
 */
#include "orders/SiparisBakiyeSayfasi.h"
#include "orders/SiparisTakipSayfasi.h"
#include "SirketTestOrtami.h"

#include "common/grid/GridFilterRow.h"
#include "common/grid/GridView.h"
#include "companydb/DemoData.h"
#include "companydb/TestFixture.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Tur = TSiparisTakipSayfasi::Tur;

// The demo dealer logged in on a fresh copy of the small demo database, with a recording
// message seam, a fixed clock and a recording error handler.
class SiparisSayfalariTest : public SirketTestOrtami {
protected:
    // Fixing the clock makes the default date range and the today buttons predictable.
    core::FixedClock saat{QDateTime(QDate(2026, 12, 12), QTime(9, 30))}; // the demo data's today
    // Declared after saat, so the clock it points to is built first and destroyed last; members
    // are destroyed in reverse order of declaration.
    core::ScopedClock saatScope{&saat};
    // Collects the text of every exception a page hands to hataBildir; tests expect it empty, or
    // holding exactly one entry when a statement is made to fail.
    QStringList hatalar;

    void SetUp() override
    {
        // ProgramDurumu::GirisYapildi is a static flag the pages read, so it is set before the
        // login here and reset in TearDown; otherwise it would leak into the next test.
        ProgramDurumu::GirisYapildi = true;
        bayiGirisi();
    }
    void TearDown() override { ProgramDurumu::GirisYapildi = false; }

    // The handler is attached right after construction and before any Yukle, so errors from the
    // very first load are recorded too.
    std::unique_ptr<TSiparisTakipSayfasi> takip(Tur tur)
    {
        auto s = std::make_unique<TSiparisTakipSayfasi>(tur, db(), user);
        s->hataBildir = [this](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
        return s;
    }
    // Same as takip, for the balance page, which also receives the fixture's properties.
    std::unique_ptr<TSiparisBakiyeSayfasi> bakiye()
    {
        auto s = std::make_unique<TSiparisBakiyeSayfasi>(db(), user, properties);
        s->hataBildir = [this](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
        return s;
    }

    // The expected rows: the dealer's order numbers whose onaylanmis flag equals onay ('H' or 'E'
    // in the cases below), read straight from the table. A set is returned so row order does not
    // matter.
    QSet<qlonglong> dbSiparisleri(const QString &onay) const
    {
        const db::ResultSet r = db().query(QStringLiteral("SELECT siparis_no FROM tb_siparis WHERE cari_kodu = :C AND onaylanmis = :O"),
                                           {{QStringLiteral("C"), user.CariKodu}, {QStringLiteral("O"), onay}});
        QSet<qlonglong> out;
        for (int i = 0; i < r.rowCount(); ++i)
            out.insert(r.toInt(i, 0));
        return out;
    }
    // Runs a scalar query, usually a COUNT(*), and narrows the answer to int.
    int sayi(const QString &sql) const { return int(db().scalar(sql).toInt()); }
};

// Only visible columns count, so a hidden column such as "Bakiye" never appears in the caption
// lists compared below.
QStringList basliklar(const GridView *grid)
{
    QStringList out;
    const GridModel *m = grid->gridModel();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (!grid->isColumnHidden(c))
            out << m->headerData(c, Qt::Horizontal).toString();
    }
    return out;
}

// Reads column 0 of every master row as the order number; this relies on "Siparis No" being the
// model's first column.
QSet<qlonglong> gosterilenSiparisler(const TSiparisTakipSayfasi &s)
{
    QSet<qlonglong> out;
    const GridModel *m = s.grdvSiparis->gridModel();
    for (int r = 0; r < m->rowCount(); ++r)
        out.insert(m->index(r, 0).data().toLongLong());
    return out;
}

// Finds a column by caption whether it is hidden or not, so a hidden column still gets its index;
// -1 when no caption matches.
int kolonu(const GridView *grid, const QString &baslik)
{
    const GridModel *m = grid->gridModel();
    for (int c = 0; c < m->columnCount(); ++c) {
        if (m->headerData(c, Qt::Horizontal).toString() == baslik)
            return c;
    }
    return -1;
}

} // namespace

// Each page asks for its approval state and shows exactly the dealer's orders of that state under
// the captions of the design, the amounts in Turkish form.
TEST_F(SiparisSayfalariTest, PagesShowTheOrdersOfTheirStateUnderTheDesignCaptions)
{
    // Each case pairs a page kind with the onaylanmis flag it must ask for and the captions it
    // must show; the trailing space in "Kdv Dahil Net Tutar " is part of the expected caption.
    struct Vaka {
        Tur tur;
        const char *onay;
        QStringList master, detay;
    };
    const Vaka vakalar[] = {
        {Tur::Onaylanmamis, "H",
         {"Siparis No", "Tarih", "Genel Toplam", "Mesaj"},
         {"Stok Kodu", "Stok Adı", "Üretici Kodu", "Miktar", "Net Fiyat", "Net Tutar", "Kdv Dahil Net Tutar "}},
        {Tur::Onaylanmis, "E",
         {"Siparis No", "Tarih", "Entegre No", "Onaylayan", "Aktaran", "Aktarım Tarihi", "Genel Toplam", "Mesaj", "Yanıt"},
         {"Stok Kodu", "Stok Adı", "Üretici Kodu", "Kaydeden", "Gönderen", "Miktar", "Net Fiyat", "Net Tutar",
          "Kdv Dahil Net Tutar "}},
    };
    // Turkish formatting uses '.' for thousands and ',' for decimals, so the raw value 1234.5 must
    // display as "1.234,50".
    const QLocale tr(QLocale::Turkish);
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.onay);
        auto sayfa = takip(v.tur);
        sayfa->Yukle();
        EXPECT_EQ(sayfa->onayDurumu(), QLatin1String(v.onay));
        EXPECT_EQ(basliklar(sayfa->grdvSiparis), v.master);
        EXPECT_EQ(basliklar(sayfa->grdvDetay), v.detay);
        const QSet<qlonglong> beklenen = dbSiparisleri(QLatin1String(v.onay));
        // Without this guard an empty queue would pass the comparison below vacuously, because two
        // empty sets are equal.
        ASSERT_FALSE(beklenen.isEmpty());
        EXPECT_EQ(gosterilenSiparisler(*sayfa), beklenen);

        const GridModel *m = sayfa->grdvSiparis->gridModel();
        const int toplam = kolonu(sayfa->grdvSiparis, QStringLiteral("Genel Toplam"));
        for (int r = 0; r < m->rowCount(); ++r) {
            // EditRole yields the raw number; the display text must be exactly its Turkish
            // two-decimal form, and the cell must be right-aligned.
            const double deger = m->index(r, toplam).data(Qt::EditRole).toDouble();
            EXPECT_EQ(m->index(r, toplam).data().toString(), tr.toString(deger, 'f', 2));
            EXPECT_EQ(Qt::Alignment(m->index(r, toplam).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask,
                      Qt::AlignRight);
        }
        EXPECT_TRUE(hatalar.isEmpty());
    }
}

TEST_F(SiparisSayfalariTest, DetailFollowsTheFocusedOrderSortedByName)
{
    auto sayfa = takip(Tur::Onaylanmamis);
    sayfa->Yukle();
    const GridModel *m = sayfa->grdvSiparis->gridModel();
    ASSERT_GE(m->rowCount(), 2);
    const GridModel *d = sayfa->grdvDetay->gridModel();
    const int ad = kolonu(sayfa->grdvDetay, QStringLiteral("Stok Adı"));
    const int tutar = kolonu(sayfa->grdvDetay, QStringLiteral("Net Tutar"));
    for (int r = 0; r < m->rowCount(); ++r) {
        // Focuses column 1 of row r; the detail grid must then hold exactly that order's lines,
        // sorted by stock name as the query's ORDER BY sorts them.
        sayfa->grdvSiparis->setCurrentIndex(m->index(r, 1));
        const qlonglong no = m->index(r, 0).data().toLongLong();
        SCOPED_TRACE(no);
        EXPECT_EQ(sayfa->odakSiparisNo(), no);
        const db::ResultSet beklenen = db().query(
            QStringLiteral("SELECT s.STOK_ADI, d.nettoplam FROM tb_siparisdetay d JOIN TB_STOKSABIT s ON s.STOK_KODU = d.stok_kodu"
                           " WHERE d.siparis_no = :N ORDER BY s.STOK_ADI"),
            {{QStringLiteral("N"), no}});
        ASSERT_EQ(d->rowCount(), beklenen.rowCount());
        ASSERT_GT(d->rowCount(), 0);
        double toplam = 0;
        for (int i = 0; i < d->rowCount(); ++i) {
            EXPECT_EQ(d->index(i, ad).data().toString(), beklenen.str(i, 0));
            // Totals are compared within 0.005, so display rounding cannot fail the test while a
            // missing or extra line still would.
            toplam += d->index(i, tutar).data(Qt::EditRole).toDouble();
        }
        double dbToplam = 0;
        for (int i = 0; i < beklenen.rowCount(); ++i)
            dbToplam += beklenen.toDouble(i, 1);
        EXPECT_NEAR(toplam, dbToplam, 0.005);
    }
}

// An order list that comes back empty does not run the lines' statement: the lines stay as they
// were; and nothing at all is asked before a login.
TEST_F(SiparisSayfalariTest, EmptyOrderListLeavesTheLinesAsTheyWere)
{
    auto sayfa = takip(Tur::Onaylanmamis);
    sayfa->Yukle();
    // detaylar() is the lines' result set; its size is taken before the orders disappear, to prove
    // later that it was not re-read.
    const int satirlar = sayfa->detaylar().rowCount();
    ASSERT_GT(satirlar, 0);
    // Moves every unapproved order of the dealer to a third state 'S', so the next Yukle finds an
    // empty list.
    db().exec(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'S' WHERE cari_kodu = :C AND onaylanmis = 'H'"),
              {{QStringLiteral("C"), user.CariKodu}});
    sayfa->Yukle();
    EXPECT_EQ(sayfa->grdvSiparis->gridModel()->rowCount(), 0);
    // The lines' result set keeps its old rows while the detail grid shows none, because no order
    // is focused.
    EXPECT_EQ(sayfa->detaylar().rowCount(), satirlar);
    EXPECT_EQ(sayfa->grdvDetay->gridModel()->rowCount(), 0);

    // With the flag cleared, a new page lists nothing even though approved orders exist; TearDown
    // resets the flag afterwards.
    ProgramDurumu::GirisYapildi = false;
    auto girissiz = takip(Tur::Onaylanmis);
    girissiz->Yukle();
    EXPECT_EQ(girissiz->grdvSiparis->gridModel()->rowCount(), 0);
}

TEST_F(SiparisSayfalariTest, FailingStatementGoesToTheErrorHandlerAndThePageKeepsItsRows)
{
    auto sayfa = takip(Tur::Onaylanmis);
    sayfa->Yukle();
    const QSet<qlonglong> once = gosterilenSiparisler(*sayfa);
    ASSERT_FALSE(once.isEmpty());
    // Renaming the lines table makes the lines statement fail on the next load; exactly one error
    // must reach the handler and both grids must keep their earlier rows.
    db().exec(QStringLiteral("ALTER TABLE tb_siparisdetay RENAME TO tb_siparisdetay_x"));
    sayfa->Yukle();
    EXPECT_EQ(hatalar.size(), 1);
    EXPECT_EQ(gosterilenSiparisler(*sayfa), once);
    EXPECT_GT(sayfa->grdvDetay->gridModel()->rowCount(), 0);
}

// "Sipariş içeriğini sepete ekle": the question first; the message says what really happened.
TEST_F(SiparisSayfalariTest, ReorderAsksAndSaysWhatWasAdded)
{
    struct Vaka {
        const char *ad;
        bool cevap;
        bool satirlariSil;   // the order has no lines left to copy
        bool listeBos;       // the page lists no order
        // -1 means "as many basket rows as the order has distinct stock codes", resolved further
        // down.
        int sepetSatiri;     // basket lines of the dealer afterwards
        const char *mesaj;   // after the question; empty: none
        // Compared with the kind of the second message; 0 is unused because that case shows no
        // second message.
        int tur;
    };
    const Vaka vakalar[] = {
        {"Hayır", false, false, false, 0, "", 0},
        {"lines added", true, false, false, -1, "Siparişin tüm kalemleri sepete eklendi", Olumlu},
        {"nothing to add", true, true, false, 0, "Siparişin sepete eklenebilecek kalemi bulunamadı.", Dikkat},
        {"no order", true, false, true, 0, "Sepete eklenecek sipariş bulunamadı.", Dikkat},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        // Each case gets its own temporary database copy, so the deletes and updates of one case
        // cannot affect the next; the page is built on that copy, not on db().
        companydb::TemporaryCompanyDatabase kopya;
        TSiparisTakipSayfasi sayfa(Tur::Onaylanmis, kopya.db(), user);
        sayfa.hataBildir = [this](const std::exception &e) { hatalar << QString::fromUtf8(e.what()); };
        // Empties the basket rows for cari_kodu '1203', so the count afterwards is exactly what
        // the click added.
        kopya.db().exec(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '1203'"));
        if (v.listeBos)
            kopya.db().exec(QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'S' WHERE cari_kodu = '1203'"));
        sayfa.Yukle();
        const qlonglong no = sayfa.odakSiparisNo();
        // Distinct stock codes are counted because the expected basket size is one row per stock
        // code, not one per order line.
        const int kalem = int(kopya.db()
                                  .scalar(QStringLiteral("SELECT COUNT(DISTINCT stok_kodu) FROM tb_siparisdetay WHERE siparis_no = :N"),
                                          {{QStringLiteral("N"), no}})
                                  .toInt());
        // The lines are deleted after kalem was counted; this case expects 0 basket rows
        // regardless.
        if (v.satirlariSil)
            kopya.db().exec(QStringLiteral("DELETE FROM tb_siparisdetay WHERE siparis_no = :N"), {{QStringLiteral("N"), no}});
        // Clearing the seam makes shown[0] this click's question; answers queues the reply it will
        // get.
        seam.clear();
        seam.answers = {v.cevap};

        sayfa.mmOncekiSiparisClick();

        ASSERT_FALSE(seam.shown.isEmpty());
        EXPECT_TRUE(seam.shown[0].question);
        EXPECT_EQ(seam.shown[0].text, QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?"));
        // An empty mesaj means the question is the only message, as with the "Hayır" answer.
        if (*v.mesaj) {
            ASSERT_EQ(seam.shown.size(), 2);
            EXPECT_EQ(seam.shown[1].text, QString::fromUtf8(v.mesaj));
            EXPECT_EQ(seam.shown[1].kind, v.tur);
        } else {
            EXPECT_EQ(seam.shown.size(), 1);
        }
        const int sepette = int(kopya.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = '1203'")).toInt());
        // The -1 sentinel is replaced by the distinct line count measured earlier.
        EXPECT_EQ(sepette, v.sepetSatiri < 0 ? kalem : v.sepetSatiri);
        if (v.sepetSatiri < 0) {
            ASSERT_GT(kalem, 0);
            // written by this dealer on this terminal
            EXPECT_EQ(kopya.db().scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = '1203'"
                                                       " AND kayit_id = '1203' AND terminal_no = 2 AND plasiyermi = 'H'")).toInt(),
                      kalem);
        }
        EXPECT_TRUE(hatalar.isEmpty());
    }
}

// The filter row under the captions: its prompt until something is typed, then only the rows
// whose shown text holds the typed text; Escape brings every row back.
TEST_F(SiparisSayfalariTest, FilterRowPromptsAndFilters)
{
    auto sayfa = takip(Tur::Onaylanmamis);
    // The page is sized and shown so the filter row is laid out and the mouse click lands inside a
    // real cell rectangle.
    sayfa->resize(900, 600);
    sayfa->show();
    sayfa->Yukle();
    GridView *grid = sayfa->grdvSiparis;
    ASSERT_TRUE(grid->isFilterRowVisible());
    GridFilterRow *satir = grid->filterRow();
    EXPECT_EQ(satir->prompt(), QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
    EXPECT_TRUE(satir->isVisible());
    const int hepsi = grid->gridModel()->rowCount();
    ASSERT_GE(hepsi, 2);
    // The second row's order number is used as filter text; with at least two rows, a result of
    // one row proves the filter narrowed the list.
    const QString no = grid->gridModel()->index(1, 0).data().toString();

    // Clicking cell 0 opens the editor on column 0; typing then filters with each key, without a
    // separate confirm step.
    QTest::mouseClick(satir, Qt::LeftButton, {}, satir->cellRect(0).center());
    ASSERT_NE(satir->editor(), nullptr);
    EXPECT_EQ(satir->editedColumn(), 0);
    QTest::keyClicks(satir->editor(), no);
    EXPECT_EQ(grid->gridModel()->rowCount(), 1);
    EXPECT_EQ(grid->gridModel()->index(0, 0).data().toString(), no);
    EXPECT_EQ(sayfa->odakSiparisNo(), no.toLongLong()); // the lines follow the row left
    // Escape clears the typed text, and every row must come back.
    QTest::keyClick(satir->editor(), Qt::Key_Escape);
    EXPECT_EQ(grid->gridModel()->rowCount(), hepsi);
}

TEST_F(SiparisSayfalariTest, BalanceDatesDefaultAndTodayButtons)
{
    auto sayfa = bakiye();
    // With the clock fixed at 12 December 2026, the range starts on 1 January 2025 and ends on 31
    // December 2026; each today button sets its own end to the clock's date.
    EXPECT_EQ(sayfa->dtSipBas->date(), QDate(2025, 1, 1));
    EXPECT_EQ(sayfa->dtSipBit->date(), QDate(2026, 12, 31));
    EXPECT_TRUE(sayfa->btnSiparisGetir->isDefault());
    sayfa->btnSipBasBugun->click();
    EXPECT_EQ(sayfa->dtSipBas->date(), QDate(2026, 12, 12));
    sayfa->btnSipBitBugun->click();
    EXPECT_EQ(sayfa->dtSipBit->date(), QDate(2026, 12, 12));
}

TEST_F(SiparisSayfalariTest, BalanceGridShowsTheOpenLinesUnderTheDesignCaptions)
{
    auto sayfa = bakiye();
    sayfa->btnSiparisGetirClick();
    EXPECT_EQ(basliklar(sayfa->grdSiparisBakiye),
              (QStringList{"Sipariş No", "Tarihi", "Stok Kodu", "Stok Adı", "Üretici Kodu", "Marka", "Muadil", "Stok Durumu",
                           "Sipariş Miktarı", "Gönderilen Miktar", "Kalan Miktar"}));
    // "Bakiye" is left out of the visible captions above, yet kolonu still finds it, so the column
    // exists but is hidden.
    EXPECT_GE(kolonu(sayfa->grdSiparisBakiye, QStringLiteral("Bakiye")), 0); // there, hidden
    ASSERT_GT(sayfa->satirSayisi(), 0);
    const db::ResultSet &rs = sayfa->bakiyeler();
    // These are the fields the hints, the double-click and the basket line read from the answer.
    for (const char *alan : {"FISNO", "muadil", "muadil_kod", "STOK_DURUM", "KALANMIK"})
        EXPECT_GE(rs.columnIndex(QLatin1String(alan)), 0) << alan;
    // The focused line must be the result set's row 0, so after a fetch the focus starts on the
    // first line.
    const std::optional<sepet::SiparisBakiyeSatiri> odak = sayfa->odakSatiri();
    ASSERT_TRUE(odak.has_value());
    EXPECT_EQ(odak->fisNo, rs.str(0, QStringLiteral("FISNO")));
    EXPECT_EQ(odak->stokKodu, rs.str(0, QStringLiteral("stok_kodu")));
    EXPECT_DOUBLE_EQ(odak->kalanMiktar, rs.toDouble(0, QStringLiteral("KALANMIK")));

    // a range without orders empties the grid: nothing to put into the basket
    sayfa->dtSipBas->setDate(QDate(2001, 1, 1));
    sayfa->dtSipBit->setDate(QDate(2001, 12, 31));
    sayfa->btnSiparisGetirClick();
    EXPECT_EQ(sayfa->satirSayisi(), 0);
    EXPECT_FALSE(sayfa->odakSatiri().has_value());
    EXPECT_TRUE(hatalar.isEmpty());
}

// Only a double-click on the "Muadil" cell of a row with an equivalent opens the equivalents.
TEST_F(SiparisSayfalariTest, MuadilDoubleClickTable)
{
    auto sayfa = bakiye();
    QStringList acilan;
    sayfa->muadilSiparis = [&](const QString &kod) { acilan << kod; };
    sayfa->btnSiparisGetirClick();
    const GridModel *m = sayfa->grdSiparisBakiye->gridModel();
    const db::ResultSet &rs = sayfa->bakiyeler();
    int muadilli = -1, muadilsiz = -1;
    for (int r = 0; r < m->rowCount(); ++r) {
        // sourceRow maps a grid row to its result-set row, because the grid may order rows
        // differently from the answer.
        const qlonglong muadil = rs.toInt(m->sourceRow(r), QStringLiteral("muadil"));
        if (muadil > 0 && muadilli < 0)
            muadilli = r;
        if (muadil == 0 && muadilsiz < 0)
            muadilsiz = r;
    }
    ASSERT_GE(muadilli, 0) << "the demo balance needs a line with an equivalent";
    ASSERT_GE(muadilsiz, 0) << "the demo balance needs a line without an equivalent";
    const int muadilKolonu = kolonu(sayfa->grdSiparisBakiye, QStringLiteral("Muadil"));
    const int stokKolonu = kolonu(sayfa->grdSiparisBakiye, QStringLiteral("Stok Kodu"));
    struct Vaka {
        const char *ad;
        int satir, kolon;
        bool acilir;
    };
    const Vaka vakalar[] = {
        {"Muadil with an equivalent", muadilli, muadilKolonu, true},
        {"another column", muadilli, stokKolonu, false},
        {"Muadil without an equivalent", muadilsiz, muadilKolonu, false},
    };
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        acilan.clear();
        // The handler is called directly with the grid row and column; only the first case may
        // pass the code to muadilSiparis.
        sayfa->cxGridDBTableView1CellDblClick(v.satir, v.kolon);
        if (v.acilir)
            EXPECT_EQ(acilan, QStringList{rs.str(m->sourceRow(v.satir), QStringLiteral("muadil_kod"))});
        else
            EXPECT_TRUE(acilan.isEmpty());
    }
    // The Muadil cell of a row with an equivalent carries a picture in DecorationRole.
    EXPECT_FALSE(m->index(muadilli, muadilKolonu).data(Qt::DecorationRole).isNull()); // the marker picture
}

// The stock state's hint: a dealer reads the state, everyone else the ERP's open orders.
TEST_F(SiparisSayfalariTest, StockStateHintForDealerAndRep)
{
    struct Vaka {
        const char *ad;
        const char *plasiyermi;
    };
    for (const Vaka &v : {Vaka{"dealer", "H"}, Vaka{"rep", "E"}}) {
        SCOPED_TRACE(v.ad);
        // The user is changed before the page is built: the rep gets code P01, the dealer an empty
        // code.
        user.Plasiyermi = QLatin1String(v.plasiyermi);
        user.PlasiyerKodu = *v.plasiyermi == 'E' ? QStringLiteral("P01") : QString();
        auto sayfa = bakiye();
        // Fixing the "3ARA" text makes the dealer's expected hint for that code known in advance.
        sayfa->arayinizMetni = [] { return QStringLiteral("Lütfen Arayınız.."); };
        sayfa->btnSiparisGetirClick();
        const GridModel *m = sayfa->grdSiparisBakiye->gridModel();
        const int durum = kolonu(sayfa->grdSiparisBakiye, QStringLiteral("Stok Durumu"));
        ASSERT_GT(m->rowCount(), 0);
        // The code is trimmed before the lookup, so padded field values still match the table
        // below.
        const QString kod = sayfa->bakiyeler().str(m->sourceRow(0), QStringLiteral("STOK_DURUM")).trimmed();
        const QString ipucu = m->index(0, durum).data(Qt::ToolTipRole).toString();
        const QMap<QString, QString> metinler = {
            {"1VAR", "Stok Var"}, {"5YOK", "Stok Yok"}, {"2KRT", "Stok Kritik Miktarda"}, {"3YOL", "Stok Tedarik Sürecinde"},
            {"4SU", "Sipariş Üzerine Getirtilir."}, {"3ARA", "Lütfen Arayınız.."}, {"3MAL", "Mal Kabul Aşamasında."}};
        if (*v.plasiyermi == 'H') {
            // value() returns an empty string for a code missing from the table, so an unknown
            // code expects an empty hint.
            EXPECT_EQ(ipucu, metinler.value(kod));
        } else {
            // the line is an open customer order itself, so the ERP text names it
            EXPECT_TRUE(ipucu.contains(QStringLiteral("Müşteri Siparişi :"))) << qPrintable(ipucu);
            // A rep's hint must be none of the dealer's state texts.
            EXPECT_FALSE(metinler.values().contains(ipucu));
        }
        EXPECT_TRUE(hatalar.isEmpty());
    }
}

// An answer without the equivalents and stock-state fields: the hints read nothing and the
// double-click hands the missing field to the error handler, nothing is thrown out of the grid.
TEST_F(SiparisSayfalariTest, BalanceAnswerWithoutAFieldThrowsNothingOutOfTheGrid)
{
    auto sayfa = bakiye();
    // A hand-built answer without muadil, muadil_kod and STOK_DURUM is put into the grid directly,
    // with no database query.
    db::ResultSet eksik;
    eksik.setColumns({"stok_kodu", "stok_Adi", "FISNO", "KALANMIK"});
    eksik.appendRow({QStringLiteral("FLT-100"), QStringLiteral("Yağ Filtresi"), QStringLiteral("S-1"), 2.0});
    sayfa->grdSiparisBakiye->setResultSet(eksik);
    const GridModel *m = sayfa->grdSiparisBakiye->gridModel();
    const int muadil = kolonu(sayfa->grdSiparisBakiye, QStringLiteral("Muadil"));
    const int durum = kolonu(sayfa->grdSiparisBakiye, QStringLiteral("Stok Durumu"));
    // Starting from "?" makes an empty result prove that data() returned and the assignment ran.
    QString ipucu = QStringLiteral("?");
    EXPECT_NO_THROW(ipucu = m->index(0, muadil).data(Qt::ToolTipRole).toString());
    EXPECT_TRUE(ipucu.isEmpty());
    EXPECT_NO_THROW(ipucu = m->index(0, durum).data(Qt::ToolTipRole).toString());
    EXPECT_TRUE(ipucu.isEmpty());
    // The double-click on Muadil needs the missing field; the failure must reach the handler,
    // naming the field, not escape the signal.
    EXPECT_NO_THROW(emit sayfa->grdSiparisBakiye->doubleClicked(m->index(0, muadil)));
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar[0].contains(QStringLiteral("muadil"))) << qPrintable(hatalar[0]);
}

TEST_F(SiparisSayfalariTest, BalanceErrorGoesToTheHandlerAndTheGridKeepsItsRows)
{
    auto sayfa = bakiye();
    sayfa->btnSiparisGetirClick();
    const int once = sayfa->satirSayisi();
    ASSERT_GT(once, 0);
    // Renaming the stock table makes the balance query fail; the grid must keep its earlier row
    // count.
    db().exec(QStringLiteral("ALTER TABLE TB_STOKSABIT RENAME TO TB_STOKSABIT_X"));
    sayfa->btnSiparisGetirClick();
    EXPECT_EQ(hatalar.size(), 1);
    EXPECT_EQ(sayfa->satirSayisi(), once);
}

// The message columns are read-only memos: one line in the cell, the whole text in a box that
// cannot be edited.
TEST_F(SiparisSayfalariTest, MessageColumnsOpenAReadOnlyBox)
{
    // Every approved order of '1203' gets a two-line reply, so row 0 has it whichever order that
    // row is.
    db().exec(QStringLiteral("UPDATE tb_siparis SET siparis_yanit = :Y WHERE cari_kodu = '1203' AND onaylanmis = 'E'"),
              {{QStringLiteral("Y"), QStringLiteral("Yarın sevk edilecek.\nKargo: Aras")}});
    auto sayfa = takip(Tur::Onaylanmis);
    sayfa->Yukle();
    const int yanit = kolonu(sayfa->grdvSiparis, QStringLiteral("Yanıt"));
    const QModelIndex hucre = sayfa->grdvSiparis->gridModel()->index(0, yanit);
    // In the cell the line break is shown as a space; the box below keeps the original text.
    EXPECT_EQ(hucre.data().toString(), QStringLiteral("Yarın sevk edilecek. Kargo: Aras"));
    QWidget *kutu = sayfa->grdvSiparis->showMemo(hucre);
    auto *metin = qobject_cast<QPlainTextEdit *>(kutu);
    ASSERT_NE(metin, nullptr);
    EXPECT_TRUE(metin->isReadOnly());
    EXPECT_EQ(metin->toPlainText(), QStringLiteral("Yarın sevk edilecek.\nKargo: Aras"));
    kutu->close();
    // A column that is not a memo, here the order number, opens no box and returns null.
    EXPECT_EQ(sayfa->grdvSiparis->showMemo(sayfa->grdvSiparis->gridModel()->index(0, 0)), nullptr);
}

// A sales rep's copy is written as the rep's: the rep flag, the rep code and the rep as sender.
TEST_F(SiparisSayfalariTest, RepReorderWritesTheLinesAsTheRep)
{
    user.Plasiyermi = QStringLiteral("E");
    user.PlasiyerKodu = QStringLiteral("P07");
    // The reorder must copy the rep code into plasiyer_kodu and kayit_id, and this terminal number
    // into terminal_no.
    user.TerninalNo = 5;
    db().exec(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '1203'"));
    auto sayfa = takip(Tur::Onaylanmis);
    sayfa->Yukle();
    ASSERT_GE(sayfa->odakSiparisNo(), 0);
    // The seam is not cleared first, so the check below reads the last message shown.
    seam.answers = {true};
    sayfa->mmOncekiSiparisClick();
    const int hepsi = sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = '1203'"));
    EXPECT_GT(hepsi, 0);
    EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = '1203' AND plasiyermi = 'E'"
                                  " AND plasiyer_kodu = 'P07' AND kayit_id = 'P07' AND terminal_no = 5")),
              hepsi);
    EXPECT_EQ(seam.shown.last().text, QStringLiteral("Siparişin tüm kalemleri sepete eklendi"));
}
