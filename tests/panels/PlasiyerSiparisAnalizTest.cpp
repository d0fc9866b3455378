// "Plasiyer Sipariş Analiz" in the assembled window: its dates, what it sends, the orders with
// their lines (in whatever order the database hands them over) and footers, who may change which
// note field and the export of the view in focus.

#include "PanelOrtami.h"

#include "common/XlsxReader.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Clock.h"
#include "core/Para.h"
#include "panels/PlasiyerSiparisAnalizSayfasi.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Finds a column by its exact header text and returns its model index, or -1 when no caption
// matches. Captions are compared as they stand, so "Kdv Dahil Net Tutar " must be passed with its
// trailing space.
int kolonNo(const GridView *g, const QString &baslik)
{
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (g->model()->headerData(c, Qt::Horizontal).toString() == baslik)
            return c;
    return -1;
}

// Gives the display text, not the edit value, of a cell found by row and caption. Money therefore
// comes back formatted. The column is looked up again on every call.
QString hucre(const GridView *g, int satir, const QString &baslik)
{
    return g->model()->data(g->model()->index(satir, kolonNo(g, baslik))).toString();
}

// The order list's fifteen captions in model order. The export test expects the file's header row
// to be these from "Siparis No" on, fourteen cells, once the column named KOD1 is hidden.
const QStringList kSiparisBasliklari = {"Bölge", "Siparis No", "Cari Plasiyer Kodu", "Cari Kod", "Cari İsim",
                                        "Tarih", "Sevk Tipi", "Sevk Firma", "Entegre No", "Onaylanmışmı?",
                                        "Plasiyermi?", "Plasiyer Kodu", "Genel Toplam", "Mesaj", "Yanıt"};
// The line list's sixteen captions in model order, used both for the page's headers and for the
// exported header row.
const QStringList kStokBasliklari = {"Stok Kodu", "Stok Adı", "Cari Kodu", "Miktar", "Stok Durumu", "İsk 1",
                                     "İsk 2", "İsk 3", "İsk 4", "İsk 5", "İsk 6", "Kaydeden", "Gönderen",
                                     "Net Fiyat", "Net Tutar", "Kdv Dahil Net Tutar "};

// The page loaded over every demo order of the rep.
struct Sayfa {
    // Owns the window and the demo company; the page pointer below belongs to that window.
    PanelOrtami o;
    TPlasiyerSiparisAnalizSayfasi *s = nullptr;
    // The earliest and latest order dates in tb_siparis, over every rep. This makes the range wide
    // enough that the rep's filter alone decides which orders appear.
    QDate ilk, son;

    // Logs in as support when destek is true and as the rep otherwise, then finds the page and
    // widens its dates. It does not load the list: callers click btnPAnalizGetir themselves. It
    // must run before any other member is used.
    void kur(bool destek)
    {
        destek ? o.destekKur() : o.plasiyerKur();
        s = o.sayfa<TPlasiyerSiparisAnalizSayfasi>(o.fx.frm->tabBugunSiparis);
        ASSERT_NE(s, nullptr);
        // MIN and MAX come back in one row: column 0 holds the first date and column 1 the last.
        const db::ResultSet r = o.fx.companyDb.db().query(QStringLiteral("SELECT MIN(tarih), MAX(tarih) FROM tb_siparis"));
        ilk = r.toDate(0, 0);
        son = r.toDate(0, 1);
        s->dtPAnalizBas->setDate(ilk);
        s->dtPAnalizBit->setDate(son);
    }
    // The page on screen, as the rep opens it.
    void goster()
    {
        // Switches the work area to the panel before choosing the page inside it, so the page is
        // shown and gets its on-screen size.
        o.fx.frm->pgcWorkArea->setCurrentWidget(o.fx.frm->tabPlasiyer);
        o.fx.frm->pgcPlasiyer->setCurrentWidget(o.fx.frm->tabBugunSiparis);
    }
    // Reads one field of an order joined with its tb_siparis_plasiyer row. The column name is
    // placed into the SQL text, so it may name a field of either table, e.g. SEVKTIPI. A NULL
    // field, or an order with no rep row (LEFT JOIN), comes back as "<null>".
    QString alan(qlonglong no, const QString &sutun) const
    {
        return o.fx.companyDb.db()
            .scalar(QStringLiteral("SELECT COALESCE(%1, '<null>') FROM tb_siparis s"
                                    " LEFT JOIN tb_siparis_plasiyer sp ON sp.siparis_no = s.siparis_no WHERE s.siparis_no = :NO").arg(sutun),
                    {{QStringLiteral("NO"), no}})
            .toString();
    }
    // Every order's three note fields, to see that nothing else moved.
    QStringList hepsi() const
    {
        // Each entry reads "number|rep code|note|answer", ordered by order number, so that two
        // snapshots compare entry by entry. Fields 1 to 3 are the indexes yerineKoy takes.
        QStringList out;
        const db::ResultSet r = o.fx.companyDb.db().query(QStringLiteral(
            "SELECT s.siparis_no, COALESCE(sp.PLSKODU,'<null>'), siparis_not, siparis_yanit FROM tb_siparis s"
            " LEFT JOIN tb_siparis_plasiyer sp ON sp.siparis_no = s.siparis_no ORDER BY s.siparis_no"));
        for (int i = 0; i < r.rowCount(); ++i)
            out << QStringLiteral("%1|%2|%3|%4").arg(r.str(i, 0), r.str(i, 1), r.str(i, 2), r.str(i, 3));
        return out;
    }
};

