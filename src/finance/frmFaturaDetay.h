#pragma once

#include "db/ResultSet.h"
#include "report/Report.h"

#include <QDateTime>
#include <QDialog>
#include <QVariantMap>

#include <functional>

class GridView;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
namespace db {
class Database;
}

// "Fatura Detay": one invoice or dispatch note of the ERP with its header, lines and totals, the
// printed copy, and the links to its electronic document and the carrier's tracking page.
class TFrmFaturaDetay : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFaturaDetay(const db::Database &db, QWidget *parent = nullptr);

    // Set by the caller before FormShow.
    QString FaturaNo;
    QString CariKodu;
    QDateTime fTarih;
    QLineEdit *cxDBTextEdit4 = nullptr; // "Cari İsim": the caller writes the customer's name
    bool kargoNeredeGorunur = false;    // the deployment shows "Kargom Nerede"
    QString ebelgeTabanAdresi;
    QString musteriId;
    std::function<void(const QString &adres)> adresAc;
    std::function<void(const QString &kargoNo)> kargoNerede; // the tracking dialog

    // Loads the document. False, with a message, when no such document exists: the caller then
    // shows nothing rather than an empty window.
    bool FormShow();
    void btnBasimYapClick();
    void btnEBelgeGetirClick();
    void btnKargoNeredeClick();
    void mmKopyalaClick();
    void mmExcelClick();

    // The lines' direction and document class of an ERP document kind; empty for an unknown kind.
    static std::pair<QString, QString> HareketYonu(const QString &ftirsip);
    // The kind's caption, 1 "Kapalı" to 5 "Zayi İade".
    static QString TipAdi(int tipi);
    // The carrier's shipment number: the last six characters of the document number.
    static QString KargoNo(const QString &belgeNo);
    // The printed copy over a header row and the document's lines.
    static report::Report FaturaRaporu(const QVariantMap &baslik, const db::ResultSet &satirlar, const QString &yaziIle);

    const QVariantMap &baslik() const { return m_baslik; }
    const db::ResultSet &satirlar() const { return m_satirlar; }

    QTabWidget *pgcFatura = nullptr;
    QGroupBox *grpSabitBilgiler = nullptr, *grpEkBilgiler = nullptr, *grpIskonto = nullptr, *grpKdv = nullptr;
    QLineEdit *edtNumara = nullptr, *edtTarih = nullptr, *edtCariKod = nullptr, *edtOzelKod1 = nullptr,
              *edtOzelKod2 = nullptr, *edtAciklama = nullptr, *edtExpRefNo = nullptr, *edtKTarihi = nullptr,
              *edtKosulKodu = nullptr, *edtTipi = nullptr;
    QCheckBox *chkKdvDahil = nullptr;
    QLineEdit *edtKoliAdedi = nullptr, *edtKargo = nullptr, *edtIstenenSevk = nullptr, *edtBakiyeTakip = nullptr;
    GridView *grdFaturaSatir = nullptr;
    QLabel *lblGenelToplam = nullptr, *lblToplamTutar = nullptr, *lblTopMik = nullptr;
    QLineEdit *edtBrutToplam = nullptr, *edtSatIsk = nullptr, *edtGenIsk[3] = {}, *edtGenIskOran[3] = {},
              *edtAltMaliyet1 = nullptr, *edtAltMaliyet2 = nullptr, *edtVadeGun = nullptr, *edtVadeTarih = nullptr,
              *edtAraToplam = nullptr, *edtToplamKdv = nullptr, *edtGenelToplam = nullptr;
    QPushButton *btnTamam = nullptr, *btnKargoNerede = nullptr, *btnBasimYap = nullptr, *btnEBelgeGetir = nullptr;
    QMenu *ppFaturaSatir = nullptr;
    QAction *mmKopyala = nullptr, *mmExcel = nullptr;

private:
    void baslikGoster();

    const db::Database &m_db;
    QVariantMap m_baslik;
    db::ResultSet m_satirlar;
};
