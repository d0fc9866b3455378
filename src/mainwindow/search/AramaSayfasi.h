#pragma once

#include "AramaGecmisi.h"
#include "AramaKolonlari.h"
#include "AramaKriterleri.h"
#include "FirmaGorunum.h"
#include "common/grid/UrunSatirStili.h"
#include "db/ResultSet.h"
#include "login/YetkiYukle.h"

#include <QColor>
#include <QHash>
#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class ResimHucresi;
class TBilgiMemo;
class TDataListeModul;
class TfrmPreloader;
class TProperties;
struct TProgramUser;

// The product search page (the content of tabArama): the filter strip pnlSearchNew, the icon
// legend, the product grid grdArama with its context menu, and the price panel pnlIskonto with
// the product information memo. The page sends the filter values to the search procedure as
// parameters, shows the answer, logs every search and keeps the last 21 searches.
//
// It needs no main window: what belongs to the frame (opening the page, the quantity dialog and
// the other dialogs of later work areas) is asked for through the signals below, and what must be
// replaceable in tests (running the statement, modal windows, the activity clock) through the
// hooks.
class TAramaSayfasi : public QWidget {
    Q_OBJECT
public:
    TAramaSayfasi(TDataListeModul &data, TProperties &properties, TProgramUser &user, QWidget *parent = nullptr);
    ~TAramaSayfasi() override;

    // --- hooks ---------------------------------------------------------------------------------
    struct Kancalar {
        // Runs the search statement; by default on the company connection.
        std::function<db::ResultSet(const QString &sql, const db::Params &params)> sorgu;
        // Whether the work area shows the search page; by default it does.
        std::function<bool()> sayfaAktifMi;
        // Minutes the program has been active (AKTIFSURE of the search log); by default the
        // watchdog's activity clock.
        std::function<int()> aktifSure;
        // Errors the page does not expect; by default "Hata : <text>".
        std::function<void(const std::exception &)> hataRaporla;
        // The picture window "Stok Resim" for the current row; by default TfrmResim.
        std::function<void(const QString &stokKodu, const QString &stokAdi)> resimGoster;
        // The column settings dialog; by default TfrmKolonAyar, which calls GetGridValues after
        // saving.
        std::function<void()> alanAyarlari;
        // The supplier list "Tedarikçi Listesi": returns the chosen supplier, empty for none.
        std::function<QString()> tedarikciSec;
        // The product information memo's lookup for a product; by default mmBilgi's own.
        std::function<void(const QString &stokKodu)> bilgiYukle;
        // The profile's decisions for columns of other grids (the basket), by design name; by
        // default dropped.
        std::function<void(const QString &kolon, bool gorunur)> disKolonGorunurlugu;
    } kancalar;

    TfrmPreloader *frmPreloader = nullptr; // the wait overlay shown while a search runs; optional

    // --- filter strip ----------------------------------------------------------------------------
    QFrame *pnlSearchNew = nullptr;
    QGridLayout *filtreDuzeni = nullptr;
    QLabel *lblAracMarka = nullptr, *lblAracModel = nullptr, *lblStokDurumu = nullptr, *lblHizliArama = nullptr;
    QLabel *lblTedarikci = nullptr, *lblAnaUrun = nullptr, *lblAltUrun1 = nullptr, *lblAltUrun2 = nullptr;
    QComboBox *cmbAracMarka = nullptr, *cmbModel = nullptr, *cmbDurum = nullptr, *cmbMarka = nullptr;
    QComboBox *cmbAna = nullptr, *cmbAlt1 = nullptr, *cmbAlt2 = nullptr;
    QLineEdit *edtHizliArama = nullptr;
    QLineEdit *edtMuadil = nullptr, *edtTamamlayici = nullptr, *edtOrjinalKodu = nullptr, *edtGrupKodu = nullptr;
    QCheckBox *chkKmp = nullptr, *chkYeni = nullptr, *chkLDYedek = nullptr;
    QPushButton *btnOnceki = nullptr, *btnBul = nullptr, *btnTemizle = nullptr, *btnGorunum = nullptr;
    QAction *actBul = nullptr, *actTemizle = nullptr;

