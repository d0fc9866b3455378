// The window's creation (FormCreate) and the regions that frame the work area: name bar, footer
// and status bar.
#include "frmListeMain.h"

#include "basket/SepetSayfasi.h"
#include "stock/StokBilgi.h"

#include "FareTekerlegi.h"
#include "Gorunum.h"
#include "Ikonlar.h"
#include "SayfaKontrol.h"
#include "core/ProgramDurumu.h"
#include "finance/PosBildirimi.h"
#include "finance/frmUser.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"
#include "login/FirmaAyarlari.h"
#include "login/MusteriYukle.h"
#include "login/Watchdog.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Status-bar panel 5 before the company's own information text arrives.
const char *const kDestekSatiri = "QIV Yazılım Teknik Destek";
}

TfrmListeMain::TfrmListeMain(const QString &programDir, QWidget *parent)
    : QMainWindow(parent), m_properties(std::make_unique<TProperties>(programDir)),
      m_firma(std::make_unique<FirmaAyarlari>())
{
    setObjectName(QStringLiteral("frmListeMain"));
    setWindowTitle(QStringLiteral("Lurda"));
    gorunum::Uygula(this, *m_properties);

    // pnlFooter, RzPanel1, pgcWorkArea, btnArama and tabArama are dereferenced below, so these
    // creation steps must run before the layout code; AltBolgeOlustur creates pnlFooter.
    UstBarOlustur();
    SayfalariOlustur();
    AltBolgeOlustur();
    DurumCubuguOlustur();
    EylemleriOlustur();
    ZamanlayicilariOlustur();
    GezintiyiBagla();
    VarsayilanDiyaloglar();
    VarsayilanKancalar();

    pnlMusteriAdi = new QLabel(this);
    pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
    pnlMusteriAdi->setTextFormat(Qt::PlainText); // a name from the database, never markup
    pnlMusteriAdi->setFixedHeight(30);
    pnlMusteriAdi->setVisible(false); // the company setting MUSTERIISIM shows it

    // The splitter under the top bar hides the buttons; the bar never shrinks below its 65 px.
    auto *govde = new QWidget(this);
    govde->setObjectName(QStringLiteral("pnlGovde"));
    auto *govdeLayout = new QVBoxLayout(govde);
    govdeLayout->setContentsMargins(0, 0, 0, 0);
    govdeLayout->setSpacing(0);
    govdeLayout->addWidget(pnlMusteriAdi);
    govdeLayout->addWidget(pgcWorkArea, 1);

    cxSplitter1 = new QSplitter(Qt::Vertical, this);
    cxSplitter1->setObjectName(QStringLiteral("cxSplitter1"));
    cxSplitter1->addWidget(RzPanel1);
    cxSplitter1->addWidget(govde);
    // Only the top bar may be collapsed; the body stays.
    cxSplitter1->setCollapsible(0, true);
    cxSplitter1->setCollapsible(1, false);
    // Extra height goes to the body, not the bar.
    cxSplitter1->setStretchFactor(1, 1);
    cxSplitter1->setHandleWidth(5);
    // Handle 1 is the one between the two widgets; a QSplitter never shows handle 0.
    cxSplitter1->handle(1)->setToolTip(QStringLiteral("Butonları Gizle"));
    // Caps the bar at its preferred height, so dragging the handle cannot make it taller.
    RzPanel1->setMaximumHeight(RzPanel1->sizeHint().height());

    auto *merkez = new QWidget(this);
    merkez->setObjectName(QStringLiteral("pnlMerkez"));
    auto *merkezLayout = new QVBoxLayout(merkez);
    merkezLayout->setContentsMargins(0, 0, 0, 0);
    merkezLayout->setSpacing(0);
    merkezLayout->addWidget(cxSplitter1, 1);
    merkezLayout->addWidget(pnlFooter);
    setCentralWidget(merkez);

    m_tekerlek = new FareTekerlegi(this);

    // Design client size 1540 x 845, kept within the screen; the entry shows the window maximised.
    QSize boyut(1540, 845);
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        boyut = boyut.boundedTo(ekran->availableGeometry().size());
    resize(boyut);

    btnArama->setChecked(true);
    pgcWorkArea->setCurrentWidget(tabArama);
}

TfrmListeMain::~TfrmListeMain()
{
    // ProgramClose runs here only when m_kapandi is still false.
    if (!m_kapandi)
        ProgramClose();
}

void TfrmListeMain::setDataModule(TDataListeModul *data)
{
    m_data = data;
    // Deleting a null pointer does nothing, so the first call is fine; each call replaces the
    // previous watcher.
    delete m_bekci;
    m_bekci = nullptr;
    // A null module leaves the window with no watcher and sets up no pages.
    if (!m_data)
        return;
    m_bekci = new TBaglantiBekcisi(*m_data, this);
    // A lost database closes the window; the logged-in flag is already cleared, so no question.
    connect(m_bekci, &TBaglantiBekcisi::anaPencereKapatilsin, this, [this] { close(); });
    connect(m_bekci, &TBaglantiBekcisi::programSonlandirilsin, this, [this] {
        // Here the flag is cleared in the handler itself, before closing.
        ProgramDurumu::GirisYapildi = false;
        close();
    });
    // The watcher is activated now only if the application is active at this moment.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        m_bekci->ActivePrg();
    // The page set-up steps run only once a module is present, each time one is set.
    AramaSayfasiniKur();
    SepetSayfasiniKur();
    SiparisSayfalariniKur();
    SatisDestekSayfalariniKur();
    BakiyeIslemSayfalariniKur();
    FinansSayfalariniKur();
    PosMakbuzSayfasiniKur();
    PlasiyerAnalizSayfalariniKur();
    PlasiyerSiparisAnalizSayfasiniKur();
    PlasiyerListeSayfalariniKur();
    PlasiyerIzlemeSayfalariniKur();
    PlasiyerBelgeSayfalariniKur();
    SiparisDiyaloglariniKur();
    IslemDugmeleriniKur();
    SanalPosSayfalariniKur();
}

