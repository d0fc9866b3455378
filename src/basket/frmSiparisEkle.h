#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

namespace db { class Database; }
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TProperties;
class TStokBilgi;
struct TProgramUser;

// What the quantity dialog mirrors of the product grid: which price and warehouse boxes are
// shown and the captions of the warehouse panels. The main window fills it from its grid.
struct SiparisEkleGorunum {
    bool listeFiyati = true, netFiyat = true, kdvliNetFiyat = true;
    bool depo1 = true, depo2 = true, fabrika = true;
    QString depoBaslik = QStringLiteral("Depo"), depo1Baslik = QStringLiteral("Depo 2"),
            depo2Baslik = QStringLiteral("Depo 3"), fabrikaBaslik = QStringLiteral("Fabrika Stok");
};

// The mirror of the product grid: its columns' visibility and captions, asked by design name
// (grdAramaViewNetMaliyet, grdAramaViewStokDurumu1, ...).
SiparisEkleGorunum SiparisEkleGorunumu(const std::function<bool(const QString &kolon)> &gorunur,
                                       const std::function<QString(const QString &kolon)> &baslik);

// The quantity dialog "Sipariş Ekle": shows one product's prices and stock states, checks the
// quantity and writes the customer's basket line (a new one, or the one that holds the product).
// FormShow() and FormCloseQuery() carry the logic, so tests drive them without exec().
class TfrmSiparisEkle : public QDialog {
    Q_OBJECT
public:
    TfrmSiparisEkle(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                    TStokBilgi &stokBilgi, QWidget *parent = nullptr);

    SiparisEkleGorunum gorunum;

    // The on-show steps: mirrors the grid, loads the basket line, fills the boxes. Runs once.
    void FormShow();
    // The checks of "Sepete Ekle" and the write; true when the line was written and the dialog
    // may close with OK.
    bool FormCloseQuery();

    // The quantity that was written by the last successful FormCloseQuery(); 0 before.
    int yazilanMiktar() const { return m_yazilanMiktar; }

    QLabel *lblSepet = nullptr, *lblStokKodu = nullptr, *lblStokAdi = nullptr, *lblNOT = nullptr;
    QLineEdit *edtStokKodu = nullptr, *edtMinSiparis = nullptr;
    QLineEdit *numListeFiat = nullptr, *numNetFiat = nullptr, *numKDVliNetFiyat = nullptr;
    QLabel *lblListeFiat = nullptr, *lblNetFiat = nullptr, *lblKDVliNetFiyat = nullptr;
    QLabel *pnlDepo = nullptr, *pnlDepo1 = nullptr, *pnlDepo2 = nullptr, *pnlFabrika = nullptr;
    QComboBox *cmbDurum = nullptr, *cmbDurum1 = nullptr, *cmbDurum2 = nullptr, *cmbDurumFabrika = nullptr;
    QLineEdit *numMiktar = nullptr, *edtCepIsk = nullptr, *numFiyat = nullptr, *edtNot = nullptr;
    QLabel *lblCepIsk = nullptr, *lblFiyat = nullptr, *lblOzelFiyat = nullptr;
    QLineEdit *numOzelFiyat = nullptr;
    QLabel *lblPuan = nullptr, *lblPuanDeger = nullptr;
    QLineEdit *edtPuan = nullptr, *edtPuanDeger = nullptr;
    QLabel *pnlKoli = nullptr;
    QPushButton *pnlResim = nullptr;
    QPushButton *btnSepeteEkle = nullptr, *btnIptal = nullptr;

    // Opens the picture window; replaced by tests.
    std::function<void(const QString &stokKodu, const QString &stokAdi)> resimGoster;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void btnSepeteEkleClick();
    void edtCepIskExit();
    void numFiyatExit();
    void durumSec(QComboBox *kutu, const QString &deger);
    // Reads the discount, price and special-price boxes that are shown; a refused text gives its
    // message, takes the focus and leaves the values untouched.
    bool tutarlariOku(std::int64_t *iskonto, double *ozelFiyat);
    bool kutuReddet(QLineEdit *kutu, const QString &mesaj);
    bool satiriYaz(int miktar, double iskonto, double ozelFiyat);

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
    TStokBilgi &m_stok;
    bool m_gosterildi = false;
    int m_yazilanMiktar = 0;
    QPoint m_surukleme;
};

// Everything SiparisEkle needs from the main window.
struct SiparisEkleOrtami {
    const db::Database &db;
    const TProgramUser &user;
    const TProperties &properties;
    TStokBilgi &stokBilgi;
    SiparisEkleGorunum gorunum;
    QWidget *parent = nullptr;
    // Shows the dialog modally; tests replace it. Empty: exec().
    std::function<int(TfrmSiparisEkle &)> calistir;
};

// Opens the quantity dialog for one product: loads the product, asks its warning and the
// pending-order question, refuses a zero price, then shows the dialog. True when a line was
// written. sGonderimYeri: "liste" from a product list, "sepet" from the basket.
bool SiparisEkle(SiparisEkleOrtami &ortam, const QString &sStokkodu, const QString &sGonderimYeri);
