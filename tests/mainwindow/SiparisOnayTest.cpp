// The approval queue in the assembled window of a sales-support user: the page, its timer, the
// sound and the desktop alert, the refusal of a locked order and the dimming around the order
// detail; and an order that travels from a dealer's basket into the queue and through its lock.

#include "AnaPencereFixture.h"
#include "MasaustuUyarilari.h"

#include "mainwindow/ModalKarartma.h"
#include "mainwindow/SayfaKontrol.h"
#include "basket/SepetSayfasi.h"
#include "basket/frmSiparisEkle.h"
#include "common/BildirimSesi.h"
#include "common/PopupMessage.h"
#include "common/grid/GridView.h"
#include "core/Para.h"
#include "login/SevkiyatYerleri.h"
#include "orders/SiparisOnaySayfasi.h"
#include "orders/SiparisTakipSayfasi.h"
#include "orders/frmSepetStokGuncel.h"
#include "orders/frmSiparisDetay.h"
#include "orders/frmSiparisKilit.h"
#include "orders/test_siparis_onay_gridi.h"
#include "stock/StokBilgi.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The support user's window after the start-up, with a recording sound.
class DestekPenceresi : public AnaPencereFixture, public KuyrukGridi {
public:
    // A recording sound whose calinan counts plays. Tests that count beeps put it into
    // frm.bildirimSesi after the start.
    std::shared_ptr<KaydedenSes> ses = std::make_shared<KaydedenSes>();
    // Returned by the programEtkin hook. Setting it to false plays another application standing in
    // front.
    bool etkin = true;

    // Prepares the support user "1203" and starts the window. The page hook is installed only
    // after a successful start, because sayfa() dereferences the window's queue page.
    bool baslatDestek()
    {
        kurDestek(QStringLiteral("1203"));
        if (!baslat())
            return false;
        sayfa().programEtkin = [this] { return etkin; };
        return true;
    }
    // Hands the queue page to KuyrukGridi. It assumes the window has built that page.
    TSiparisOnaySayfasi &sayfa() override { return *frm->siparisOnaySayfasi(); }
    // Shows the sales-support page first, then makes the approval queue its current sub-page.
    void kuyruguAc()
    {
        frm->btnSatisDestek->click();
        frm->pgcSatisDestek->setCurrentWidget(frm->tabSiparisOnay);
    }
    // Returns the smallest order number matching the condition. The condition is pasted into the
    // SQL text, not bound, so it must be a literal fragment.
    qlonglong siparis(const QString &kosul)
    {
        return companyDb.db().scalar(QStringLiteral("select min(siparis_no) from tb_siparis where ") + kosul).toLongLong();
    }
};

