// The rep's watch pages in the assembled window: the notices that are read again whenever their
// page comes in front, his customers' searches between two dates, the customers connected now
// (real client connections on the same database), what each sends and the exports.

#include "PanelOrtami.h"

#include "common/XlsxReader.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridFilterRow.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/Properties.h"
#include "login/CanliBaglanti.h"
#include "login/DataListeModul.h"
#include "panels/AramaSorgulamaSayfasi.h"
#include "panels/OnlineMusteriSayfasi.h"
#include "panels/PlasiyerBildirimSayfasi.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

QString hucre(const GridView *g, int r, int c) { return g->model()->data(g->model()->index(r, c)).toString(); }

QStringList sutun(const GridView *g, int c)
{
    QStringList out;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        out << hucre(g, r, c);
    return out;
}

// Exports a grid through its "Excel'e Aktar" entry into a temporary file and reads it back.
XlsxSheet disaAktar(QAction *eylem, const QString &ad)
{
    // The temporary folder is removed when this function returns, so the file is read back into
    // the returned sheet before that happens; the file dialog is replaced by one that returns the
    // chosen path without asking.
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(ad + QStringLiteral(".xlsx"));
    installExcelFileDialog([&](QWidget *, const QString &, const QString &) { return dosya; });
    eylem->trigger();
    // Clears the dialog hook again so a later export does not write into a folder that has already
    // been deleted.
    installExcelFileDialog({});
    return readXlsx(dosya);
}

// The null rep codes of the rule: an empty and a blank one.
const QStringList kBosKodlar = {QString(), QStringLiteral("  ")};

// The notices expected from the demo data, in the grid's order with the newest first; the tests
// below compare the first column and the footer count against this list.
const QStringList kGuncelBildirimler = {"Depo sayımı", "Yıl sonu kampanyası", "Yeni tahsilat formu",
                                        "Vade hatırlatması"};

} // namespace

TEST(PlasiyerBildirim, ReadsTheNoticesAgainWheneverItsPageComesInFront)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    auto *s = o.sayfa<TPlasiyerBildirimSayfasi>(frm.tabPlasiyerBildirim);
    ASSERT_NE(s, nullptr);
    GridView *g = s->grdPlasiyerBildirimView;
    o.kaydet();
    // Counts the recorded ap_PlasiyerBildirim calls; because the count starts after kaydet, each
    // step below can check exactly how many reads have happened so far.
    const auto yuklenen = [&] { return o.cagrilari(QStringLiteral("ap_PlasiyerBildirim")).size(); };

    frm.btnPlasiyerClick(); // the panel opens on the order analysis
    // The panel opens on another page, so nothing has been read yet.
    EXPECT_EQ(yuklenen(), 0);
    frm.pgcPlasiyer->setCurrentWidget(frm.tabPlasiyerBildirim);
    ASSERT_EQ(yuklenen(), 1);
    EXPECT_EQ(basliklar(g), (QStringList{"Başlık", "Açıklama"}));
    // Only the active notices whose days include today, the newest first.
    EXPECT_EQ(sutun(g, 0), kGuncelBildirimler);
    EXPECT_EQ(g->footer()->text(1), QString::number(kGuncelBildirimler.size()));
    EXPECT_TRUE(g->isFilterRowVisible());
    EXPECT_EQ(g->filterRow()->prompt(), QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));

    // A notice given meanwhile shows the next time the page comes in front, not before.
    const QString uzun = QStringLiteral("Kampanya kapsamındaki ürünlerin listesi ekte yer almaktadır. ").repeated(12);
    // Inserted straight into the table, so the page can only show it by reading again; the long
    // text is used to check row wrapping below.
    o.fx.sql(QStringLiteral("INSERT INTO tb_plasiyerbildirim (BASLIK, ACIKLAMA, BASLANGIC) VALUES ('Yeni duyuru', :A, '2026-12-12')"),
             {{QStringLiteral("A"), uzun}});
    // Switching to a different page neither reads again nor touches the rows already shown.
    frm.pgcPlasiyer->setCurrentWidget(frm.tabTahsil);
    EXPECT_EQ(yuklenen(), 1);
    EXPECT_EQ(g->model()->rowCount(), kGuncelBildirimler.size());
    frm.pgcPlasiyer->setCurrentWidget(frm.tabPlasiyerBildirim);
    EXPECT_EQ(yuklenen(), 2);
    // The new notice is the newest, so it goes to the top and the earlier rows move down by one.
    ASSERT_EQ(g->model()->rowCount(), kGuncelBildirimler.size() + 1);
    EXPECT_EQ(hucre(g, 0, 0), QStringLiteral("Yeni duyuru"));
    EXPECT_EQ(hucre(g, 0, 1), uzun);
    // Long texts wrap: the row grows to show the whole notice.
    EXPECT_GT(g->rowHeight(0), 2 * g->rowHeight(kGuncelBildirimler.size()));

    // Leaving the panel and coming back to it on this page reads them again.
    frm.btnAramaClick();
    EXPECT_EQ(yuklenen(), 2);
    frm.btnPlasiyerClick();
    EXPECT_EQ(yuklenen(), 3);
    // The read sends no inputs at all.
    EXPECT_TRUE(o.cagrilari(QStringLiteral("ap_PlasiyerBildirim"))[2].girdiler.isEmpty());
}