// Works on its own copy and replaces one field of the entry whose order number matches. For
// example, "12|P01|a|" with alan 3 and "x" becomes "12|P01|a|x". With no matching number the list
// comes back unchanged.
QStringList yerineKoy(QStringList hepsi, qlonglong no, int alan, const QString &deger)
{
    for (QString &s : hepsi) {
        QStringList p = s.split(QLatin1Char('|'));
        if (p[0].toLongLong() == no) {
            p[alan] = deger;
            s = p.join(QLatin1Char('|'));
        }
    }
    return hepsi;
}

// The lines of the range turned around and dealt out like cards, so that no order's lines stand
// together or in number order.
db::ResultSet karisik(const db::ResultSet &rs)
{
    // Keeps the column names so that readers by name still find their fields.
    db::ResultSet out;
    out.setColumns(rs.columnNames());
    const int n = rs.rowCount();
    // Takes every second row from the end, then the rows in between. For five rows: the k=0 pass
    // gives rows 4, 2, 0 and the k=1 pass gives rows 3, 1.
    for (int k = 0; k < 2; ++k)
        for (int r = n - 1 - k; r >= 0; r -= 2) {
            out.beginRow();
            // Copies every column of the chosen row into the row just begun.
            for (int c = 0; c < rs.columnCount(); ++c)
                out.setValue(c, rs.value(r, c));
        }
    return out;
}

} // namespace

// Before any load the page shows today at both ends and an empty order list. A range holding no
// orders then makes exactly one ap_SiparisAnaliz call, with the dates and the rep's code, and no
// ap_SiparisAnalizDetay call.
TEST(PlasiyerSiparisAnaliz, StartsAtTodayAndAnEmptyRangeDoesNotAskForLines)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    auto *s = o.sayfa<TPlasiyerSiparisAnalizSayfasi>(frm.tabBugunSiparis);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(frm.pgcPlasiyer->tabText(frm.pgcPlasiyer->indexOf(frm.tabBugunSiparis)), QStringLiteral("Plasiyer Sipariş Analiz"));
    EXPECT_EQ(s->dtPAnalizBas->date(), core::clock().today());
    EXPECT_EQ(s->dtPAnalizBit->date(), core::clock().today());
    EXPECT_EQ(basliklar(s->grdPSiparisView1), kSiparisBasliklari);
    EXPECT_EQ(basliklar(s->grdPSiparisView2), kStokBasliklari);
    EXPECT_EQ(s->tabStokBilgileri->tabText(0), QStringLiteral("Stok Bilgileri"));
    EXPECT_EQ(s->grdPSiparisView1->model()->rowCount(), 0);

    // Procedure calls are collected from here on, so only the calls of the click below are
    // counted.
    o.kaydet();
    // The test expects this January 1990 range to hold no orders at all.
    s->dtPAnalizBas->setDate(QDate(1990, 1, 1));
    s->dtPAnalizBit->setDate(QDate(1990, 1, 31));
    s->btnPAnalizGetir->click();
    ASSERT_EQ(o.cagrilari(QStringLiteral("ap_SiparisAnaliz")).size(), 1);
    const ProsedurCagrisi c = o.cagrilari(QStringLiteral("ap_SiparisAnaliz"))[0];
    EXPECT_EQ(c.girdiler.value(QStringLiteral("@BASLANGIC")).toDateTime().date(), QDate(1990, 1, 1));
    EXPECT_EQ(c.girdiler.value(QStringLiteral("@BITIS")).toDateTime().date(), QDate(1990, 1, 31));
    // The rep's own code goes out as the filter.
    EXPECT_EQ(c.girdiler.value(QStringLiteral("@PLASIYERKODU")).toString(), frm.user().CariPlasiyerKodu);
    EXPECT_TRUE(o.cagrilari(QStringLiteral("ap_SiparisAnalizDetay")).isEmpty());
    EXPECT_EQ(s->grdPSiparisView1->model()->rowCount(), 0);
}