    // --- legend ------------------------------------------------------------------------------------
    QFrame *pnlLejant = nullptr;
    QFrame *pnlDoviz = nullptr;
    QLabel *pnlDolar = nullptr, *pnlEuro = nullptr;
    QLabel *lblStokDurumInfoArayiniz = nullptr;
    QWidget *pnlMuadilT = nullptr, *pnlMuadilK = nullptr, *pnlMuadilY = nullptr;
    QLabel *pnlKampanya = nullptr;

    // --- grid and its menu ---------------------------------------------------------------------
    GridView *grdArama = nullptr;
    QMenu *pmArama = nullptr;
    QAction *mmTakipListesineEkle = nullptr, *mmAlanAyarlari = nullptr, *ackResim = nullptr;
    QAction *mmMuadilleriniGoster = nullptr, *mmTamamlayiciGoster = nullptr, *mnItemArama_Excel = nullptr;
    QAction *mnItemArama_StokHareket = nullptr, *mmStokHareket = nullptr, *mmStokKoduKopyala = nullptr;
    QAction *mmSiparisBakiye = nullptr, *mmSiparisBakiyeCari = nullptr;

    // --- price panel ---------------------------------------------------------------------------
    QGroupBox *pnlIskonto = nullptr;
    QLineEdit *edtListeFiat = nullptr, *edtNetMaliyet = nullptr, *edtKdvNetMaliyet = nullptr;
    QLineEdit *edtOran[7] = {};
    QLabel *lblIskKolon[7] = {};
    TBilgiMemo *mmBilgi = nullptr;

    // --- filter lists --------------------------------------------------------------------------
    // The start-up lists in their order: suppliers, vehicle brands, main categories.
    void FiltreleriYukle();
    void actTedarikciLoadExecute();
    void actMarkaLoadExecute();
    void actModelLoadExecute();
    void actAnaKategoriLoadExecute();
    void actAltKategoriLoadExecute();
    void actAltKategori2LoadExecute();
    void cmbAnaPropertiesChange();
    void cmbAracMarkaPropertiesChange();
    static void FillCombo(QComboBox *combo, const QStringList &items);
    // One item per row: the first column as the value (item data), the second as the text.
    static void FillImageCombo(QComboBox *combo, const db::ResultSet &rs);

    // --- search ------------------------------------------------------------------------------------
    void actBulExecute();
    void actTemizleExecute();
    void btnOncekiClick();
    void ackHizliAramaExecute();
    // The criteria as the controls hold them now.
    AramaKriterleri kriterler() const;
    // The message with which a search on these criteria is refused (no permission, no criterion
    // that narrows the list); empty when it may run.
    QString aramaReddi(const AramaKriterleri &k) const;
    // A customer change: the search runs again for the new customer when a criterion is set,
    // otherwise the page is cleared.
    void MusteriDegisti();

    QString aramaProseduru() const { return m_aramaProseduru; }
    void setAramaProseduru(const QString &prosedur);
    const AramaGecmisi &gecmis() const { return m_gecmis; }
    bool qryListeAcik() const { return m_qryListeAcik; }
    const db::ResultSet &qryListe() const;

    // --- grid ----------------------------------------------------------------------------------
    void grdAramaViewCellDblClick(const QModelIndex &index);
    // Enter with rows: the quantity dialog for the current row; true when the key was used.
    bool grdAramaViewKeyDown(int key);
    void grdAramaEnter();
    void grdAramaExit();
    void ackResimExecute();
    void btnGorunumClick();
    void ackIskontoExecute();
    void lblTedarikciClick();
    void mmStokKoduKopyalaClick();
    void mnItemArama_ExcelClick();
    // The current row's product code, empty without rows.
    QString gecerliStokKodu() const;
    // The model row of the current row, -1 without rows.
    int gecerliSatir() const;