TEST(PlasiyerBildirim, ExportWritesTheRowsAndColumnsTheGridShows)
{
    PanelOrtami o;
    o.plasiyerKur();
    TfrmListeMain &frm = *o.fx.frm;
    auto *s = o.sayfa<TPlasiyerBildirimSayfasi>(frm.tabPlasiyerBildirim);
    o.resim(frm.pgcPlasiyer, frm.tabPlasiyerBildirim, frm.tabPlasiyer, QStringLiteral("plasiyer_bildirim"));
    GridView *g = s->grdPlasiyerBildirimView;
    ASSERT_EQ(g->model()->rowCount(), kGuncelBildirimler.size());

    XlsxSheet tum = disaAktar(s->mmPlasiyerBildirim, QStringLiteral("bildirim"));
    ASSERT_TRUE(tum.ok);
    EXPECT_EQ(tum.row(1, 2), (QStringList{"Başlık", "Açıklama"}));
    // No C1 cell means only the two grid columns are written.
    EXPECT_FALSE(tum.has(QStringLiteral("C1")));
    for (int r = 0; r < kGuncelBildirimler.size(); ++r)
        EXPECT_EQ(tum.row(r + 2, 2), (QStringList{hucre(g, r, 0), hucre(g, r, 1)}));
    // The row after the last notice is empty, so no extra rows are written.
    EXPECT_FALSE(tum.has(QStringLiteral("A%1").arg(kGuncelBildirimler.size() + 2)));

    // Filtered, it writes the rows left.
    g->gridModel()->setColumnFilter(0, QStringLiteral("kampanya"));
    ASSERT_EQ(g->model()->rowCount(), 1);
    XlsxSheet suzulen = disaAktar(s->mmPlasiyerBildirim, QStringLiteral("bildirim2"));
    ASSERT_TRUE(suzulen.ok);
    EXPECT_EQ(suzulen.text(QStringLiteral("A2")), QStringLiteral("Yıl sonu kampanyası"));
    EXPECT_FALSE(suzulen.has(QStringLiteral("A3")));
}

namespace {

// Sets up either the support user or the rep, then picks out the search page from the window.
struct AramaOrtami : PanelOrtami {
    explicit AramaOrtami(bool destek = false)
    {
        destek ? destekKur() : plasiyerKur();
        sayfa = PanelOrtami::sayfa<TAramaSorgulamaSayfasi>(fx.frm->tabAramaSorgulama);
    }
    // The two dates are set before the click, so the query uses whatever the date edits hold at
    // that moment.
    void getir(const QDate &bas, const QDate &bit)
    {
        sayfa->dtSorguBas->setDate(bas);
        sayfa->dtSorguBit->setDate(bit);
        sayfa->btnSorguGetir->click();
    }
    // The searches of one rep's customers (every customer's with an empty code) in a range of days.
    int aramaSayisi(const QString &pls, const QDate &bas, const QDate &bit) const
    {
        return fx.companyDb.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA a JOIN tb_carisabit c ON c.cari_kod = a.KULLID"
                                   " WHERE date(a.TARIH) BETWEEN :B AND :S AND (:P = '' OR c.PLASIYER_KODU = :P)"),
                    {{QStringLiteral("B"), bas.toString(Qt::ISODate)}, {QStringLiteral("S"), bit.toString(Qt::ISODate)},
                     {QStringLiteral("P"), pls}})
            .toInt();
    }
    TAramaSorgulamaSayfasi *sayfa = nullptr;
};