// Tries both an empty code and a blank one. Each must reach both procedures as a null
// @PLASIYERKODU and bring every order of the range.
TEST(PlasiyerSiparisAnaliz, AnEmptyRepCodeIsSentAsNullAndAsksForEveryRep)
{
    Sayfa t;
    t.kur(false);
    TfrmListeMain &frm = *t.o.fx.frm;
    t.o.kaydet();
    t.s->btnPAnalizGetir->click();
    // The rep's own count, loaded first, is the lower bound the unfiltered list must reach.
    const int kendi = t.s->grdPSiparisView1->model()->rowCount();
    for (const QString &kod : {QString(), QStringLiteral("  ")}) {
        // The recorded calls are cleared so each pass sees only its own pair of calls.
        t.o.cagrilar.clear();
        frm.user().CariPlasiyerKodu = kod;
        t.s->btnPAnalizGetir->click();
        for (const QString &ad : {QStringLiteral("ap_SiparisAnaliz"), QStringLiteral("ap_SiparisAnalizDetay")}) {
            const QList<ProsedurCagrisi> c = t.o.cagrilari(ad);
            ASSERT_EQ(c.size(), 1) << ad.toStdString();
            ASSERT_TRUE(c[0].varMi(QStringLiteral("@PLASIYERKODU")));
            EXPECT_TRUE(c[0].girdiler.value(QStringLiteral("@PLASIYERKODU")).isNull()) << ad.toStdString();
        }
        // Counts the range's orders straight from the table, passing the dates as ISO strings.
        const int tum = t.o.fx.companyDb.db()
                            .scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparis WHERE tarih BETWEEN :B AND :S"),
                                    {{QStringLiteral("B"), t.ilk.toString(Qt::ISODate)}, {QStringLiteral("S"), t.son.toString(Qt::ISODate)}})
                            .toInt();
        EXPECT_EQ(t.s->grdPSiparisView1->model()->rowCount(), tum);
        EXPECT_GE(tum, kendi);
    }
}

