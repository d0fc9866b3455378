#pragma once

#include "AnaPencereKancalari.h"
#include "EkranAyarlari.h"
#include "common/HataYakalayici.h"
#include "core/ProgramUser.h"
#include "erp/ErpLink.h"

#include <QDate>
#include <QList>
#include <QMainWindow>
#include <exception>
#include <memory>

enum class Ikon;
class FareTekerlegi;
class ModalKarartma;
class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class TAramaSayfasi;
class TSepetSayfasi;
class TSiparisBakiyeSayfasi;
class TSiparisTakipSayfasi;
class TSiparisOnaySayfasi;
class TCariHareketSayfasi;
class TPosBildirimi;
class TPosMakbuzSayfasi;
class TfrmUser;
class TSanalPosIslemSayfasi;
class TSanalPos2Sayfasi;
class TIadeSayfasi;
class TFrmSiparisDetay;
class BildirimSesi;
class TStokBilgi;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolButton;
class SayfaKontrol;
class TBaglantiBekcisi;
class TCanliBaglanti;
class TTemsilciSohbetResmi;
class TDataListeModul;
class TfrmPreloader;
class TProperties;
struct CariYetkileri;
struct FirmaAyarlari;

// The one main window: a tool bar of navigation buttons on top, a page control of work areas
// whose tabs are hidden, a footer banner and a status bar. Its creation makes the program-wide
// settings object and user record and must not touch the database (the data module does not exist
// yet); its first showing runs the login and the start-up sequence. Widgets, actions and timers
// carry the design names as member names and object names.
class TfrmListeMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmListeMain(const QString &programDir, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    TProperties &properties() const { return *m_properties; }
    TProgramUser &user() { return m_user; }
    // The data module arrives right after the window (creation order); the watchdog and the
    // activity clock are built on it.
    void setDataModule(TDataListeModul *data);
    TDataListeModul *dataModule() const { return m_data; }
    TBaglantiBekcisi *baglantiBekcisi() const { return m_bekci; }
    TCanliBaglanti *canliBaglanti() const { return m_canli; }
    TAramaSayfasi *aramaSayfasi() const { return m_arama; }
    TSepetSayfasi *sepetSayfasi() const { return m_sepet; }
    TSiparisTakipSayfasi *onaylanmamisSiparisSayfasi() const { return m_onaylanmamis; }
    TSiparisTakipSayfasi *onaylanmisSiparisSayfasi() const { return m_onaylanmis; }
    TSiparisBakiyeSayfasi *siparisBakiyeSayfasi() const { return m_siparisBakiye; }
    TSiparisOnaySayfasi *siparisOnaySayfasi() const { return m_siparisOnay; }
    TCariHareketSayfasi *cariHareketSayfasi() const { return m_cariHareket; }
    TPosMakbuzSayfasi *posMakbuzSayfasi() const { return m_posMakbuz; }
    // The holder of the card-payment receipt.
    const TfrmUser *frmUser() const { return m_frmUser.get(); }
    // The card-payment notification of sales support (TimerPos), once the data module is set.
    void TimerPosTimer();
    TPosBildirimi *posBildirimi() const { return m_posBildirimi.get(); }
    TSanalPosIslemSayfasi *sanalPosSayfasi() const { return m_sanalPos; }
    TSanalPos2Sayfasi *sanalPos2Sayfasi() const { return m_sanalPos2; }
    TIadeSayfasi *iadeSayfasi() const { return m_iade; }
    // The card-payment page of an order: marks tabPos as opened for the order, shows it and opens
    // the address there (or in the desktop's browser).
    void SiparisOdemeSayfasiAc(const QString &adres);
    // The ERP kernel of the order transfer; empty: the embedded ERP over dbNetsis. Tests inject one.
    std::function<erp::KernelFactory()> erpCekirdegi;
    // Shows the order detail modally; replaced by tests that script it.
    std::function<void(TFrmSiparisDetay &dialog)> siparisDetayGoster;
    // The alert sound of sales support, loaded at start-up (kancalar.bildirimSesiYukle); tests put
    // a recording one in its place.
    std::shared_ptr<BildirimSesi> bildirimSesi;
    // A desktop alert whose click opens the approval queue.
    void PopupMessage(const QString &mesaj, const QString &adet);
    // The quantity dialog for one product; origin "liste" (search) or "sepet" (basket).
    bool MiktarDialogu(const QString &stokKodu, const QString &gonderimYeri);
    // Asks the account password (TfrmNetsisSifre); true only when the dialog closed with OK.
    bool IslemSorgu();
    // The equivalents order window (TfrmMuadilSiparis) for an equivalence group, with the product
    // grid's column choices; every list with a "Muadil" column opens it through here.
    void MuadilSiparisAc(const QString &muadilKod);
    // The visit and collection form (TfrmTahsilat) of a customer for a visit day, shown modally.
    void TahsilatFormuAc(const QString &cariKod, const QString &cariIsim, const QDate &gun);
    // The invoice detail (TFrmFaturaDetay) of an invoice or dispatch note of a customer and day,
    // shown with the customer's name, modally.
    void BelgeDetayiAc(const QString &belgeNo, const QString &cariKodu, const QDate &tarih, const QString &cariIsim);
    TfrmPreloader *frmPreloader = nullptr; // the wait overlay, created by the program entry

    // --- sales support: the buttons of "İşlemler", in the order they show -----------------------
    QPushButton *btnTamamlayici = nullptr, *btnMuadil = nullptr, *btnRobot = nullptr;
    QPushButton *btnSiparisKapatma = nullptr, *btnMarkaSiparisKapatma = nullptr;
    QPushButton *btnSiparisIrsaliyelestirme = nullptr;
    // The first three open their dialogs through kancalar; while a hook is empty its button is
    // disabled and says why in its tool tip.
    void btnTamamlayiciClick();
    void btnMuadilClick();
    void btnRobotClick();
    void btnSiparisKapatmaClick();
    void btnMarkaSiparisKapatmaClick();
    // The order closing for a customer's open cancellations of the balance operations, listed.
    void SiparisKapatmaAc(const QString &cariKodu);
    // The kernel of the ERP commands: erpCekirdegi when a test set one, else the embedded ERP.
    erp::KernelFactory ErpCekirdegi() const;

    // The first showing runs the start-up sequence; tests that only show the frame turn it off.
    bool ilkGosterimdeBaslat = true;

    AnaPencereDiyaloglari diyaloglar;
    CalismaAlaniKancalari kancalar;
    // What settings and permissions decided for widgets and grid columns of later work areas.
    const EkranAyarlari &ekranAyarlari() const { return m_ekran; }

    // --- start-up (first showing) -------------------------------------------------------------
    // The whole sequence; false when the program must end (the caller clears the logged-in flag
    // and closes the window).
    bool BaslangicSirasi();

    // --- customer, settings, permissions ----------------------------------------------------
    // Makes a customer current and refreshes the work area; every customer change goes here.
    bool MusteriYukle(const QString &cariKodu);
    // Shows the current customer in the name bar and the status bar.
    void MusteriBilgisiGoster();
    // Customer choice through the lookups (Ctrl+F1, Ctrl+M, Ctrl+B, Ctrl+N). A lookup closed
    // without a choice leaves the current customer as it is.
    void ackCariSecimExecute();
    void ackSepetSecimExecute();
    void ackMusteriSepetSecimExecute();
    void ackTumSepetSecimExecute();
    // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)" of the order-balance grid.
    void SepeteekleSipariptalKayddaoluturur1Click();
    // Applies every company setting that acts on the window, after they were loaded.
    void FirmaAyarlariUygula();
    // Applies a dealer's permissions to pages, buttons, menu items and grid columns.
    void YetkileriUygula(const CariYetkileri &yetki);
    // The sales rep's contact card on the right of the tool bar.
    void TemsilciKartiYukle();
    const FirmaAyarlari &firmaAyarlari() const { return *m_firma; }

    // --- window-wide behaviour -----------------------------------------------------------------
    // True when the error means the connection to the company database is gone.
    static bool HataKontrol(const std::exception &error);
    // Reports an error that a handler did not expect: a lost connection reconnects, anything else
    // goes to the error handler.
    void HataIsle(const std::exception &error);
    bool FormCloseQuery();
    void ProgramClose();
    void FormResize();
    // Fits the top bar into the window's width: the small buttons lose their captions (keeping
    // their hints) when the captions do not fit.
    void UstBariSigdir();
    // Dims the window while modal dialogs are open (when the company setting asks for it);
    // installed at the end of the start-up. ModalBegin/ModalEnd are its two handlers.
    void ModalKarartmaKur();
    void ModalBegin();
    void ModalEnd();
    ModalKarartma *modalKarartma() const { return m_karartma; }

    // Puts a work area's content into its page in place of the placeholder.
    void SayfaIcerigiYerlestir(QWidget *sayfa, QWidget *icerik);

    // --- navigation ------------------------------------------------------------------------------
    void btnAramaClick();
    void actSepetExecute();
    void ackSepetExecute();
    void ackHizliAramaExecute();
    void btnSiparisClick();
    void btnStokClick();
    void btnKampanyaClick();
    void btnFinansClick();
    void btnTaccatClick();
    void btnKatalogClick();
    void btnPlasiyerClick();
    void btnSatisDestekClick();
    void btnOemFiyatlarClick();
    void btnSanalPosClick();
    void btnIadeClick();
    void btnHelpClick();
    void btnPasswordChangeClick();
    void ackIskontoExecute();
    void actFooterExecute();
    // "Müşteri Bilgileri": the current customer's name, address, city and telephone.
    void actMusteriBilgileriExecute();
    // "Kargom Nerede" of the invoice detail: the carrier's tracking page of a shipment.
    void KargomNerede(const QString &kargoNo, QWidget *ebeveyn = nullptr);
    void tabAramaShow();
    void tabSepetShow();
    void tabSepetHide();
    // The account password gate of the work area "Finans" (tabCariHareketShow): a dealer gives the
    // password once per entry into the area when the company asks for it; false when he did not
    // and the window went back to the product search.
    bool tabCariHareketShow();
    void tabFinansHide();
    // The page that the work area shows, and the tool button shown pressed.
    QWidget *aktifSayfa() const;
    QToolButton *basiliDugme() const;

    // --- regions -------------------------------------------------------------------------------
    QFrame *RzPanel1 = nullptr;
    QFrame *tbrMain = nullptr;
    QFrame *RzToolbar1 = nullptr, *RzToolbar2 = nullptr, *RzToolbar3 = nullptr, *RzToolbar4 = nullptr;
    QFrame *RzToolbar8 = nullptr;
    QGroupBox *grpTemsilci = nullptr;
    QLabel *lblTemsilciAdi = nullptr, *lblTemsilciCep = nullptr, *lblTemsilciMail = nullptr;
    TTemsilciSohbetResmi *cxImage2 = nullptr;
    QSplitter *cxSplitter1 = nullptr;
    QLabel *pnlMusteriAdi = nullptr;
    SayfaKontrol *pgcWorkArea = nullptr;
    QFrame *pnlFooter = nullptr;
    QLabel *imgFooter = nullptr;
    QToolButton *btnFooterPrior = nullptr, *btnFooterNext = nullptr;
    QStatusBar *StBarMain = nullptr;
    QList<QLabel *> StatusPanels;  // the six panels, left to right
    QLabel *tmrAktif = nullptr;    // active-time display

    // Banner strip and news line over the product search.
    QFrame *pnlBanner = nullptr;
    QLabel *imgLeftBanner = nullptr, *imgRightBanner = nullptr;
    QToolButton *btnPrior = nullptr, *btnNext = nullptr;
    QLabel *ledHaber = nullptr;
    // The quick-search box, set by the product search when it puts its content in.
    QLineEdit *edtHizliArama = nullptr;

    // --- tool buttons ----------------------------------------------------------------------------
    QButtonGroup *grpAnaDugmeler = nullptr; // the exclusive group of the main tool bar
    QToolButton *btnArama = nullptr, *btnSepet = nullptr, *btnSiparis = nullptr, *btnStok = nullptr;
    QToolButton *btnKampanya = nullptr, *btnFinans = nullptr, *btnTaccat = nullptr, *btnKatalog = nullptr;
    QToolButton *btnPlasiyer = nullptr, *btnSatisDestek = nullptr, *btnOemFiyatlar = nullptr;
    QToolButton *btnSanalPos = nullptr, *btnIade = nullptr, *btnIstekSikayet = nullptr;
    QToolButton *btnHelp = nullptr, *btnRemoteDesktop = nullptr;
    QToolButton *btnPasswordChange = nullptr, *btnTakipDenetle = nullptr;
    QToolButton *RzToolButton1 = nullptr, *btnCariRehber = nullptr;
    QToolButton *btnVade = nullptr, *btnMusteriBilgi = nullptr;

    // --- pages -----------------------------------------------------------------------------------
    QWidget *tabArama = nullptr, *tabSepet = nullptr, *tabSiparis = nullptr, *tabStok = nullptr;
    QWidget *tabKampanya = nullptr, *tabFinans = nullptr, *tabTeccat = nullptr, *tabKatalog = nullptr;
    QWidget *tabPlasiyer = nullptr, *tabSatisDestek = nullptr, *tabOemFiyat = nullptr, *tabOemWeb = nullptr;
    QWidget *tabSanalPOS = nullptr, *TabIade = nullptr;

    SayfaKontrol *pgcArama = nullptr;
    QWidget *tabStokListesi = nullptr, *tabOemNumaralari = nullptr;
    SayfaKontrol *pgcSiparis = nullptr;
    QWidget *tab_bekleyensiparistakibi = nullptr, *tab_onaylanmissiparistakibi = nullptr;
    QWidget *tab_stoktakibi = nullptr, *tab_SiparisBakiye = nullptr;
    SayfaKontrol *pgcStok = nullptr;
    QWidget *tabBugunGirenler = nullptr, *tabEnCokSatan = nullptr, *tabMarkaSatis = nullptr;
    SayfaKontrol *pgcKampanya = nullptr;
    QWidget *tabFiles = nullptr;
    SayfaKontrol *pgcFinans = nullptr;
    QWidget *tabCariHareket = nullptr, *tabYaslandirma = nullptr, *tabEvrakListesi = nullptr;
    QWidget *tabBABS = nullptr, *tabBankaHesaplari = nullptr, *tabPuan = nullptr;
    SayfaKontrol *pgcPlasiyer = nullptr;
    QWidget *tabBugunSiparis = nullptr, *tabPlasiyerBildirim = nullptr, *tabTahsil = nullptr;
    QWidget *tabHareketsizStok = nullptr, *tabFiyatDegisenler = nullptr, *tabMusteriSiparisBakiye = nullptr;
    QWidget *tabTakipKontrol = nullptr, *tabPlsSanalPOS = nullptr, *tabPlasiyerPrim = nullptr;
    QWidget *tabBolgeYaslandirma = nullptr, *tabMarkaPlasiyerAnaliz = nullptr;
    QWidget *tabTahsilatIadeAnaliz = nullptr, *tabAramaSorgulama = nullptr, *tabOnline = nullptr;
    QWidget *tabBekleyenIrsaliyeler = nullptr;
    SayfaKontrol *pgcSatisDestek = nullptr;
    QWidget *tabSiparisOnay = nullptr, *tabSiparisBakiyeIslem = nullptr, *tabSevkHazir = nullptr;
    QWidget *tabSevkEdilemeyen = nullptr, *tabPrim = nullptr, *tabKritikStok = nullptr;
    QWidget *tabMarkaSatisAnaliz = nullptr, *tabBABSFull = nullptr, *tabIslemler = nullptr;
    SayfaKontrol *pgcOemFiyat = nullptr;
    SayfaKontrol *pgcSanalPos = nullptr;
    QWidget *tabPosDuyuru = nullptr, *tabPos = nullptr, *tabPos2 = nullptr, *tabPosMakbuz = nullptr;
    QLabel *imgPOS = nullptr;

    // --- actions and menu items ---------------------------------------------------------------------
    QAction *ackCariSecim = nullptr, *actTemizle = nullptr, *actSepet = nullptr, *ackSepet = nullptr;
    QAction *ackHizliArama = nullptr, *ackResim = nullptr, *ackIskonto = nullptr, *ackSepetSecim = nullptr;
    QAction *ackCalculator = nullptr, *ackTumSepetSecim = nullptr, *ackMusteriSepetSecim = nullptr;
    QAction *actFooter = nullptr, *actMusteriBilgileri = nullptr;
    QMenu *pmArama = nullptr; // pop-up menu of the product grid
    QAction *mmTakipListesineEkle = nullptr, *mmAlanAyarlari = nullptr, *mmMuadilleriniGoster = nullptr;
    QAction *mmTamamlayiciGoster = nullptr, *mnItemArama_Excel = nullptr, *mnItemArama_StokHareket = nullptr;
    QAction *mmStokHareket = nullptr, *mmStokKoduKopyala = nullptr;
    QAction *mmSiparisBakiye = nullptr, *mmSiparisBakiyeCari = nullptr;
    QMenu *ppSepet = nullptr; // pop-up menu of the basket grid
    QAction *SattrSil1 = nullptr, *MiktarDeitir1 = nullptr, *mnItemSepet_Excel = nullptr;
    QAction *mmStokKoduKopyalaSpt = nullptr, *mmSeciliurunleriFarkliCariyeaktar = nullptr;
    QAction *mmBugungiren = nullptr, *mmEnCokSatan = nullptr, *mmMarkaSatis = nullptr;

    // --- timers ------------------------------------------------------------------------------------
    QTimer *tmrTakipListesi = nullptr, *tmrReklam = nullptr, *tmrReklam2 = nullptr;
    QTimer *TimerVersiyonKontrol = nullptr, *tmrSiparisOnay = nullptr, *TimerPos = nullptr;
    QTimer *tmrYuruyenYazi = nullptr, *tmrBannerLeft = nullptr, *tmrBannerRight = nullptr, *tmrFooter = nullptr;
    // Every timer of the window, in the order ProgramClose stops them.
    QList<QTimer *> zamanlayicilar() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building the frame (one file each).
    void UstBarOlustur();
    QToolButton *anaDugme(const QString &ad, const QString &baslik, Ikon ikon, bool gorunur = true);
    QToolButton *kucukDugme(QFrame *bar, const QString &ad, const QString &baslik, Ikon ikon);
    void SayfalariOlustur();
    void AramaSayfasiOlustur();
    void AltBolgeOlustur();
    void DurumCubuguOlustur();
    void EylemleriOlustur();
    QAction *eylem(const QString &ad, const QString &baslik, const QKeySequence &kisayol);
    void ZamanlayicilariOlustur();
    QTimer *zamanlayici(const QString &ad, int aralik);
    void GezintiyiBagla();
    void sayfaAc(QWidget *sayfa, QToolButton *dugme);
    void VarsayilanDiyaloglar();
    void VarsayilanKancalar();
    void AramaSayfasiniKur();
    void SepetSayfasiniKur();
    void SiparisSayfalariniKur();
    // The show event of a page of the work area "Sipariş".
    void siparisSayfasiGosterildi(QWidget *sayfa);
    void SatisDestekSayfalariniKur();
    // The balance operations and the two shipment lists of "Satış Destek".
    void BakiyeIslemSayfalariniKur();
    // The statement page of "Finans" and the password gate of the area.
    void FinansSayfalariniKur();
    // The other finance pages, the support BA/BS page and the due-date warnings.
    void EvrakSayfalariniKur();
    // "Pos Makbuzları" of "Sanal Pos", the receipt holder and the card-payment notification.
    void PosMakbuzSayfasiniKur();
    // The premium and analysis pages of the sales rep and sales support panels.
    void PlasiyerAnalizSayfalariniKur();
    void PlasiyerSiparisAnalizSayfasiniKur();
    void PlasiyerListeSayfalariniKur();
    void PlasiyerIzlemeSayfalariniKur();
    // The rep's card payments and waiting dispatch notes.
    void PlasiyerBelgeSayfalariniKur();
    // Connects the search page and the basket to the order dialogs they open.
    void SiparisDiyaloglariniKur();
    // The six buttons of "İşlemler"; IslemDugmeleriniGuncelle enables those whose hook is filled.
    void IslemDugmeleriniKur();
    void IslemDugmeleriniGuncelle();
    // The card-payment pages of "Sanal Pos", the second payment system and the returns page.
    void SanalPosSayfalariniKur();
    // The frame's action of a design name gives way to the work area's own, which takes over its
    // window-level shortcut and enabled state.
    void eylemiDevral(QAction *&uye, QAction *sayfaEylemi);
    // Captions, row colours and the equivalents picture of the company settings, on the grid.
    void AyarlariAramaSayfasinaVer();

    // Start-up steps, in order.
    bool GirisEkraniAdimi();
    void ZorunluSifreAdimi();
    bool FirmaAyarlariAdimi();
    bool CariSecimAdimi();
    void AyarlariUygulamaAdimi();
    void KullaniciUyarilariAdimi();
    void BaglantiBekcisiAdimi();
    bool VersiyonAdimi();
    void SiparisBakiyesiAdimi();
    void MesajZamanlayicilariAdimi();
    // With the on-screen ageing: shows its page and opens it when the current customer has
    // overdue invoices (after login and after a sales rep's customer choice).
    void OzelYaslandirmaAc();
    // After a customer was chosen from a lookup: load it, empty the statement; false when the
    // lookup was closed without a choice.
    bool SecilenCariyiYukle(const QString &secilen);
    QString rehberAc(TRehberListType tur, const QStringList &kisit);

    // Settings helpers: record a decision for a later work area and apply it to a widget of
    // that name if it already exists.
    void gorunurYap(const QString &ad, bool gorunur);
    void baslikVer(const QString &ad, const QString &baslik);
    void bannerZamanlayiciBaslat(QTimer *timer);
    int sepetSatirSayisiVarsayilan() const;

    std::unique_ptr<TProperties> m_properties;
    TProgramUser m_user;
    TDataListeModul *m_data = nullptr;
    TBaglantiBekcisi *m_bekci = nullptr;
    TCanliBaglanti *m_canli = nullptr; // this client's row among the live connections
    TAramaSayfasi *m_arama = nullptr;
    TSepetSayfasi *m_sepet = nullptr;
    TSiparisTakipSayfasi *m_onaylanmamis = nullptr, *m_onaylanmis = nullptr;
    TSiparisBakiyeSayfasi *m_siparisBakiye = nullptr;
    TSiparisOnaySayfasi *m_siparisOnay = nullptr;
    TCariHareketSayfasi *m_cariHareket = nullptr;
    TPosMakbuzSayfasi *m_posMakbuz = nullptr;
    std::unique_ptr<TfrmUser> m_frmUser;
    std::unique_ptr<TPosBildirimi> m_posBildirimi;
    TSanalPosIslemSayfasi *m_sanalPos = nullptr;
    TSanalPos2Sayfasi *m_sanalPos2 = nullptr;
    TIadeSayfasi *m_iade = nullptr;
    std::unique_ptr<TStokBilgi> m_stokBilgi;
    bool m_sevkiyatYerleriGosterildi = false;
    std::unique_ptr<FirmaAyarlari> m_firma;
    EkranAyarlari m_ekran;
    ModalKarartma *m_karartma = nullptr;
    FareTekerlegi *m_tekerlek = nullptr;
    bool m_firstShow = true;
    bool m_kapandi = false;
    // While the window exists every unexpected error of the program goes to HataIsle; declared
    // last so that it is installed when everything else exists and removed first.
    hata::IsleyiciKapsami m_hataKapsami{[this](const std::exception &e) { HataIsle(e); }};
};