TEST(SiparisOnay, TheSupportUsersQueueShowsTheWaitingOrdersWithTheirColumnsAndFooter)
{
    DestekPenceresi fx;
    ASSERT_TRUE(fx.baslatDestek()) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    TfrmListeMain &frm = *fx.frm;
    ASSERT_NE(frm.siparisOnaySayfasi(), nullptr);
    EXPECT_TRUE(frm.tabSiparisOnay->isAncestorOf(frm.siparisOnaySayfasi()));
    EXPECT_EQ(frm.pgcSatisDestek->currentWidget(), frm.tabSiparisOnay);

    frm.resize(1540, 845);
    frm.show();
    fx.kuyruguAc();
    // With the lock box unticked the list must match the count of every order with onaylanmis "H"
    // or "X", the condition asserted below.
    fx.sayfa().chkKilit->setChecked(false);
    fx.sayfa().btnYenile->click();
    const int n = fx.grid().model()->rowCount();
    EXPECT_EQ(n, fx.companyDb.db().scalar(QStringLiteral("select count(*) from tb_siparis where onaylanmis in ('H','X')")).toInt());
    QStringList gorunen;
    for (int c : fx.grid().visibleColumnsInViewOrder())
        gorunen << fx.grid().model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(gorunen, (QStringList{"Sipariş No", "Sevkiyat Yeri", "Sipariş Tarihi", "Bakiye Takip", "Sevk Firma", "Kilit",
                                    "Cari Kodu", "Koşul Kodu", "Plasiyer Kodu", "Muhasebe Onay", "Cari İsim", "İlçe", "İl",
                                    "Tutar", "Siparis Not", "İşlem Durumu"}));
    // The order-number footer shows the row count. The amount footer shows the sum in Turkish
    // number format with two decimals; for example, 1234.5 is expected as "1.234,50".
    EXPECT_EQ(fx.grid().footer()->text(fx.kolon(QStringLiteral("siparis_no"))), QString::number(n));
    const double toplam = fx.companyDb.db().scalar(QStringLiteral(
        "select sum(genel_toplam) from tb_siparis where onaylanmis in ('H','X')")).toDouble();
    EXPECT_EQ(fx.grid().footer()->text(fx.kolon(QStringLiteral("genel_toplam"))), QLocale(QLocale::Turkish).toString(toplam, 'f', 2));
    // Nothing is announced while the user looks at the queue.
    EXPECT_TRUE(masaustuUyarilari().isEmpty());
    frm.grab().save(QStringLiteral("/tmp/lurda_siparis_onay.png"));
    // Scrolled to the far right so the second picture shows the last columns.
    fx.grid().horizontalScrollBar()->setValue(fx.grid().horizontalScrollBar()->maximum());
    fx.sayfa().grab().save(QStringLiteral("/tmp/lurda_siparis_onay_sag.png"));
}

TEST(SiparisOnay, TheTimerRunsForSupportUsersWhoWatchOrdersAndDrivesTheRefresh)
{
    // One case: its trace name, whether the user is support, the siparis_message value stored for
    // the user, and whether the timer should run.
    struct Vaka {
        const char *ad;
        bool destek;
        int siparisMesaji;
        bool calisir;
    };
    const Vaka vakalar[] = {{"destek izliyor", true, 1, true}, {"destek izlemiyor", true, 0, false}, {"bayi", false, 1, false}};
    for (const Vaka &v : vakalar) {
        SCOPED_TRACE(v.ad);
        DestekPenceresi fx;
        // Written before the start, since the start decides on the timer from the user's row.
        fx.sql(QStringLiteral("update tb_plasiyer set siparis_message=:m where plasiyer_giris_kodu='destek'"),
               {{QStringLiteral("m"), v.siparisMesaji}});
        if (v.destek) {
            ASSERT_TRUE(fx.baslatDestek());
        } else {
            fx.kurBayi();
            ASSERT_TRUE(fx.baslat());
        }
        TfrmListeMain &frm = *fx.frm;
        EXPECT_EQ(frm.tmrSiparisOnay->isActive(), v.calisir);
        // The interval is one minute in every case, running or not.
        EXPECT_EQ(frm.tmrSiparisOnay->interval(), 60000);
        // The sound is loaded for every support user, whatever the timer does.
        EXPECT_EQ(frm.bildirimSesi != nullptr, v.destek);
        if (!v.destek)
            continue;
        // Opened before any tick, the queue shows what is waiting, with or without the timer.
        ASSERT_EQ(fx.grid().model()->rowCount(), 0);
        fx.kuyruguAc();
        const int ilk = fx.grid().model()->rowCount();
        EXPECT_GT(ilk, 0);
        if (!v.calisir)
            continue;
        // Each tick reloads: an order approved meanwhile leaves the queue.
        fx.sql(QStringLiteral("update tb_siparis set onaylanmis='E' where siparis_no = (select max(siparis_no)"
                              " from tb_siparis where onaylanmis='H' and kilitli='H')"));
        // The timeout signal is invoked synchronously, so a tick runs without waiting a minute.
        QMetaObject::invokeMethod(frm.tmrSiparisOnay, "timeout", Qt::DirectConnection);
        EXPECT_EQ(fx.grid().model()->rowCount(), ilk - 1);
        // Closing the program stops the timer.
        frm.ProgramClose();
        EXPECT_FALSE(frm.tmrSiparisOnay->isActive());
    }
}