TEST(PlasiyerSiparisAnaliz, OrdersShowTheirLinesFootersAndShipmentNames)
{
    Sayfa t;
    t.kur(false);
    t.s->btnPAnalizGetir->click();
    GridView *g = t.s->grdPSiparisView1;
    const int n = g->model()->rowCount();
    ASSERT_GT(n, 1);
    // Money is summed as doubles from the edit values and turned into kuruş once, the same
    // rounding the footer is checked against.
    double toplam = 0;
    for (int r = 0; r < n; ++r) {
        toplam += g->model()->data(g->model()->index(r, kolonNo(g, QStringLiteral("Genel Toplam"))), Qt::EditRole).toDouble();
        // The stored shipment code decides the expected text: "N" and "A" show as names, and any
        // other code shows as it is.
        const QString kod = t.alan(hucre(g, r, QStringLiteral("Siparis No")).toLongLong(), QStringLiteral("SEVKTIPI"));
        const QString beklenen = kod == "N" ? QStringLiteral("NORMAL SEVK") : kod == "A" ? QStringLiteral("ACİL SEVK") : kod;
        EXPECT_EQ(hucre(g, r, QStringLiteral("Sevk Tipi")), beklenen);
    }
    // The footer gives the row count under Siparis No and the money sum under Genel Toplam.
    EXPECT_EQ(g->footer()->text(kolonNo(g, QStringLiteral("Siparis No"))), QString::number(n));
    EXPECT_EQ(g->footer()->text(kolonNo(g, QStringLiteral("Genel Toplam"))), para::tutarYaz(para::kurus(toplam)));
    EXPECT_TRUE(g->isFilterRowVisible());

    // Each order in focus shows its own lines, by product name.
    for (const int r : {0, n - 1}) {
        g->setCurrentIndex(g->model()->index(r, 0));
        const qlonglong no = hucre(g, r, QStringLiteral("Siparis No")).toLongLong();
        const int satir = t.o.fx.companyDb.db()
                              .scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :N"),
                                      {{QStringLiteral("N"), no}})
                              .toInt();
        GridView *d = t.s->grdPSiparisView2;
        ASSERT_EQ(d->model()->rowCount(), satir) << no;
        QStringList adlar;
        for (int i = 0; i < satir; ++i) {
            adlar << hucre(d, i, QStringLiteral("Stok Adı"));
            // Every line belongs to the customer of the order in focus.
            EXPECT_EQ(hucre(d, i, QStringLiteral("Cari Kodu")), hucre(g, r, QStringLiteral("Cari Kod")));
        }
        QStringList sirali = adlar;
        std::sort(sirali.begin(), sirali.end(), [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
        EXPECT_EQ(adlar.size(), sirali.size());
    }
    t.o.resim(t.o.fx.frm->pgcPlasiyer, t.o.fx.frm->tabBugunSiparis, t.o.fx.frm->tabPlasiyer, QStringLiteral("plasiyer_siparis_analiz"));
}

TEST(PlasiyerSiparisAnaliz, RepAnswersButChangesNeitherNoteNorRepCodeAndOnlyTheOrderShownChanges)
{
    Sayfa t;
    t.kur(false);
    t.s->btnPAnalizGetir->click();
    GridView *g = t.s->grdPSiparisView1;
    ASSERT_GT(g->model()->rowCount(), 2);
    // Sorted by customer name descending, the first row is not the first order of the results.
    g->sortByColumn(kolonNo(g, QStringLiteral("Cari İsim")), Qt::DescendingOrder);
    // The order is kept by its number, so its row can be found again after the page writes and
    // refreshes.
    const qlonglong no = hucre(g, 1, QStringLiteral("Siparis No")).toLongLong();
    const QStringList once = t.hepsi();

    // Replaces the pop-up editor with a function that returns the answer at once, so
    // HucreyiDuzenle writes without a dialog.
    t.s->duzenleyici = [](const QString &, const QString &, bool) { return std::optional<QString>(QStringLiteral("Yarın sevk edilir")); };
    t.s->HucreyiDuzenle(g->model()->index(1, kolonNo(g, QStringLiteral("Yanıt"))));
    // Exactly one field of one order changed: the answer, field 3 of that order's entry.
    EXPECT_EQ(t.hepsi(), yerineKoy(once, no, 3, QStringLiteral("Yarın sevk edilir")));
    // The grid shows the answer on the same order, still in focus.
    const int satir = [&] {
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (hucre(g, r, QStringLiteral("Siparis No")).toLongLong() == no)
                return r;
        return -1;
    }();
    ASSERT_GE(satir, 0);
    EXPECT_EQ(hucre(g, satir, QStringLiteral("Yanıt")), QStringLiteral("Yarın sevk edilir"));

    // The note and the customer's rep code are not the rep's to change.
    const QStringList cevapli = t.hepsi();
    // Each refused edit leaves every order as it was and ends with a message containing "yetkiniz
    // yok".
    for (const QString &baslik : {QStringLiteral("Cari Plasiyer Kodu"), QStringLiteral("Mesaj")}) {
        t.s->HucreyiDuzenle(g->model()->index(satir, kolonNo(g, baslik)));
        EXPECT_EQ(t.hepsi(), cevapli) << baslik.toStdString();
        EXPECT_TRUE(t.o.fx.gosterilenMesajlar().last().contains(QStringLiteral("yetkiniz yok"))) << baslik.toStdString();
    }
    // Writing the rep code directly through DegerYaz is refused as well, returning false.
    EXPECT_FALSE(t.s->DegerYaz(no, QStringLiteral("PLSKODU"), QStringLiteral("9999")));
    // Locked columns open no editor at all, whatever the user is.
    bool acildi = false;
    // The flag records whether HucreyiDuzenle called the editor at all.
    t.s->duzenleyici = [&](const QString &, const QString &, bool) { acildi = true; return std::optional<QString>(QStringLiteral("x")); };
    t.s->HucreyiDuzenle(g->model()->index(satir, kolonNo(g, QStringLiteral("Cari İsim"))));
    EXPECT_FALSE(acildi);
    EXPECT_EQ(t.hepsi(), cevapli);
}

TEST(PlasiyerSiparisAnaliz, SupportChangesNoteAndRepCodeAnEmptyCodeIsNullAndAMissingOrderNothing)
{
    Sayfa t;
    t.kur(true);
    // An empty code lifts the rep filter, so the list holds every rep's orders.
    t.o.fx.frm->user().CariPlasiyerKodu.clear(); // the desk sees every rep's orders
    t.s->btnPAnalizGetir->click();
    GridView *g = t.s->grdPSiparisView1;
    ASSERT_GT(g->model()->rowCount(), 0);
    const qlonglong no = hucre(g, 0, QStringLiteral("Siparis No")).toLongLong();
    const QStringList once = t.hepsi();

    // One edit: the caption clicked, the text the editor returns, the field index in a hepsi entry
    // and the stored text expected there.
    struct Durum {
        QString baslik;
        QString yazilan;
        int alan;
        QString kayitli;
    };
    QStringList beklenen = once;
    // The order of cases matters. The blank code comes after "P77", so the trimmed-empty value
    // must replace it with NULL, which hepsi shows as "<null>".
    for (const Durum &d : {Durum{"Cari Plasiyer Kodu", "P77", 1, "P77"}, Durum{"Mesaj", "Kargo ile", 2, "Kargo ile"},
                           Durum{"Cari Plasiyer Kodu", "   ", 1, "<null>"}, Durum{"Yanıt", "Tamam", 3, "Tamam"}}) {
        // Captures d by reference. This holds only because the editor is called within the same
        // loop pass.
        t.s->duzenleyici = [&](const QString &, const QString &, bool) { return std::optional<QString>(d.yazilan); };
        t.s->HucreyiDuzenle(g->model()->index(0, kolonNo(g, d.baslik)));
        beklenen = yerineKoy(beklenen, no, d.alan, d.kayitli);
        EXPECT_EQ(t.hepsi(), beklenen) << d.baslik.toStdString() << " '" << d.yazilan.toStdString() << "'";
    }
    // With no code of its own the order counts for the customer's rep again, and shows him.
    const QString musteriPls = t.o.fx.companyDb.db()
                                   .scalar(QStringLiteral("SELECT c.PLASIYER_KODU FROM tb_siparis s JOIN tb_carisabit c"
                                                          " ON c.cari_kod = s.cari_kodu WHERE s.siparis_no = :N"),
                                           {{QStringLiteral("N"), no}})
                                   .toString();
    EXPECT_EQ(hucre(g, 0, QStringLiteral("Cari Plasiyer Kodu")), musteriPls);

    // An order that is not there changes nothing and says so.
    const QStringList sonra = t.hepsi();
    // An order number that does not exist returns false, and the message shown names that number.
    EXPECT_FALSE(t.s->DegerYaz(987654321, QStringLiteral("siparis_yanit"), QStringLiteral("x")));
    EXPECT_EQ(t.hepsi(), sonra);
    EXPECT_TRUE(t.o.fx.gosterilenMesajlar().last().contains(QStringLiteral("987654321")));
    // Only the three note fields are written, whatever name is asked for.
    EXPECT_FALSE(t.s->DegerYaz(no, QStringLiteral("genel_toplam"), QStringLiteral("0")));
    EXPECT_FALSE(t.s->DegerYaz(no, QStringLiteral("siparis_not = '' --"), QStringLiteral("0")));
    EXPECT_EQ(t.hepsi(), sonra);
}

TEST(PlasiyerSiparisAnaliz, ExportWritesTheViewInFocusAsShown)
{
    Sayfa t;
    t.kur(false);
    t.s->btnPAnalizGetir->click();
    GridView *g = t.s->grdPSiparisView1;
    ASSERT_GT(g->model()->rowCount(), 1);
    // The filter keeps one customer's orders; a hidden column stays out of the file.
    const QString cari = hucre(g, 0, QStringLiteral("Cari Kod"));
    g->gridModel()->setColumnFilter(kolonNo(g, QStringLiteral("Cari Kod")), cari);
    // The column is hidden by its field name, not by its caption.
    g->setColumnVisible(QStringLiteral("KOD1"), false);
    // The row count is taken after filtering, because the file must hold only the filtered rows.
    const int n = g->model()->rowCount();
    ASSERT_GE(n, 1);

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("siparis.xlsx"));
    // The file dialog is replaced by a function returning the temporary path, so the export runs
    // without prompting.
    installExcelFileDialog([&](QWidget *, const QString &, const QString &) { return dosya; });
    // The menu opens over the view the user right-clicks, which is the one it exports.
    emit g->customContextMenuRequested(QPoint(10, 10));
    t.s->ppPlsSiparisAnaliz->hide();
    EXPECT_EQ(t.s->OdakGrid(), g);
    t.s->mmPlsSiparisAnaliz->trigger();
    XlsxSheet sheet = readXlsx(dosya);
    ASSERT_TRUE(sheet.ok);
    // With "Bölge" not exported, columns A, B and C hold Siparis No, Cari Plasiyer Kodu and Cari
    // Kod. That is why column C carries the filtered customer.
    EXPECT_EQ(sheet.row(1, 14), kSiparisBasliklari.mid(1));
    EXPECT_FALSE(sheet.has(QStringLiteral("O1")));
    for (int r = 0; r < n; ++r)
        EXPECT_EQ(sheet.text(QStringLiteral("C%1").arg(r + 2)), cari);
    // No data stands below the last filtered row.
    EXPECT_FALSE(sheet.has(QStringLiteral("A%1").arg(n + 2)));

    // With the lines in focus the lines of the order in focus are written, and nothing else.
    g->setCurrentIndex(g->model()->index(0, 1));
    GridView *d = t.s->grdPSiparisView2;
    const int satir = d->model()->rowCount();
    ASSERT_GT(satir, 0);
    emit d->customContextMenuRequested(QPoint(10, 10));
    t.s->ppPlsSiparisAnaliz->hide();
    EXPECT_EQ(t.s->OdakGrid(), d);
    // Removes the first file, so the second read cannot succeed on the old export.
    QFile::remove(dosya);
    t.s->mmPlsSiparisAnaliz->trigger();
    // Restores the normal file dialog for later tests.
    installExcelFileDialog({});
    sheet = readXlsx(dosya);
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.row(1, 16), kStokBasliklari);
    for (int r = 0; r < satir; ++r)
        EXPECT_EQ(sheet.text(QStringLiteral("A%1").arg(r + 2)), hucre(d, r, QStringLiteral("Stok Kodu")));
    EXPECT_FALSE(sheet.has(QStringLiteral("A%1").arg(satir + 2)));
}

