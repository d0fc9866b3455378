#pragma once

#include "SepetIslemleri.h"
#include "SiparisGonder.h"
#include "login/SevkiyatYerleri.h"

#include <QWidget>

#include <functional>

class GridCardView;
class GridView;
class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
class TProperties;
class TStokBilgi;
struct TProgramUser;

// The content of the basket page tabSepet: the basket grid with its totals, the order inputs,
// "Sipariş Gönder" and, for sales reps, the quick customer panel. The basket lives in the
// company database; the page shows a fresh result after every change.
class TSepetSayfasi : public QWidget {
    Q_OBJECT
public:
    TSepetSayfasi(const db::Database &db, TProgramUser &user, TProperties &properties, TStokBilgi &stokBilgi,
                  QWidget *parent = nullptr);

    // --- basket -------------------------------------------------------------------------------
    void actSepetOpenExecute();
    void actSepetAltBosaltExecute();
    void chkSepetOnayClick();
    void actSepetSilExecute();
    void SattrSil1Click();
    void MiktarDeitir1Click();
    void grdSepetViewCellDblClick(int row, int column);
    // A click into the tick column: writes the flipped tick and reopens the basket.
    void OnayDegistir(int row);
    void rdoSepetClick();
    bool tumSepet() const;
    // --- order --------------------------------------------------------------------------------
    void actHemenSiparisExecute();
    void SevkiyatYerleriniGoster(const QList<SevkiyatYeri> &yerler);
    std::optional<SevkiyatYeri> seciliSevkiyatYeri() const;
    // --- quick customer panel ----------------------------------------------------------------
    void HizliCariListele();
    void btnTumCariClick();
    void btnSepetCariClick();
    void btnOnlineCariClick();
    void btnAraCariClick();
    void cvPersonsDblClick(int row);
    sepet::HizliCariModu hizliCariModu() const { return m_hizliMod; }

    // Column decisions made by the window (company settings, permissions, the visibility
    // profile, the deployment layout), by design name; false when the name is not a basket column.
    bool kolonGorunurlugunuAyarla(const QString &ad, bool gorunur);
    bool kolonBasligiVer(const QString &ad, const QString &baslik);

    const db::ResultSet &sepetSatirlari() const { return m_sonuc.satirlar; }
    const sepet::Toplamlar &toplamlar() const { return m_sonuc.toplamlar; }
    int odakSatiri() const; // source row of the focused grid row, -1 when none
    QString hizliCariSorgusu() const { return m_sonHizliSorgu; }

    // Where the page hands over to dialogs and other work areas; tests replace them. Each entry
    // is filled with the real dialog (or left empty where the window owns the target).
    std::function<void(const QString &stokKodu)> miktarDegistir;     // quantity dialog, origin "sepet"
    std::function<void(const QString &muadilKod)> muadilSiparis;     // equivalents order window
    std::function<void(const QString &stokKodu, const QString &stokAdi)> resimGoster;
    std::function<void(const QString &cariKodu)> musteriYukle;       // MusteriYukle of the window
    std::function<void()> cariDegistir;                              // "Seçili Ürünleri Farklı Cariye aktar"
    std::function<QString()> arayinizMetni;                          // caption of lblStokDurumInfoArayiniz

    TSiparisGonderici gonderici;

    GridView *grdSepetView = nullptr;
    QGroupBox *rdoSepet = nullptr;
    QRadioButton *rdoKullaniciSepeti = nullptr, *rdoTumSepet = nullptr;
    QCheckBox *chkSepetOnay = nullptr;
    QGroupBox *grpAltToplamlar = nullptr;
    QLineEdit *numBrutTutar = nullptr, *numIskonto = nullptr, *numAraToplam = nullptr;
    QLineEdit *numKDV = nullptr, *numGenelToplam = nullptr, *numSatirIskTutar = nullptr;
    QTextEdit *edtNot = nullptr;
    QGroupBox *rdoSevkiyatYeri = nullptr;
    QButtonGroup *grpSevkiyatYeri = nullptr;
    QPushButton *btnHemenGonder = nullptr, *btnTumSepetiSil = nullptr;
    QAction *actHemenSiparis = nullptr, *actSepetSil = nullptr;
    QMenu *ppSepet = nullptr;
    QAction *SattrSil1 = nullptr, *MiktarDeitir1 = nullptr, *mnItemSepet_Excel = nullptr;
    QAction *mmStokKoduKopyalaSpt = nullptr, *mmSeciliurunleriFarkliCariyeaktar = nullptr;
    QFrame *pnlCari = nullptr;
    QPushButton *btnTumCari = nullptr, *btnSepetCari = nullptr, *btnOnlineCari = nullptr, *btnAraCari = nullptr;
    QLineEdit *edtSepetCari = nullptr;
    GridView *grdCariler = nullptr; // the model behind the card view
    GridCardView *cvPersons = nullptr;

private:
    void arayuzuKur();
    void sepetGridiKur();
    void hizliCariPaneliKur();
    void toplamlariGoster();
    void baglamMenusu(const QPoint &pos);
    QString hucreIpucu(const db::ResultSet &rs, int row, int column) const;

    const db::Database &m_db;
    TProgramUser &m_user;
    TProperties &m_properties;
    TStokBilgi &m_stok;
    sepet::SepetSonucu m_sonuc;
    QList<SevkiyatYeri> m_sevkiyatYerleri;
    sepet::HizliCariModu m_hizliMod = sepet::HizliCariModu::Tumu;
    QString m_sonHizliSorgu;
};
