#pragma once

#include "db/Database.h"
#include "db/ResultSet.h"

#include <QDate>
#include <QDialog>
#include <QList>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TKayitSorgusu;
struct TProgramUser;

// "Ziyaret / Tahsilat Formu": a sales rep's visit to one customer on one day and the collections
// taken during it, with their total and average due date. Shown modally for one use.
class TfrmTahsilat : public QDialog {
    Q_OBJECT
public:
    TfrmTahsilat(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);
    ~TfrmTahsilat() override;

    // Set by the caller before the form is shown.
    QString fCariKod;
    QString fCariIsim;
    QDate fdate; // the visit day

    // The printed ageing statement of a customer ("Yaşlandirma").
    std::function<void(const QString &cariKod)> yaslandirmaRaporu;

    // The fixed payment kinds, in the order the list shows them.
    static const QStringList &TahsilatSekilleri();

    // Handlers. A failed database call is shown as "Hata : " and its text (a lost connection goes
    // to the program-wide handler) and leaves nothing half-written.
    void FormShow();
    void btnKaydetClick();
    void cmbYapilanTahsilatSekliPropertiesChange();
    void mmKayitSilClick();
    void btnYaslandirmaClick();
    void btnTamamClick();
    // Whether the form may close: saves or drops the visit as the closing rules say. False when
    // saving failed, so that nothing typed is lost.
    bool FormCloseQuery();

    // The collections shown; empty until loaded.
    const db::ResultSet &tahsilatlar() const { return m_tahsilatlar; }
    TKayitSorgusu *qryZiyaret = nullptr;

    QLineEdit *edtCariKod = nullptr, *edtCariIsim = nullptr;
    QPushButton *btnYaslandirma = nullptr;
    QDateTimeEdit *edtGirisTarih = nullptr, *edtCikisTarih = nullptr;
    QPlainTextEdit *edtNotlar = nullptr;
    QComboBox *cmbYapilanTahsilatSekli = nullptr;
    QDateEdit *dtYapilanVade = nullptr;
    QLineEdit *numYapilanTahsilatMiktari = nullptr;
    QLineEdit *edtYapilanNot = nullptr;
    QPushButton *btnKaydet = nullptr;
    GridView *grdOdemeView = nullptr;
    QMenu *ppOdeme = nullptr;
    QAction *mmKayitSil = nullptr;
    QStatusBar *StatusBar = nullptr;
    QList<QLabel *> StatusPanels; // the seven panels, left to right
    QPushButton *btnTamam = nullptr;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ustBolumKur();
    void ziyaretBolumuKur();
    void girisSatiriKur();
    void gridKur();
    void durumCubuguKur();

    void ZiyaretAc();
    void qryZiyaretAfterOpen();
    void qryZiyaretNewRecord();
    void ziyaretiGoster();
    void ziyaretKaydet();
    void GirisiSifirla();
    void TahsilatYukle();
    void qryTahsilatAfterOpen();
    // Runs a handler's body; a database error is shown, anything else goes to the program-wide
    // handler. False when it failed.
    bool guvenli(const std::function<void()> &is);

    db::Database m_db;
    const TProgramUser &m_user;
    db::ResultSet m_tahsilatlar;
    bool m_tahsilatAcik = false;
    bool m_gosterildi = false;
    bool m_ziyaretYaziliyor = false; // the panel is being filled from the query, not typed in
};