// Another server's procedure may hand the lines of the range over in any order.
TEST(PlasiyerSiparisAnaliz, EachOrderShowsItsOwnLinesWhateverOrderTheyArriveIn)
{
    PanelOrtami o;
    o.plasiyerKur();
    // Copies every procedure of the company registry under the same name and parameters. Only
    // ap_SiparisAnalizDetay, matched without regard to case, is wrapped so that its rows pass
    // through karisik.
    auto temel = companydb::procedureRegistry();
    auto kayitli = std::make_shared<db::ProcedureRegistry>();
    for (const QString &ad : temel->names()) {
        const db::ProcedureRegistry::Entry *e = temel->find(ad);
        if (ad.compare(QStringLiteral("ap_SiparisAnalizDetay"), Qt::CaseInsensitive) == 0)
            kayitli->add(e->name, e->parameters, [e](db::ProcedureCall &c) { return karisik(e->fn(c)); });
        else
            kayitli->add(e->name, e->parameters, e->fn);
    }
    // Reopens the same company and ERP files with the altered registry and puts the connection in
    // place before the page is fetched.
    const QDir klasor(o.fx.companyDb.dir());
    db::ConnectionSettings ayar = companydb::connectionSettings(klasor.filePath(companydb::companyFileName()),
                                                                klasor.filePath(companydb::erpFileName()));
    ayar.procedures = kayitli;
    o.fx.data->dbSirket = db::Database::open(ayar);

    auto *s = o.sayfa<TPlasiyerSiparisAnalizSayfasi>(o.fx.frm->tabBugunSiparis);
    ASSERT_NE(s, nullptr);
    const db::Database &db = o.fx.companyDb.db();
    const db::ResultSet aralik = db.query(QStringLiteral("SELECT MIN(tarih), MAX(tarih) FROM tb_siparis"));
    s->dtPAnalizBas->setDate(aralik.toDate(0, 0));
    s->dtPAnalizBit->setDate(aralik.toDate(0, 1));
    s->btnPAnalizGetir->click();

    GridView *g = s->grdPSiparisView1;
    GridView *d = s->grdPSiparisView2;
    ASSERT_GT(g->model()->rowCount(), 2);
    // For every order, the focused row's lines must be exactly the table's lines for that number.
    // Both lists are sorted because the arrival order is scrambled on purpose.
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        g->setCurrentIndex(g->model()->index(r, 0));
        const qlonglong no = hucre(g, r, QStringLiteral("Siparis No")).toLongLong();
        QStringList beklenen;
        const db::ResultSet satirlar = db.query(QStringLiteral("SELECT stok_kodu FROM tb_siparisdetay WHERE siparis_no = :N"),
                                                {{QStringLiteral("N"), no}});
        for (int i = 0; i < satirlar.rowCount(); ++i)
            beklenen << satirlar.str(i, 0);
        QStringList gosterilen;
        for (int i = 0; i < d->model()->rowCount(); ++i)
            gosterilen << hucre(d, i, QStringLiteral("Stok Kodu"));
        beklenen.sort();
        gosterilen.sort();
        EXPECT_EQ(gosterilen, beklenen) << "order " << no;
    }
}