// The range ends on the day the demo data's newest searches fall on, which the listing test checks
// on its first row.
const QDate kDemoBas(2026, 11, 1), kDemoBit(2026, 12, 12);

} // namespace

TEST(AramaSorgulama, StartsOnTheWholeYearWithTheEndDateFirst)
{
    AramaOrtami o;
    ASSERT_NE(o.sayfa, nullptr);
    TfrmListeMain &frm = *o.fx.frm;
    EXPECT_EQ(frm.pgcPlasiyer->tabText(frm.pgcPlasiyer->indexOf(frm.tabAramaSorgulama)), QStringLiteral("Arama Sorgulama"));
    // The fixture's today is 14 March 2025.
    EXPECT_EQ(o.sayfa->dtSorguBas->date(), QDate(2025, 1, 1));
    EXPECT_EQ(o.sayfa->dtSorguBit->date(), QDate(2025, 12, 31));
    // They are the settings' defaults: applying the company settings again puts them back.
    o.sayfa->dtSorguBas->setDate(QDate(2024, 6, 1));
    o.sayfa->dtSorguBit->setDate(QDate(2024, 6, 30));
    // Applying the company settings again puts back the default dates, overwriting the dates set
    // by hand just before.
    frm.FirmaAyarlariUygula();
    EXPECT_EQ(o.sayfa->dtSorguBas->date(), QDate(2025, 1, 1));
    EXPECT_EQ(o.sayfa->dtSorguBit->date(), QDate(2025, 12, 31));
    // The page is brought in front so the layout has placed the widgets before their positions are
    // compared.
    o.fx.frm->btnPlasiyerClick();
    frm.pgcPlasiyer->setCurrentWidget(frm.tabAramaSorgulama);
    auto *bit = qobject_cast<QGroupBox *>(o.sayfa->dtSorguBit->parentWidget());
    auto *bas = qobject_cast<QGroupBox *>(o.sayfa->dtSorguBas->parentWidget());
    ASSERT_TRUE(bit && bas);
    EXPECT_EQ(bit->title(), QStringLiteral("Bitiş"));
    EXPECT_EQ(bas->title(), QStringLiteral("Başlangıç"));
    const int getirX = o.sayfa->btnSorguGetir->mapTo(o.sayfa, QPoint()).x();
    const int bitX = bit->mapTo(o.sayfa, QPoint()).x(), basX = bas->mapTo(o.sayfa, QPoint()).x();
    // On screen the order runs from left to right as Getir, then end date, then start date.
    EXPECT_LT(getirX, bitX);
    EXPECT_LT(bitX, basX);
    EXPECT_EQ(o.sayfa->btnSorguGetir->text(), QStringLiteral("Getir"));
    EXPECT_EQ(basliklar(o.sayfa->grdAramaSorgulamaView),
              (QStringList{"Cari Kodu", "Cari İsim", "Arama Zamanı", "Arama Kısıtı", "Sonuç"}));
    EXPECT_EQ(o.sayfa->grdAramaSorgulamaView->model()->rowCount(), 0);
}