TEST(SiparisOnay, NewOrdersAreAnnouncedOnlyWhenTheQueueIsNotInFrontOfTheActiveProgram)
{
    DestekPenceresi fx;
    ASSERT_TRUE(fx.baslatDestek());
    TfrmListeMain &frm = *fx.frm;
    // The recording sound replaces the loaded one, so plays can be counted.
    frm.bildirimSesi = fx.ses;
    frm.show();

    // At work on the search page: the tick beeps and raises the desktop alert for the last order.
    frm.btnArama->click();
    QMetaObject::invokeMethod(frm.tmrSiparisOnay, "timeout", Qt::DirectConnection);
    const int n = fx.grid().model()->rowCount();
    ASSERT_GT(n, 0);
    EXPECT_EQ(fx.ses->calinan, 1);
    QList<TPopupMessage *> uyarilar = masaustuUyarilari();
    ASSERT_EQ(uyarilar.size(), 1);
    // The title carries the row count, and the message carries the last row's customer code and
    // name. The tick also moves the current row to that last row.
    EXPECT_EQ(uyarilar[0]->lblBaslik->text(), QStringLiteral("Uyari (%1)").arg(n));
    EXPECT_EQ(uyarilar[0]->lblMesaj->text(),
              fx.hucre(n - 1, QStringLiteral("cari_kodu")) + QLatin1Char(' ') + fx.hucre(n - 1, QStringLiteral("cari_isim")));
    EXPECT_EQ(fx.grid().currentIndex().row(), n - 1);
    // A click on the alert opens the queue.
    QTest::mouseClick(uyarilar[0]->lblMesaj, Qt::LeftButton);
    EXPECT_EQ(frm.aktifSayfa(), frm.tabSatisDestek);
    EXPECT_EQ(frm.pgcSatisDestek->currentWidget(), frm.tabSiparisOnay);
    // Closes the open alerts, so later checks count only new ones.
    uyarilariKapat();

    // The queue in front of the active program: nothing.
    QMetaObject::invokeMethod(frm.tmrSiparisOnay, "timeout", Qt::DirectConnection);
    EXPECT_EQ(fx.ses->calinan, 1);
    EXPECT_TRUE(masaustuUyarilari().isEmpty());

    // Another sub-page of sales support, or another application in front: announced again.
    frm.pgcSatisDestek->setCurrentWidget(frm.tabSevkHazir);
    QMetaObject::invokeMethod(frm.tmrSiparisOnay, "timeout", Qt::DirectConnection);
    EXPECT_EQ(fx.ses->calinan, 2);
    fx.kuyruguAc();
    // The queue is in front again, but the program counts as inactive. The alerts from this tick
    // and the one on tabSevkHazir are both still open, hence two.
    fx.etkin = false;
    QMetaObject::invokeMethod(frm.tmrSiparisOnay, "timeout", Qt::DirectConnection);
    EXPECT_EQ(fx.ses->calinan, 3);
    EXPECT_EQ(masaustuUyarilari().size(), 2);

    // "Ses" and "Mesaj" unticked: silent.
    uyarilariKapat();
    fx.sayfa().chkSes->setChecked(false);
    fx.sayfa().chkMesaj->setChecked(false);
    QMetaObject::invokeMethod(frm.tmrSiparisOnay, "timeout", Qt::DirectConnection);
    EXPECT_EQ(fx.ses->calinan, 3);
    EXPECT_TRUE(masaustuUyarilari().isEmpty());
}