    // --- grid look -----------------------------------------------------------------------------
    // The visibility profile of the logged-in user, followed by the permissions.
    void GetGridValues();
    // A dealer's permissions: kept, and applied now and after every profile load.
    void YetkileriUygula(const CariYetkileri &yetki);
    // The deployment's layout (CompanyBr). Returns the adjustments whose targets are not on
    // this page (tabs of the frame, basket columns) for the caller to apply.
    QList<DagitimAyari> FirmaGorunumUygula();
    // Captions from the company settings: stock-state and balance columns per warehouse, the
    // seven discount columns and the price panel's discount labels.
    void AyarBasliklariniUygula();
    // Row-highlight styles of the company settings; an invalid colour keeps the default.
    void setSatirRenkleri(const QColor &renk1, const QColor &renk2);
    // The equivalents markers: one picture for both states when stock does not matter.
    void setMuadilTekResim(bool tek);

    int kolonIndex(const QString &ad) const;      // model column of a design name, -1 unknown
    QString kolonAdi(int kolon) const;
    bool kolonGorunur(const QString &ad) const;
    QString kolonBasligi(const QString &ad) const;
    int kolonGenisligi(const QString &ad) const;
    QStringList kolonSirasi() const;               // design names in column order
    bool katalogGorunumu() const;                  // btnGorunum's mode

    // The hint of a cell, with lines separated by a carriage return; empty for none.
    QString hucreIpucu(int satir, int kolon) const;
    struct HucreRengi {
        QColor zemin, yazi;
    };
    // The colours a cell is drawn with beyond the grid's own; false when the grid's own apply.
    bool hucreRengi(int satir, int kolon, HucreRengi &renk) const;

signals:
    // The frame opens tabArama, presses btnArama and focuses the quick search.
    void aramaSayfasiAcilsin();
    // The frame selects the sub-page "Stok Listesi", where the results are shown.
    void stokListesiSecilsin();
    // The quantity dialog for a product, from the product list ("liste").
    void miktarDialoguIstendi(const QString &stokKodu);
    // The equivalents order window for an equivalence group (when equivalents open separately).
    void muadilSiparisIstendi(const QString &muadilKod);
    void tamamlayiciUrunIstendi(const QString &stokKodu);
    void takipListesineEkleIstendi(const QString &stokKodu);
    void muadilleriGosterIstendi(const QString &stokKodu);
    void cariStokHareketIstendi(const QString &stokKodu);
    void stokHareketIstendi(const QString &stokKodu);
    void siparisBakiyeIstendi(const QString &stokKodu, bool cariBazinda);
    void aramaProseduruDegisti(const QString &prosedur);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // building (AramaSayfasi_Olustur.cpp)
    void filtreSeridiOlustur();
    void lejantOlustur();
    void gridOlustur();
    void menuOlustur();
    void fiyatPaneliOlustur();
    void varsayilanKancalar();

    // search (AramaSayfasi_Bul.cpp)
    void qryListeAc(db::ResultSet rs);
    void qryListeKapat();
    void AramaLoguYaz(const AramaKriterleri &k, int sonuc);
    void gecmisiDoldur(const AramaGecmisKaydi &kayit);
    void muadilAramasi(const QString &muadilKod);
    void hataBildir(const std::exception &e) const;

    // rows (AramaSayfasi_Grid.cpp)
    void satirDegisti();
    void fiyatPaneliniDoldur();
    void bilgiyiYukle();
    void satirStilleriniHazirla();
    void kolonGorunurlugunuAyarla(const QString &ad, bool gorunur);
    void duzeniDegistir(const std::function<void(GridLayout &)> &degisiklik);
    bool dagitimAyariUygula(const DagitimAyari &ayar);
    QString hucreDegeri(int satir, const QString &alan) const;
    bool resmiVar(int satir) const; // the row's IMG marks a picture

    TDataListeModul &m_data;
    TProperties &m_properties;
    TProgramUser &m_user;

    QStringList m_kolonAdlari;             // design names in model column order
    QHash<QString, QString> m_altBasliklar; // alternate captions by design name
    CariYetkileri m_yetki;
    AramaGecmisi m_gecmis;
    QString m_aramaProseduru = QStringLiteral("ap_Liste");
    bool m_qryListeAcik = false;
    bool m_satirOlayiBagli = true;
    QColor m_renk1, m_renk2;
    ResimHucresi *m_resimHucresi = nullptr;

    // source columns of the current result that the colours read, found once per result
    urunstili::StilKolonlari m_stil;
};