TEST(AramaSorgulama, ListsTheSearchesOfTheRepsCustomersAndAnEmptyCodeGoesAsNull)
{
    AramaOrtami o;
    o.kaydet();
    TfrmListeMain &frm = *o.fx.frm;
    // The rep's own code is sent, and the expected counts are worked out from it.
    const QString kod = frm.user().CariPlasiyerKodu;
    ASSERT_FALSE(kod.isEmpty());
    GridView *g = o.sayfa->grdAramaSorgulamaView;

    o.getir(kDemoBas, kDemoBit);
    QList<ProsedurCagrisi> c = o.cagrilari(QStringLiteral("ap_AramaSorgulama"));
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].girdiler.value(QStringLiteral("@PLAKODU")).toString(), kod);
    EXPECT_EQ(c[0].girdiler.value(QStringLiteral("@BASTARIH")).toDateTime().date(), kDemoBas);
    EXPECT_EQ(c[0].girdiler.value(QStringLiteral("@BITTARIH")).toDateTime().date(), kDemoBit);
    // The count comes straight from the database over the same range, so it is independent of the
    // page.
    const int kendi = o.aramaSayisi(kod, kDemoBas, kDemoBit);
    ASSERT_GT(kendi, 0);
    ASSERT_EQ(g->model()->rowCount(), kendi);
    // Footer column 0 holds the row count.
    EXPECT_EQ(g->footer()->text(0), QString::number(kendi));
    // Every row is one of his customers, with the customer's name; the newest first.
    const db::Database &db = o.fx.companyDb.db();
    for (int r = 0; r < g->model()->rowCount(); ++r) {
        const db::ResultSet cari = db.query(QStringLiteral("SELECT cari_isim, PLASIYER_KODU FROM tb_carisabit WHERE cari_kod = :K"),
                                            {{QStringLiteral("K"), hucre(g, r, 0)}});
        // Each listed code must match exactly one customer; the streamed code names the failing
        // row.
        ASSERT_EQ(cari.rowCount(), 1) << hucre(g, r, 0).toStdString();
        EXPECT_EQ(cari.str(0, 1), kod);
        EXPECT_EQ(hucre(g, r, 1), cari.str(0, 0));
    }
    const auto zaman = [&](int r) { return QDateTime::fromString(hucre(g, r, 2), QStringLiteral("dd.MM.yyyy HH:mm:ss")); };
    ASSERT_TRUE(zaman(0).isValid());
    // Comparing the first row with the last one checks the newest-first order.
    EXPECT_GE(zaman(0), zaman(kendi - 1));
    EXPECT_EQ(zaman(0).date(), QDate(2026, 12, 12)); // this morning's searches first
    EXPECT_FALSE(hucre(g, 0, 3).isEmpty());
    o.resim(frm.pgcPlasiyer, frm.tabAramaSorgulama, frm.tabPlasiyer, QStringLiteral("plasiyer_arama_sorgulama"));

    // No code: every rep's customers; an end before the start goes as it is and finds nothing.
    const int tum = o.aramaSayisi(QString(), kDemoBas, kDemoBit);
    ASSERT_GT(tum, kendi);
    // The empty code and the blank code must each be sent as a null @PLAKODU that is still
    // present, and each must then list the searches of every rep's customers.
    for (const QString &bos : kBosKodlar) {
        // Clears the recorded calls so this round's call is the only one.
        o.cagrilar.clear();
        frm.user().CariPlasiyerKodu = bos;
        o.getir(kDemoBas, kDemoBit);
        c = o.cagrilari(QStringLiteral("ap_AramaSorgulama"));
        ASSERT_EQ(c.size(), 1);
        ASSERT_TRUE(c[0].varMi(QStringLiteral("@PLAKODU")));
        EXPECT_TRUE(c[0].girdiler.value(QStringLiteral("@PLAKODU")).isNull()) << "'" << bos.toStdString() << "'";
        EXPECT_EQ(g->model()->rowCount(), tum);
    }
    // The dates are reversed and sent unchanged; the calls are not cleared here, so the last
    // recorded call is the one checked.
    o.getir(kDemoBit, kDemoBas);
    c = o.cagrilari(QStringLiteral("ap_AramaSorgulama"));
    EXPECT_EQ(c.last().girdiler.value(QStringLiteral("@BASTARIH")).toDateTime().date(), kDemoBit);
    EXPECT_EQ(c.last().girdiler.value(QStringLiteral("@BITTARIH")).toDateTime().date(), kDemoBas);
    EXPECT_EQ(g->model()->rowCount(), 0);
}