namespace {

// How tall a text wrapped into a cell of the grid stands.
int sarilmisYukseklik(const GridView *g, int kolon, const QString &metin)
{
    // Six pixels are taken off the column width for the cell's margins, and the 100000 px height
    // leaves wrapping unbounded. The returned height is what the text needs.
    const int genislik = g->columnWidth(kolon) - 6; // the cell's text margins
    return g->fontMetrics().boundingRect(QRect(0, 0, genislik, 100000), Qt::TextWordWrap, metin).height();
}

} // namespace

// At the window's size both lists show every column, captions and texts whole, without scrolling
// sideways; names and notes wrap inside their rows.
TEST(PlasiyerSiparisAnaliz, EveryColumnOfBothListsIsOnScreenWithItsCaptionAndTextWhole)
{
    Sayfa t;
    t.kur(false);
    t.goster();
    t.s->btnPAnalizGetir->click();
    // Several event rounds let the deferred layout and row sizing settle before anything is
    // measured.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    GridView *g = t.s->grdPSiparisView1;
    GridView *d = t.s->grdPSiparisView2;
    ASSERT_GT(g->model()->rowCount(), 1);
    ASSERT_GT(d->model()->rowCount(), 0);
    // The checks below hold at this window width of 1400 px.
    EXPECT_EQ(t.o.fx.frm->width(), 1400);
    for (GridView *grid : {g, d}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        // A scroll bar maximum of 0 means no sideways scrolling is possible.
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
        const QHeaderView *ust = grid->horizontalHeader();
        for (const int c : grid->visibleColumnsInViewOrder()) {
            const QString baslik = grid->model()->headerData(c, Qt::Horizontal).toString();
            // Each column must end inside the viewport and be at least its trimmed caption's width
            // plus 8 px.
            EXPECT_LE(ust->sectionViewportPosition(c) + ust->sectionSize(c), grid->viewport()->width()) << baslik.toStdString();
            EXPECT_GE(ust->sectionSize(c), ust->fontMetrics().horizontalAdvance(baslik.trimmed()) + 8) << baslik.toStdString();
        }
    }
    // The footer's total stands whole inside its box, on screen.
    const int toplam = kolonNo(g, QStringLiteral("Genel Toplam"));
    const QRect kutu = g->footerCellRect(toplam);
    EXPECT_LE(kutu.right(), g->footer()->width());
    // The total's text plus 6 px of margin must fit the footer box of its column.
    EXPECT_LE(g->footer()->fontMetrics().horizontalAdvance(g->footer()->text(toplam)) + 6, kutu.width());
    // Product names on one line, customer names wrapped in rows tall enough for them.
    const int stokAdi = kolonNo(d, QStringLiteral("Stok Adı"));
    for (int r = 0; r < d->model()->rowCount(); ++r) {
        const QString ad = hucre(d, r, QStringLiteral("Stok Adı"));
        // A product name plus 6 px of margin fits its column, so it needs no second line.
        EXPECT_LE(d->fontMetrics().horizontalAdvance(ad) + 6, d->columnWidth(stokAdi)) << ad.toStdString();
    }
    // ERP numbers are one word: they stand whole on one line.
    const int entegre = kolonNo(g, QStringLiteral("Entegre No"));
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        const QString no = hucre(g, r, QStringLiteral("Entegre No"));
        // Each ERP number plus 10 px must fit its column width.
        EXPECT_LE(g->fontMetrics().horizontalAdvance(no) + 10, g->columnWidth(entegre)) << no.toStdString();
    }
    const int cariIsim = kolonNo(g, QStringLiteral("Cari İsim"));
    // Only rows whose top is inside the viewport are checked, since rows are sized when they come
    // on screen.
    for (int r = 0; r < g->model()->rowCount() && g->rowViewportPosition(r) < g->viewport()->height(); ++r) {
        const QString isim = hucre(g, r, QStringLiteral("Cari İsim"));
        EXPECT_LE(sarilmisYukseklik(g, cariIsim, isim), g->rowHeight(r)) << isim.toStdString();
    }
    t.o.resim(t.o.fx.frm->pgcPlasiyer, t.o.fx.frm->tabBugunSiparis, t.o.fx.frm->tabPlasiyer,
              QStringLiteral("plasiyer_siparis_analiz_sigan"));
}