TEST(SiparisOnay, ALockedOrderIsRefusedAndTheDimmingComesBackAfterAFailedDetail)
{
    DestekPenceresi fx;
    ASSERT_TRUE(fx.baslatDestek());
    TfrmListeMain &frm = *fx.frm;
    // Dimming is switched on before the window's dimming object is asked for; perde is the widget
    // shown while a modal blocks the window.
    frm.properties().EkrarKarartma = true;
    ASSERT_NE(frm.modalKarartma(), nullptr);
    QWidget *perde = frm.modalKarartma()->perde();
    frm.show();
    fx.kuyruguAc();
    fx.sayfa().chkKilit->setChecked(false);
    fx.sayfa().btnYenile->click();

    QStringList acilan;
    bool perdeDetaydaAcildi = true;
    // Stands in for the detail window. It records the number and sends a block and an unblock to
    // see whether the curtain appears during the detail. It then throws to play a detail that
    // fails.
    fx.sayfa().siparisDetay = [&](const QString &no) {
        acilan << no;
        QEvent engel(QEvent::WindowBlocked);
        QApplication::sendEvent(&frm, &engel);
        perdeDetaydaAcildi = perde->isVisible();
        QEvent serbest(QEvent::WindowUnblocked);
        QApplication::sendEvent(&frm, &serbest);
        throw std::runtime_error("detay penceresi açılamadı");
    };
    QStringList raporlanan;
    // Collects every exception the window reports, in order.
    frm.kancalar.hataRaporla = [&](const std::exception &e) { raporlanan << QString::fromUtf8(e.what()); };

    // A locked waiting order is refused with a message, and the detail hook is never reached.
    fx.odakla(fx.siparis(QStringLiteral("onaylanmis='H' and kilitli='E'")));
    fx.sayfa().btnSiparisAc->click();
    EXPECT_EQ(fx.gosterilenMesajlar(), QStringList{QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız...")});
    EXPECT_TRUE(acilan.isEmpty());

    const qlonglong acik = fx.siparis(QStringLiteral("onaylanmis='H' and kilitli='H'"));
    fx.odakla(acik);
    fx.sayfa().btnSiparisAc->click();
    EXPECT_EQ(acilan, QStringList{QString::number(acik)});
    // The curtain stays hidden during the detail itself, and the thrown error is reported exactly
    // once.
    EXPECT_FALSE(perdeDetaydaAcildi);
    EXPECT_EQ(raporlanan, QStringList{QStringLiteral("detay penceresi açılamadı")});
    // The dimming answers the next modal dialog again.
    QEvent engel(QEvent::WindowBlocked);
    QApplication::sendEvent(&frm, &engel);
    EXPECT_TRUE(perde->isVisible());
    QEvent serbest(QEvent::WindowUnblocked);
    QApplication::sendEvent(&frm, &serbest);
    EXPECT_FALSE(perde->isVisible());
}

// The walk's pictures go to the folder LURDA_EKRAN_KLASORU names; without it none is taken.
void ekranGoruntusu(QWidget &w, const QString &ad)
{
    // When set, each picture is saved as "<ad>.png" in that folder.
    const QString klasor = qEnvironmentVariable("LURDA_EKRAN_KLASORU");
    if (!klasor.isEmpty())
        w.grab().save(QDir(klasor).filePath(ad + QStringLiteral(".png")));
}

// The dealer's side on the same database: one product into the basket through the quantity
// dialog, then "Sipariş Gönder".
qlonglong bayiSiparisGonderir(const db::Database &db, TProgramUser &bayi, const TProperties &properties)
{
    // Turns the given user into the demo dealer who may place orders. If loading the customer
    // fails, -1 is returned before any basket work.
    bayi.KullaniciTipi = 0;
    bayi.KullaniciKodu = companydb::kDemoDealerCode;
    bayi.Plasiyermi = QStringLiteral("H");
    bayi.TerninalNo = companydb::kDemoDealerTerminal;
    bayi.SiparisGecebilme = true;
    if (!::MusteriYukle(db, bayi, companydb::kDemoDealerCode))
        return -1;
    TStokBilgi stok(db, bayi);
    QString urun;
    // Walks stock codes in order and keeps the first with a positive list price, a minimum order
    // and box size of at most 1, at least 5 in stock and no warning. Two units then pass the
    // quantity dialog.
    const db::ResultSet kodlar = db.query(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT ORDER BY STOK_KODU"));
    for (int i = 0; i < kodlar.rowCount() && urun.isEmpty(); ++i) {
        stok.StokKodu = kodlar.str(i, 0);
        stok.GonderimYeri = QStringLiteral("liste");
        if (stok.BilgiGetir() && stok.ListeFiat > 0 && stok.MinSiparis <= 1 && stok.KoliAdedi <= 1 && stok.StokMiktar >= 5
            && stok.Uyari.isEmpty())
            urun = stok.StokKodu;
    }
    // The last member drives the quantity dialog: it shows it, enters 2, adds to the basket and
    // returns the dialog's result.
    SiparisEkleOrtami ortam{db, bayi, properties, stok, {}, nullptr, [](TfrmSiparisEkle &d) {
                                d.FormShow();
                                d.numMiktar->setText(QStringLiteral("2"));
                                d.btnSepeteEkle->click();
                                return d.result();
                            }};
    if (urun.isEmpty() || !SiparisEkle(ortam, urun, QStringLiteral("liste")))
        return -1;
    // The basket page takes the properties as non-const, so the const reference is cast.
    TSepetSayfasi sepet(db, bayi, const_cast<TProperties &>(properties), stok);
    sepet.SevkiyatYerleriniGoster(SevkiyatYerleriYukle(db, false));
    // Stubs the sending questions: a fixed carrier and second value for the order info, BakiyeyeAl
    // for missing stock, and a due-date check that does nothing.
    sepet.gonderici.siparisBilgi = []() -> std::optional<SiparisBilgiSonucu> {
        return SiparisBilgiSonucu{QStringLiteral("ARAS KARGO"), QStringLiteral("BVAR")};
    };
    sepet.gonderici.siparisSorgu = [](const db::ResultSet &) { return EksikSecimi::BakiyeyeAl; };
    sepet.gonderici.vadeKontrol = [] {};
    sepet.actSepetOpenExecute();
    // The new order is found by the highest order number growing across the send; for example, 41
    // before and 42 after returns 42. ifnull makes an empty table read as 0, and no growth returns
    // -1.
    const qlonglong once = db.scalar(QStringLiteral("select ifnull(max(siparis_no),0) from tb_siparis")).toLongLong();
    sepet.actHemenSiparisExecute();
    const qlonglong sonra = db.scalar(QStringLiteral("select ifnull(max(siparis_no),0) from tb_siparis")).toLongLong();
    return sonra > once ? sonra : -1;
}

TEST(SiparisOnay, ADealersOrderReachesTheQueueIsLockedRefusedAndUnlocked)
{
    DestekPenceresi fx;
    ASSERT_TRUE(fx.baslatDestek());
    TfrmListeMain &frm = *fx.frm;
    frm.bildirimSesi = fx.ses;
    frm.resize(1540, 845); // the walk's pictures show the window at a working size
    frm.show();
    frm.btnArama->click(); // the support user works elsewhere
    fx.sayfa().btnYenile->click();
    // Baseline row count; alerts are closed and the beep counter reset, so only the dealer's order
    // is counted later.
    const int once = fx.grid().model()->rowCount();
    uyarilariKapat();
    fx.ses->calinan = 0;

    // Three "yes" answers for the dealer's questions while sending.
    fx.messages.answers = {true, true, true}; // the dealer's confirmations
    TProgramUser bayi;
    const qlonglong no = bayiSiparisGonderir(fx.companyDb.db(), bayi, frm.properties());
    ASSERT_GT(no, 0) << fx.gosterilenMesajlar().join(QLatin1Char('|')).toStdString();
    fx.messages.clear();

    // The dealer finds it under "Onaylanmamış Siparişler", its line under "Stok Bilgileri".
    {
        // Scoped, so the dealer's page is gone before the support side continues.
        TSiparisTakipSayfasi bekleyen(TSiparisTakipSayfasi::Tur::Onaylanmamis, fx.companyDb.db(), bayi);
        bekleyen.resize(1280, 700);
        bekleyen.show();
        bekleyen.Yukle();
        ASSERT_TRUE(bekleyen.siparisSec(no));
        const QAbstractItemModel &satirlar = *bekleyen.grdvDetay->model();
        ASSERT_EQ(satirlar.rowCount(), 1);
        const db::ResultSet sepeteGiden = fx.companyDb.db().query(
            QStringLiteral("select stok_kodu, miktar from tb_siparisdetay where siparis_no=:n"), {{QStringLiteral("n"), no}});
        ASSERT_EQ(sepeteGiden.rowCount(), 1);
        // The first detail column is the stock code of the one line stored for the order.
        EXPECT_EQ(satirlar.index(0, 0).data().toString(), sepeteGiden.str(0, 0));
        EXPECT_EQ(satirlar.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Stok Kodu"));
        ekranGoruntusu(bekleyen, QStringLiteral("1_bayi_onaylanmamis_siparisler"));
    }

    // The next tick: the new order is the last row, beeped and announced with the dealer's name.
    QMetaObject::invokeMethod(frm.tmrSiparisOnay, "timeout", Qt::DirectConnection);
    ASSERT_EQ(fx.grid().model()->rowCount(), once + 1);
    const int r = fx.satirOf(no);
    // The new order lands as the last row, at the old row count.
    EXPECT_EQ(r, once);
    EXPECT_EQ(fx.hucre(r, QStringLiteral("cari_kodu")), companydb::kDemoDealerCode);
    EXPECT_EQ(fx.hucre(r, QStringLiteral("ONAYLANMIS")), QStringLiteral("Beklemede"));
    EXPECT_EQ(fx.hucre(r, QStringLiteral("SEVKFIRMA")), QStringLiteral("ARAS KARGO"));
    EXPECT_EQ(fx.ses->calinan, 1);
    const QList<TPopupMessage *> uyarilar = masaustuUyarilari();
    ASSERT_EQ(uyarilar.size(), 1);
    EXPECT_EQ(uyarilar[0]->lblMesaj->text(), companydb::kDemoDealerCode + QLatin1Char(' ') + fx.hucre(r, QStringLiteral("cari_isim")));
    EXPECT_EQ(uyarilar[0]->lblBaslik->text(), QStringLiteral("Uyari (%1)").arg(once + 1));
    ekranGoruntusu(*uyarilar[0], QStringLiteral("2_destek_masaustu_uyarisi"));
    uyarilariKapat();

    // Locked at the queue through the real dialog.
    fx.kuyruguAc();
    fx.sayfa().chkKilit->setChecked(false);
    // Taken one per dialog in order: the lock, the unlock with the wrong letter case, then the
    // unlock with the right password.
    QStringList sifreler{QStringLiteral("Sır123"), QStringLiteral("sır123"), QStringLiteral("Sır123")};
    int kilitAdimi = 0;
    fx.sayfa().kilitDialoguGoster = [&](TfrmSiparisKilit &d) {
        d.FormShow();
        d.edtSifre->setText(sifreler.takeFirst());
        d.show();
        ekranGoruntusu(d, QStringLiteral("3_kilit_penceresi_%1").arg(++kilitAdimi));
        d.btnEvetClick();
    };
    fx.odakla(no);
    fx.sayfa().btnKilitle->click();
    // The lock column gets an icon and a tooltip naming the locking user.
    EXPECT_FALSE(fx.grid().model()->index(fx.satirOf(no), fx.kolon(QStringLiteral("kilitli"))).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(fx.grid().model()->index(fx.satirOf(no), fx.kolon(QStringLiteral("kilitli"))).data(Qt::ToolTipRole).toString(),
              QStringLiteral("Kilitleyen: ") + frm.user().KullaniciKodu);

    // "Sipariş Aç" refuses it.
    int detay = 0;
    // The window's own detail hook is kept and restored later; meanwhile a counter stands in.
    const auto pencereninDetayi = fx.sayfa().siparisDetay;
    fx.sayfa().siparisDetay = [&](const QString &) { ++detay; };
    fx.odakla(no);
    fx.sayfa().btnSiparisAc->click();
    EXPECT_EQ(detay, 0);
    ekranGoruntusu(frm, QStringLiteral("4_destek_kuyruk_kilitli"));

    // Unlock: the wrong letter case is refused, the right password opens it.
    fx.odakla(no);
    fx.sayfa().btnKilitle->click();
    fx.odakla(no);
    fx.sayfa().btnKilitle->click();
    // The messages since the clear, in order: lock, refused opening, wrong password, unlock.
    EXPECT_EQ(fx.gosterilenMesajlar(), (QStringList{"Sipariş İşleme Kilitlenmiştir..", "Sipariş Kilitlenmiş işlem yapamazsınız...",
                                                    "Girdiğiniz şifre hatalı", "Sipariş Kilidi Açılmıştır.."}));
    // After unlocking, the lock column has no icon at all.
    EXPECT_FALSE(fx.grid().model()->index(fx.satirOf(no), fx.kolon(QStringLiteral("kilitli"))).data(Qt::DecorationRole).isValid());
    ekranGoruntusu(frm, QStringLiteral("9_destek_kuyruk_kilit_acik"));
    fx.odakla(no);
    fx.sayfa().btnSiparisAc->click();
    EXPECT_EQ(detay, 1);

    // The window's own detail: a line edited through the line edit dialog, the accounting
    // approval, then at the second opening the transfer.
    fx.sayfa().siparisDetay = pencereninDetayi;
    int acilis = 0;
    // Runs at each opening of the detail. The first opening edits the line quantity to 3 through
    // the line dialog. It checks that the database and the gross-price footer follow, then gives
    // the accounting approval. The second opening writes a reply and transfers: yes to the
    // transfer, no to the dispatch note. Either way the dialog must be closed at the end.
    frm.siparisDetayGoster = [&](TFrmSiparisDetay &d) {
        ++acilis;
        d.setWindowState(Qt::WindowNoState);
        d.resize(1700, 900);
        d.show();
        ASSERT_EQ(d.cxGrid1DBTableView1->model()->rowCount(), 1);
        EXPECT_FALSE(d.edtBorc->text().isEmpty());
        fx.messages.clear();
        if (acilis == 1) {
            const QString ayakOnce = d.cxGrid1DBTableView1->footer()->text(
                d.cxGrid1DBTableView1->gridModel()->gridLayout().indexOf(QStringLiteral("brutfiyat")));
            d.kalemDuzenleGoster = [&](TfrmSepetStokGuncel &g) {
                g.show();
                g.edtMiktar->setValue(3);
                ekranGoruntusu(g, QStringLiteral("11_siparis_guncelleme"));
                g.btnGuncelle->click();
            };
            d.cxGrid1DBTableView1->setCurrentIndex(d.cxGrid1DBTableView1->model()->index(0, 0));
            d.cxGrid1DBTableView1DblClick();
            EXPECT_EQ(fx.companyDb.db().scalar(QStringLiteral("select miktar from tb_siparisdetay where siparis_no=:n"),
                                               {{QStringLiteral("n"), no}}).toDouble(), 3);
            EXPECT_NE(d.cxGrid1DBTableView1->footer()->text(
                          d.cxGrid1DBTableView1->gridModel()->gridLayout().indexOf(QStringLiteral("brutfiyat"))),
                      ayakOnce);
            ekranGoruntusu(d, QStringLiteral("10_siparis_detay"));
            fx.messages.answers = {true};
            d.btnMuhasebeOnay->click();
        } else {
            d.edtCevap->setPlainText(QStringLiteral("Yarın sevk edilecek"));
            ekranGoruntusu(d, QStringLiteral("12_siparis_detay_onayli"));
            fx.messages.answers = {true, false}; // transfer yes, dispatch note not now
            d.btnNetsisAktarim->click();
        }
        EXPECT_FALSE(d.isVisible());
    };
    fx.odakla(no);
    fx.sayfa().btnSiparisAc->click();
    EXPECT_EQ(fx.gosterilenMesajlar(),
              QStringList{QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...")});
    fx.odakla(no);
    fx.sayfa().btnSiparisAc->click();
    ASSERT_EQ(acilis, 2);
    EXPECT_EQ(fx.gosterilenMesajlar(), (QStringList{QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"),
                                                    QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."),
                                                    QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")}));
    // After the transfer the order is no longer in the queue.
    EXPECT_LT(fx.satirOf(no), 0);
    ekranGoruntusu(frm, QStringLiteral("13_destek_kuyruk_aktarildi"));

    // The dealer finds it under "Onaylanmış Siparişler" with its ERP number; the ERP holds one
    // sales order with the edited line.
    const QString erpNo = fx.companyDb.db()
                              .scalar(QStringLiteral("select entegre_no from tb_siparis where siparis_no=:n"),
                                      {{QStringLiteral("n"), no}})
                              .toString();
    // The ERP number stored on the order is 15 characters long.
    ASSERT_EQ(erpNo.size(), 15);
    TSiparisTakipSayfasi onaylanmis(TSiparisTakipSayfasi::Tur::Onaylanmis, fx.companyDb.db(), bayi);
    onaylanmis.resize(1280, 700);
    onaylanmis.show();
    onaylanmis.Yukle();
    ASSERT_TRUE(onaylanmis.siparisSec(no));
    const GridView &siparisler = *onaylanmis.grdvSiparis;
    EXPECT_EQ(siparisler.model()
                  ->index(siparisler.currentIndex().row(), siparisler.gridModel()->gridLayout().indexOf(QStringLiteral("entegre_no")))
                  .data()
                  .toString(),
              erpNo);
    // Its line with the edited quantity and the amount that goes with it.
    const GridView &kalemler = *onaylanmis.grdvDetay;
    ASSERT_EQ(kalemler.model()->rowCount(), 1);
    const auto kalemHucresi = [&](const char *alan) {
        return kalemler.model()->index(0, kalemler.gridModel()->gridLayout().indexOf(QLatin1String(alan))).data().toString();
    };
    EXPECT_EQ(kalemHucresi("miktar"), QStringLiteral("3"));
    // In kuruş, and the order's "Ara Toplam" and "Genel Toplam" are the line's amounts.
    const db::ResultSet satir = fx.companyDb.db().query(
        QStringLiteral("select d.netfiyat, d.nettoplam, d.kdvli_toplam, o.aratoplam, o.genel_toplam"
                       " from tb_siparisdetay d join tb_siparis o on o.siparis_no = d.siparis_no where d.siparis_no=:n"),
        {{QStringLiteral("n"), no}});
    // Amounts are compared in whole kuruş to avoid float noise. With a net price of 10.50, for
    // example, 1050 kuruş goes back to 10.50 TL and times 3 gives 3150 kuruş.
    const auto kurus = [&](const char *alan) { return para::kurus(satir.toDouble(0, QLatin1String(alan))); };
    EXPECT_EQ(kurus("nettoplam"), para::kurus(para::tl(kurus("netfiyat")) * 3));
    EXPECT_EQ(kurus("aratoplam"), kurus("nettoplam"));
    EXPECT_EQ(kurus("genel_toplam"), kurus("kdvli_toplam"));
    ekranGoruntusu(onaylanmis, QStringLiteral("14_bayi_onaylanmis_siparisler"));
    // For sales-order headers of type "6" whose description is the order number, counts their
    // lines and sums their quantities.
    const db::ResultSet erp = fx.companyDb.db().query(
        QStringLiteral("SELECT m.FATIRS_NO, (SELECT COUNT(*) FROM TBLSIPATRA t WHERE t.FISNO = m.FATIRS_NO"
                       " AND t.STHAR_FTIRSIP = m.FTIRSIP) AS kalem,"
                       " (SELECT SUM(STHAR_GCMIK) FROM TBLSIPATRA t WHERE t.FISNO = m.FATIRS_NO AND t.STHAR_FTIRSIP = m.FTIRSIP) AS miktar"
                       " FROM TBLSIPAMAS m WHERE m.FTIRSIP = '6' AND m.ACIKLAMA = :A"),
        {{QStringLiteral("A"), QString::number(no)}});
    // Exactly one such header carries the ERP number, with one line of quantity 3.
    ASSERT_EQ(erp.rowCount(), 1);
    EXPECT_EQ(erp.str(0, "FATIRS_NO"), erpNo);
    EXPECT_EQ(erp.toInt(0, "kalem"), 1);
    EXPECT_EQ(erp.toDouble(0, "miktar"), 3);
}

} // namespace