TEST(AramaSorgulama, SupportSeesTheSearchesOfEveryRepsCustomers)
{
    AramaOrtami o(true);
    ASSERT_NE(o.sayfa, nullptr);
    // The support user does have a rep code, so it is the role, not an empty code, that widens the
    // list.
    ASSERT_FALSE(o.fx.frm->user().CariPlasiyerKodu.isEmpty());
    o.getir(kDemoBas, kDemoBit);
    const int tum = o.aramaSayisi(QString(), kDemoBas, kDemoBit);
    ASSERT_GT(tum, 0);
    EXPECT_EQ(o.sayfa->grdAramaSorgulamaView->model()->rowCount(), tum);
}

TEST(AramaSorgulama, ExportWritesTheRowsAndColumnsShown)
{
    AramaOrtami o;
    o.getir(kDemoBas, kDemoBit);
    GridView *g = o.sayfa->grdAramaSorgulamaView;
    const int satir = g->model()->rowCount();
    ASSERT_GT(satir, 0);
    const XlsxSheet sheet = disaAktar(o.sayfa->mmAramaSorgulama, QStringLiteral("arama"));
    ASSERT_TRUE(sheet.ok);
    EXPECT_EQ(sheet.row(1, 5), (QStringList{"Cari Kodu", "Cari İsim", "Arama Zamanı", "Arama Kısıtı", "Sonuç"}));
    // Five columns A to E are written and nothing in F.
    EXPECT_FALSE(sheet.has(QStringLiteral("F1")));
    // Checks the first and last data rows; grid row r sits in sheet row r + 2 below the header.
    for (const int r : {0, satir - 1}) {
        EXPECT_EQ(sheet.text(QStringLiteral("A%1").arg(r + 2)), hucre(g, r, 0));
        EXPECT_EQ(sheet.text(QStringLiteral("D%1").arg(r + 2)), hucre(g, r, 3));
        // Sonuç is compared as a number, because the written cell and the grid text may be
        // formatted differently.
        EXPECT_EQ(sheet.text(QStringLiteral("E%1").arg(r + 2)).toInt(), hucre(g, r, 4).toInt());
    }
    EXPECT_FALSE(sheet.has(QStringLiteral("A%1").arg(satir + 2)));
}