void TfrmListeMain::AltBolgeOlustur()
{
    pnlFooter = new QFrame(this);
    pnlFooter->setObjectName(QStringLiteral("pnlFooter"));
    pnlFooter->setFixedHeight(54);
    auto *layout = new QHBoxLayout(pnlFooter);
    layout->setContentsMargins(0, 0, 0, 0);
    imgFooter = new QLabel(pnlFooter);
    imgFooter->setObjectName(QStringLiteral("imgFooter"));
    imgFooter->setScaledContents(true);
    imgFooter->setToolTip(QStringLiteral("Detaylar için çift tıklayınız.."));
    layout->addWidget(imgFooter);
    // The buttons are children of the picture, not of the layout, so they float over it; both are
    // moved to y 16, which centres 22 px buttons in the 54 px bar (16 + 22 + 16).
    btnFooterPrior = new QToolButton(imgFooter);
    btnFooterPrior->setObjectName(QStringLiteral("btnFooterPrior"));
    btnFooterPrior->setToolTip(QStringLiteral("Geri"));
    btnFooterPrior->setIcon(IkonCiz(Ikon::Geri, 16));
    btnFooterNext = new QToolButton(imgFooter);
    btnFooterNext->setObjectName(QStringLiteral("btnFooterNext"));
    btnFooterNext->setToolTip(QStringLiteral("İleri"));
    btnFooterNext->setIcon(IkonCiz(Ikon::Ileri, 16));
    for (QToolButton *ok : {btnFooterPrior, btnFooterNext}) {
        ok->setAutoRaise(true);
        ok->resize(22, 22);
        ok->move(0, 16);
    }
    // Events of the picture are passed to this window's eventFilter.
    imgFooter->installEventFilter(this);
    pnlFooter->setVisible(false); // the company setting ALTBANNER shows it
}

void TfrmListeMain::DurumCubuguOlustur()
{
    StBarMain = new QStatusBar(this);
    StBarMain->setObjectName(QStringLiteral("StBarMain"));
    StBarMain->setSizeGripEnabled(false);
    setStatusBar(StBarMain);
    // A width of 0 gives no fixed width and a stretch of 1, so the last panel takes the remaining
    // room.
    const int genislikler[] = {140, 380, 100, 80, 120, 0};
    for (int i = 0; i < 6; ++i) {
        auto *panel = new QLabel(StBarMain);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setTextFormat(Qt::PlainText); // customer data and PRG_BILGI, never markup
        if (genislikler[i] > 0)
            panel->setFixedWidth(genislikler[i]);
        StBarMain->addWidget(panel, genislikler[i] > 0 ? 0 : 1);
        StatusPanels.append(panel);
    }
    // Panel 5 is the stretching panel.
    StatusPanels[5]->setText(QString::fromUtf8(kDestekSatiri));

    tmrAktif = new QLabel(QStringLiteral("00:00:00"), StBarMain);
    tmrAktif->setObjectName(QStringLiteral("tmrAktif"));
    tmrAktif->setToolTip(QStringLiteral("Programın aktif kullanıldığı süre"));
    // A permanent widget sits at the right end, after the six panels.
    StBarMain->addPermanentWidget(tmrAktif);
}

void TfrmListeMain::MusteriBilgisiGoster()
{
    // Panel indices 0 to 4 follow the order in which DurumCubuguOlustur creates them.
    pnlMusteriAdi->setText(m_user.Cariisim);
    StatusPanels[0]->setText(QStringLiteral("Cari Kodu : ") + m_user.CariKodu);
    StatusPanels[1]->setText(QStringLiteral("Müşteri Ünvanı : ") + m_user.Cariisim);
    StatusPanels[2]->setText(QStringLiteral("Terminal No: ") + QString::number(m_user.TerninalNo));
    StatusPanels[3]->setText(QStringLiteral("K1 : ") + m_user.KosulKodu);
    StatusPanels[4]->setText(QStringLiteral("Tel: ") + m_user.CariTel);
    StatusPanels[1]->setToolTip(m_user.Cariisim);
}

bool TfrmListeMain::MusteriYukle(const QString &cariKodu)
{
    if (!m_data)
        return false;
    // The leading :: calls the free function, not this member of the same name.
    const bool bulundu = ::MusteriYukle(m_data->dbSirket, m_user, cariKodu);
    // The display and the refresh hook run whether or not the customer was found, showing whatever
    // m_user holds afterwards.
    MusteriBilgisiGoster();
    if (kancalar.calismaAlaniniYenile)
        kancalar.calismaAlaniniYenile();
    return bulundu;
}

void TfrmListeMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Runs once, on the first show, and only when ilkGosterimdeBaslat is set.
    if (!m_firstShow || !ilkGosterimdeBaslat)
        return;
    m_firstShow = false;
    // After the window has painted, so the login window opens over a drawn main window.
    QTimer::singleShot(0, this, [this] {
        // A failed start sequence clears the logged-in flag and closes the window.
        if (!BaslangicSirasi()) {
            ProgramDurumu::GirisYapildi = false;
            close();
        }
    });
}
