// The window-level actions with their shortcuts, and the pop-up menus of the product grid and the
// basket whose items the start-up shows, hides and enables.
#include "frmListeMain.h"

#include <QAction>
#include "SayfaKontrol.h"
#include <QMenu>
#include <QToolButton>

// The action is parented to the window, so it is deleted with it. addAction puts it on the window,
// which is what lets its shortcut fire at all. The object name equals the member's name, so a
// lookup of children by name finds it. An empty key sequence gives an action with no shortcut.
QAction *TfrmListeMain::eylem(const QString &ad, const QString &baslik, const QKeySequence &kisayol)
{
    // Window level, as with key preview: the action is reached whatever control has focus.
    auto *action = new QAction(baslik, this);
    action->setObjectName(ad);
    action->setShortcut(kisayol);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    return action;
}

// Builds every window action and the two pop-up menus. GezintiyiBagla connects actSepet, ackSepet,
// ackCalculator and other actions made here, so this must run before it, or those connections
// would start from null pointers.
void TfrmListeMain::EylemleriOlustur()
{
    // Passed to items reached only by menu or button; an empty sequence binds no key.
    const QKeySequence yok;
    ackCariSecim = eylem(QStringLiteral("ackCariSecim"), QStringLiteral("Cari Rehber"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    actTemizle = eylem(QStringLiteral("actTemizle"), QStringLiteral("Temizle"), QKeySequence(Qt::Key_F3));
    actSepet = eylem(QStringLiteral("actSepet"), QStringLiteral("Sepet"), yok);
    // Actions with an empty caption appear in no menu here, so they are reached through their key
    // alone.
    ackSepet = eylem(QStringLiteral("ackSepet"), QString(), QKeySequence(Qt::CTRL | Qt::Key_S));
    ackHizliArama = eylem(QStringLiteral("ackHizliArama"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
    ackResim = eylem(QStringLiteral("ackResim"), QStringLiteral("Resim Göster"), QKeySequence(Qt::CTRL | Qt::Key_R));
    ackIskonto = eylem(QStringLiteral("ackIskonto"), QString(), QKeySequence(Qt::Key_F12));
    ackSepetSecim = eylem(QStringLiteral("ackSepetSecim"), QString(), QKeySequence(Qt::CTRL | Qt::Key_M));
    ackCalculator = eylem(QStringLiteral("ackCalculator"), QString(), QKeySequence(Qt::CTRL | Qt::Key_H));
    ackTumSepetSecim = eylem(QStringLiteral("ackTumSepetSecim"), QString(), QKeySequence(Qt::CTRL | Qt::Key_N));
    ackMusteriSepetSecim = eylem(QStringLiteral("ackMusteriSepetSecim"), QString(), QKeySequence(Qt::CTRL | Qt::Key_B));
    actFooter = eylem(QStringLiteral("actFooter"), QStringLiteral("Footer Aç"), QKeySequence(Qt::Key_F11));
    actMusteriBilgileri = eylem(QStringLiteral("actMusteriBilgileri"), QStringLiteral("Müşteri Bilgileri"),
                                QKeySequence(Qt::CTRL | Qt::Key_X));

    // Customer choice: sales reps and dealers of a multi-account firm only (start-up enables it).
    ackCariSecim->setEnabled(false);
    // Hidden and disabled, neither Ctrl+F1 nor the tool button can open the customer lookup before
    // start-up decides the user may.
    ackCariSecim->setVisible(false);
    // Copied before setDefaultAction, which makes the button show the action's icon; without the
    // copy the button would lose its icon.
    ackCariSecim->setIcon(btnCariRehber->icon());
    ackCariSecim->setToolTip(QStringLiteral("Cari Rehber (Ctrl+F1)"));
    // From here on a click on the button triggers the action, so the button and Ctrl+F1 run the
    // same handler.
    btnCariRehber->setDefaultAction(ackCariSecim);
    btnCariRehber->setVisible(false);
    // Mirrors every later show or hide of the action onto the button, so start-up only has to
    // change the action.
    connect(ackCariSecim, &QAction::visibleChanged, this, [this] { btnCariRehber->setVisible(ackCariSecim->isVisible()); });
    connect(ackCariSecim, &QAction::triggered, this, &TfrmListeMain::ackCariSecimExecute);
    connect(ackSepetSecim, &QAction::triggered, this, &TfrmListeMain::ackSepetSecimExecute);
    connect(ackMusteriSepetSecim, &QAction::triggered, this, &TfrmListeMain::ackMusteriSepetSecimExecute);
    connect(ackTumSepetSecim, &QAction::triggered, this, &TfrmListeMain::ackTumSepetSecimExecute);
    // Customer information: enabled for sales reps.
    actMusteriBilgileri->setEnabled(false);
    // The button goes through the action, so the button and Ctrl+X share one handler.
    connect(btnMusteriBilgi, &QToolButton::clicked, actMusteriBilgileri, &QAction::trigger);
    connect(actMusteriBilgileri, &QAction::triggered, this, &TfrmListeMain::actMusteriBilgileriExecute);

    // Pop-up menu of the product grid, in its design order.
    pmArama = new QMenu(this);
    pmArama->setObjectName(QStringLiteral("pmArama"));
    // Menu items are made with eylem too, so their shortcuts (Ctrl+D, Ctrl+W, Ctrl+Q) work on the
    // window without opening the menu.
    mmTakipListesineEkle = eylem(QStringLiteral("mmTakipListesineEkle"), QStringLiteral("Takip Listesine Ekle"), yok);
    mmAlanAyarlari = eylem(QStringLiteral("mmAlanAyarlari"), QStringLiteral("Alan Ayarları"), yok);
    mmMuadilleriniGoster = eylem(QStringLiteral("mmMuadilleriniGoster"), QStringLiteral("Muadillerini Göster"),
                                 QKeySequence(Qt::CTRL | Qt::Key_D));
    mmTamamlayiciGoster = eylem(QStringLiteral("mmTamamlayiciGoster"), QStringLiteral("Tamamlayıcı Ürünleri Göster"), yok);
    mnItemArama_Excel = eylem(QStringLiteral("mnItemArama_Excel"), QStringLiteral("Excel'e Aktar"), yok);
    mnItemArama_StokHareket = eylem(QStringLiteral("mnItemArama_StokHareket"), QStringLiteral("Cari Bazda Stok Hareket"),
                                    QKeySequence(Qt::CTRL | Qt::Key_W));
    mmStokHareket = eylem(QStringLiteral("mmStokHareket"), QStringLiteral("Stok Hareket"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    mmStokKoduKopyala = eylem(QStringLiteral("mmStokKoduKopyala"), QStringLiteral("Stok Kodu Kopyala"),
                              QKeySequence(Qt::CTRL | Qt::Key_C));
    mmSiparisBakiye = eylem(QStringLiteral("mmSiparisBakiye"), QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"), yok);
    mmSiparisBakiyeCari = eylem(QStringLiteral("mmSiparisBakiyeCari"), QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster"), yok);
    // The menu order is the order of this list. ackResim is the same object as the window action,
    // so the menu item and Ctrl+R stay one action.
    pmArama->addActions({mmTakipListesineEkle, mmAlanAyarlari, ackResim, mmMuadilleriniGoster, mmTamamlayiciGoster,
                         mnItemArama_Excel, mnItemArama_StokHareket, mmStokHareket, mmStokKoduKopyala, mmSiparisBakiye,
                         mmSiparisBakiyeCari});
    // These items stay in the menu, only hidden, so start-up can show them without rebuilding it.
    for (QAction *gizli : {mmTamamlayiciGoster, mnItemArama_Excel, mmStokHareket, mmSiparisBakiye, mmSiparisBakiyeCari})
        gizli->setVisible(false);

    // Pop-up menu of the basket grid.
    ppSepet = new QMenu(this);
    ppSepet->setObjectName(QStringLiteral("ppSepet"));
    SattrSil1 = eylem(QStringLiteral("SattrSil1"), QStringLiteral("Satır Sil"), yok);
    MiktarDeitir1 = eylem(QStringLiteral("MiktarDeitir1"), QStringLiteral("Miktar Değiştir"), yok);
    mnItemSepet_Excel = eylem(QStringLiteral("mnItemSepet_Excel"), QStringLiteral("Excel'e Aktar"), yok);
    mmStokKoduKopyalaSpt = eylem(QStringLiteral("mmStokKoduKopyalaSpt"), QStringLiteral("Stok Kodu Kopyala"),
                                 QKeySequence(Qt::CTRL | Qt::Key_C));
    mmSeciliurunleriFarkliCariyeaktar = eylem(QStringLiteral("mmSeciliurunleriFarkliCariyeaktar"),
                                              QStringLiteral("Seçili Ürünleri Farklı Cariye aktar"), yok);
    // The basket menu holds its own Ctrl+C item, mmStokKoduKopyalaSpt, instead of reusing the
    // product grid's item.
    ppSepet->addActions({SattrSil1, MiktarDeitir1, mnItemSepet_Excel, mmStokKoduKopyalaSpt, mmSeciliurunleriFarkliCariyeaktar});
    mnItemSepet_Excel->setVisible(false);
    mmSeciliurunleriFarkliCariyeaktar->setVisible(false);

    // Report items of the stock pages that only sales reps see.
    mmBugungiren = eylem(QStringLiteral("mmBugungiren"), QStringLiteral("Bugün Giren Ürünler"), yok);
    mmEnCokSatan = eylem(QStringLiteral("mmEnCokSatan"), QStringLiteral("En Çok Satan Ürünler"), yok);
    mmMarkaSatis = eylem(QStringLiteral("mmMarkaSatis"), QStringLiteral("Marka Satış Analizi"), yok);
    // Hidden until start-up shows them for sales reps.
    for (QAction *gizli : {mmBugungiren, mmEnCokSatan, mmMarkaSatis})
        gizli->setVisible(false);

    // Two items share Ctrl+C, one of the product grid and one of the basket: only the item of the
    // page on show is live, so the shortcut is never ambiguous.
    auto kopyalamaSayfasi = [this](int) {
        // Only one of the two can be enabled, because the work area has a single current page. On
        // any third page both are off, and Ctrl+C goes to the focused control as usual.
        mmStokKoduKopyala->setEnabled(pgcWorkArea->currentWidget() == tabArama);
        mmStokKoduKopyalaSpt->setEnabled(pgcWorkArea->currentWidget() == tabSepet);
    };
    connect(pgcWorkArea, &QTabWidget::currentChanged, this, kopyalamaSayfasi);
    // Runs once by hand so the state is right before the first page change; the index is ignored.
    // For example, if tabSepet is current at start, only mmStokKoduKopyalaSpt starts enabled.
    kopyalamaSayfasi(0);
}