namespace {

// One dealer installation connected to the same database: logged in through the login procedure
// with the address its machine reports, and recorded among the live connections.
struct Bayi {
    Bayi(const companydb::TemporaryCompanyDatabase &vt, const QString &kod, int terminal, const QString &ip)
    {
        {
            // Kept in its own block so QSettings is destroyed, and writes its values out, before
            // TProperties reads the same ini file.
            QSettings ini(program.filePath(QStringLiteral("Ayarlar.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Connect/Gomulu"), vt.dir());
            ini.setValue(QStringLiteral("Kurulum/KullaniciKodu"), kod);
            ini.setValue(QStringLiteral("Kurulum/TerminalNo"), terminal);
            ini.setValue(QStringLiteral("Kurulum/GirisTuru"), int(GirisCari));
        }
        properties = std::make_unique<TProperties>(program.path());
        user.KullaniciKodu = kod;
        user.TerninalNo = terminal;
        data = std::make_unique<TDataListeModul>(*properties, user);
        // Replaces the machine lookup so the connection reports the given public address.
        data->machineInfo = [ip] {
            MachineInfo m;
            m.publicIp = ip;
            m.localIp = QStringLiteral("192.168.1.20");
            return m;
        };
        // Logs in with the dealer's password as a customer login; the connection object is created
        // whether or not the login was accepted.
        girisKabul = data->KullaniciGirisTest(kod, vt.dealerLogin(kod, terminal).password, GirisCari, false) == GirisKabul;
        canli.reset(TCanliBaglanti::olustur(*data));
        // Kaydet is called only after an accepted login, so kayitli is true only when both steps
        // succeed.
        kayitli = girisKabul && canli->Kaydet();
    }

    QTemporaryDir program;
    std::unique_ptr<TProperties> properties;
    TProgramUser user;
    std::unique_ptr<TDataListeModul> data;
    std::unique_ptr<TCanliBaglanti> canli;
    bool girisKabul = false, kayitli = false;
};

// Sets up either the support user or the rep and picks out the online customers page; baglan must
// be called before any refresh is expected to show rows.
struct OnlineOrtami : PanelOrtami {
    explicit OnlineOrtami(bool destek = false)
    {
        destek ? destekKur() : plasiyerKur();
        sayfa = PanelOrtami::sayfa<TOnlineMusteriSayfasi>(fx.frm->tabOnline);
    }
    // Two dealers log in at 09:40 (one of this rep's, one of the other rep's), the first searches
    // three times on his terminal and once on another; at 10:55:30 both are still connected.
    void baglan()
    {
        // Fixes the database clock, so both connections are recorded as starting at 09:40.
        db::setEmbeddedNow([] { return QDateTime(QDate(2026, 12, 12), QTime(9, 40)); });
        kendi = std::make_unique<Bayi>(fx.companyDb, companydb::kDemoDealerCode, companydb::kDemoDealerTerminal,
                                       QStringLiteral("85.105.20.31"));
        // 1204 belongs to another rep, which the listing test asserts.
        baska = std::make_unique<Bayi>(fx.companyDb, QStringLiteral("1204"), 1, QStringLiteral("78.160.4.9"));
        ASSERT_TRUE(kendi->kayitli && baska->kayitli);
        // Each entry gives a search time, a terminal number and an AKTIFSURE value; all four
        // searches are stored under the demo dealer's code.
        const struct {
            const char *zaman;
            int terminal, aktif;
        } aramalar[] = {{"2026-12-12 09:45:10", 2, 4}, {"2026-12-12 09:51:00", 2, 9}, {"2026-12-12 10:05:00", 2, 21},
                        {"2026-12-12 09:50:00", 1, 30}};
        for (const auto &a : aramalar)
            fx.sql(QStringLiteral("INSERT INTO TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, TARIH)"
                                  " VALUES (:K, :T, '[Hızlı Arama]->{balata} ', 12, :A, :Z)"),
                   {{QStringLiteral("K"), companydb::kDemoDealerCode}, {QStringLiteral("T"), a.terminal},
                    {QStringLiteral("A"), a.aktif}, {QStringLiteral("Z"), QString::fromLatin1(a.zaman)}});
        // Moves the clock forward and refreshes both connections, so both count as live at
        // 10:55:30.
        db::setEmbeddedNow([] { return QDateTime(QDate(2026, 12, 12), QTime(10, 55, 30)); });
        kendi->canli->Yenile();
        baska->canli->Yenile();
    }
    QString plasiyeri(const QString &cari) const
    {
        return fx.companyDb.db()
            .scalar(QStringLiteral("SELECT PLASIYER_KODU FROM tb_carisabit WHERE cari_kod = :K"), {{QStringLiteral("K"), cari}})
            .toString();
    }
    TOnlineMusteriSayfasi *sayfa = nullptr;
    std::unique_ptr<Bayi> kendi, baska;
};

} // namespace

TEST(OnlineMusteri, ListsTheRepsConnectedCustomersWithTheirConnection)
{
    OnlineOrtami o;
    ASSERT_NE(o.sayfa, nullptr);
    TfrmListeMain &frm = *o.fx.frm;
    const QString kod = frm.user().CariPlasiyerKodu;
    ASSERT_EQ(o.plasiyeri(companydb::kDemoDealerCode), kod);
    ASSERT_NE(o.plasiyeri(QStringLiteral("1204")), kod);
    GridView *g = o.sayfa->grdOnlineView;
    EXPECT_EQ(o.sayfa->btnUpdate->text(), QStringLiteral("Yenile"));
    EXPECT_EQ(basliklar(g), (QStringList{"Cari Kodu", "Cari Adı", "İp Adresi", "Terminal", "Versiyon", "Sorgu Adedi",
                                        "Aktif Sure (dk)", "Bağlantı Başlangıcı", "Süre"}));
    o.baglan();
    o.kaydet();
    o.sayfa->btnUpdate->click();

    const QList<ProsedurCagrisi> c = o.cagrilari(QStringLiteral("ap_OnlineMusteri"));
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].girdiler.value(QStringLiteral("@PLASIYERKODU")).toString(), kod);
    // The company sent is the one the window's properties report.
    EXPECT_EQ(c[0].girdiler.value(QStringLiteral("@COMPANY")).toString(), QStringLiteral("Lurda"));
    EXPECT_EQ(c[0].girdiler.value(QStringLiteral("@COMPANY")).toString(), frm.properties().CompanyBr());

    // The rep's own connection is no customer's, the other dealer is another rep's customer.
    ASSERT_EQ(g->model()->rowCount(), 1);
    const QString programAdi = o.kendi->canli->programAdi();
    // The version is whatever follows the first ".v" in the program name; if ".v" were missing,
    // indexOf gives -1 and mid(1) would keep everything except the first character.
    const QString surum = programAdi.mid(programAdi.indexOf(QLatin1String(".v")) + 2);
    const QString isim = o.fx.companyDb.db()
                             .scalar(QStringLiteral("SELECT cari_isim FROM tb_carisabit WHERE cari_kod = :K"),
                                     {{QStringLiteral("K"), companydb::kDemoDealerCode}})
                             .toString();
    QStringList satir;
    // Reads all nine columns of the single row.
    for (int k = 0; k < 9; ++k)
        satir << hucre(g, 0, k);
    // Expected values for terminal 2: 3 searches (the terminal-1 search is not counted), an active
    // time of 21, which is both the largest and the last of 4, 9 and 21, and a duration of
    // 10:55:30 − 09:40:00 = 01:15:30.
    EXPECT_EQ(satir, (QStringList{companydb::kDemoDealerCode, isim, QStringLiteral("85.105.20.31"), QStringLiteral("2"), surum,
                                  QStringLiteral("3"), QStringLiteral("21"), QStringLiteral("12.12.2026 09:40:00"),
                                  QStringLiteral("01:15:30")}));
    EXPECT_FALSE(surum.isEmpty());
    // Footer column 0 shows "Adet" followed by the row count.
    EXPECT_EQ(g->footer()->text(0), QStringLiteral("Adet 1"));
    o.resim(frm.pgcPlasiyer, frm.tabOnline, frm.tabPlasiyer, QStringLiteral("plasiyer_online_musteri"));

    // No code: every rep's connected customers, sent as null.
    for (const QString &bos : kBosKodlar) {
        o.cagrilar.clear();
        frm.user().CariPlasiyerKodu = bos;
        o.sayfa->btnUpdate->click();
        ASSERT_EQ(o.cagrilari(QStringLiteral("ap_OnlineMusteri")).size(), 1);
        const ProsedurCagrisi k = o.cagrilari(QStringLiteral("ap_OnlineMusteri"))[0];
        ASSERT_TRUE(k.varMi(QStringLiteral("@PLASIYERKODU")));
        EXPECT_TRUE(k.girdiler.value(QStringLiteral("@PLASIYERKODU")).isNull()) << "'" << bos.toStdString() << "'";
        EXPECT_EQ(sutun(g, 0), (QStringList{companydb::kDemoDealerCode, QStringLiteral("1204")}));
        EXPECT_EQ(g->footer()->text(0), QStringLiteral("Adet 2"));
    }

    // A dealer who closed his program, or whose connection went quiet, is no longer listed.
    o.baska->canli->Kapat();
    o.sayfa->btnUpdate->click();
    EXPECT_EQ(sutun(g, 0), QStringList{companydb::kDemoDealerCode});
    // At 11:00 no connection has been refreshed since 10:55:30, and the list comes back empty.
    db::setEmbeddedNow([] { return QDateTime(QDate(2026, 12, 12), QTime(11, 0)); });
    o.sayfa->btnUpdate->click();
    EXPECT_EQ(g->model()->rowCount(), 0);
}

TEST(OnlineMusteri, SupportSeesEveryConnectedCustomer)
{
    OnlineOrtami o(true);
    ASSERT_NE(o.sayfa, nullptr);
    o.baglan();
    o.sayfa->btnUpdate->click();
    EXPECT_EQ(sutun(o.sayfa->grdOnlineView, 0), (QStringList{companydb::kDemoDealerCode, QStringLiteral("1204")}));
}