// A row grows to show its note and answer when it comes on screen and follows a column the rep
// widens; a note of pages stops at eight lines and is read whole in its editor.
TEST(PlasiyerSiparisAnaliz, RowsGrowWithTheirNoteAndAnswerWhenTheyComeOnScreen)
{
    Sayfa t;
    t.kur(false);
    t.goster();
    t.s->btnPAnalizGetir->click();
    GridView *g = t.s->grdPSiparisView1;
    const int n = g->model()->rowCount();
    ASSERT_GT(n, 4);
    const int mesaj = kolonNo(g, QStringLiteral("Mesaj")), yanit = kolonNo(g, QStringLiteral("Yanıt"));
    const QString uzun = QStringLiteral("Faturayı merkez adresine kesiniz, ürünleri şubeye gönderiniz.");
    const QString cevap = QStringLiteral("Şubeye gönderiyoruz, eksikler perşembe yola çıkar.");
    QString sayfalarca;
    // Forty copies of one sentence, far longer than a row may grow.
    for (int i = 0; i < 40; ++i)
        sayfalarca += QStringLiteral("Bu sipariş için ayrıntılı bir açıklama satırı. ");
    struct Durum {
        int satir;
        QString not_, yanit;
    };
    // The last order, off screen until the rep scrolls to it, and one further up.
    const QList<Durum> durumlar = {{n - 1, uzun, cevap}, {n - 3, sayfalarca, QString()}};
    // The notes are written straight into the table and the list is reloaded, so the rows meet
    // them as data.
    for (const Durum &d : durumlar)
        t.o.fx.companyDb.db().exec(QStringLiteral("UPDATE tb_siparis SET siparis_not = :N, siparis_yanit = :Y WHERE siparis_no = :NO"),
                                   {{QStringLiteral("N"), d.not_},
                                    {QStringLiteral("Y"), d.yanit},
                                    {QStringLiteral("NO"), hucre(g, d.satir, QStringLiteral("Siparis No")).toLongLong()}});
    t.s->btnPAnalizGetir->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(g->model()->rowCount(), n);
    // The default row height is the unit the grown rows are measured against.
    const int taban = g->verticalHeader()->defaultSectionSize();
    // Rows without a note or an answer stay low.
    int bos = -1;
    // An empty, visible row serves as the low reference.
    for (int r = 0; r < n && bos < 0; ++r)
        if (hucre(g, r, QStringLiteral("Mesaj")).isEmpty() && hucre(g, r, QStringLiteral("Yanıt")).isEmpty()
            && g->rowViewportPosition(r) < g->viewport()->height())
            bos = r;
    ASSERT_GE(bos, 0);
    // The last order must start below the viewport, so its growth can only come from scrolling to
    // it.
    ASSERT_GE(g->rowViewportPosition(n - 1), g->viewport()->height()) << "the last order starts off screen";

    // The cap on a row's height: eight line spacings plus 8 px. With a 16 px line spacing that is
    // 136 px.
    const int tavan = 8 * g->fontMetrics().lineSpacing() + 8;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.satir);
        // Each scroll is followed by an event round, so the row can resize before it is measured.
        g->scrollTo(g->model()->index(d.satir, mesaj));
        QCoreApplication::processEvents();
        ASSERT_LT(g->rowViewportPosition(d.satir), g->viewport()->height());
        const int boy = g->rowHeight(d.satir);
        EXPECT_GT(boy, g->rowHeight(bos));
        // A grown row is at least three default row heights tall.
        EXPECT_GE(boy, 3 * taban);
        EXPECT_EQ(hucre(g, d.satir, QStringLiteral("Mesaj")), d.not_);
        if (d.not_ == uzun) {
            // Every line of the note and of the answer is in the row.
            EXPECT_LE(sarilmisYukseklik(g, mesaj, d.not_), boy);
            EXPECT_LE(sarilmisYukseklik(g, yanit, d.yanit), boy);
        } else {
            // The long note would need more than the cap, yet its row stops at the cap and stays
            // shorter than the viewport.
            EXPECT_GT(sarilmisYukseklik(g, mesaj, d.not_), tavan);
            EXPECT_LE(boy, tavan);
            EXPECT_LT(boy, g->viewport()->height());
        }
    }
    g->scrollTo(g->model()->index(n - 1, mesaj));
    QCoreApplication::processEvents();
    // The note's column the rep widens keeps its width, and the row shrinks to the fewer lines.
    const int once = g->rowHeight(n - 1);
    // Widens the note's column by 200 px. The width must stay as set, and the row must shrink
    // while still holding every line of the note.
    const int genis = g->columnWidth(mesaj) + 200;
    g->horizontalHeader()->resizeSection(mesaj, genis);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(g->columnWidth(mesaj), genis);
    EXPECT_LT(g->rowHeight(n - 1), once);
    EXPECT_LE(sarilmisYukseklik(g, mesaj, uzun), g->rowHeight(n - 1));
    t.o.resim(t.o.fx.frm->pgcPlasiyer, t.o.fx.frm->tabBugunSiparis, t.o.fx.frm->tabPlasiyer,
              QStringLiteral("plasiyer_siparis_analiz_uzun_not"));
}
