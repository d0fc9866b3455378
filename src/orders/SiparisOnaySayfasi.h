#pragma once

#include "SiparisOnayKurallari.h"
#include "db/Database.h"

#include <QWidget>

#include <functional>

class GridNavigator;
class GridView;
class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class TfrmSiparisKilit;
class TProperties;
struct TProgramUser;

// The content of "Sipariş Onay" (tabSiparisOnay): the orders of every customer that wait for
// approval, refreshed by the window's timer, with the lock dialog, the way into the order detail
// and the sound and desktop alert for new orders while the user works elsewhere.
class TSiparisOnaySayfasi : public QWidget {
    Q_OBJECT
public:
    TSiparisOnaySayfasi(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                        QWidget *parent = nullptr);

    // The timer's tick and "Yenile": reloads the queue; errors only reach the log, the next tick
    // retries.
    void tmrSiparisOnayTimer();
    void btnYenileClick();
    // Reloads the queue and runs the announcement rule; a database error is thrown.
    void qrySiparisKontrolAc();
    void btnSiparisAcClick();
    void btnKilitleClick();
    void mmHataGosterClick();
    // "Hata  Göster" is offered for an order whose transfer failed.
    bool hataGosterilebilir() const;

    const db::ResultSet &kuyruk() const;
    int odakSatiri() const; // source row of the focused grid row, -1 when none
    // The hint of the "Kilit" cell of a source row: the lock reason of a locked order.
    QString kilitIpucu(int satir) const;

    // --- where the page hands over; the window fills them, tests replace them ---------------------
    // True when the queue page is the one in front of the window.
    std::function<bool()> kuyrukOnunde;
    // True while this program is the active application.
    std::function<bool()> programEtkin;
    std::function<void()> sesCal;                                              // the alert sound
    std::function<void(const QString &mesaj, const QString &adet)> masaustuUyarisi; // PopupMessage
    // The order detail for approval, modal; empty until that dialog exists.
    std::function<void(const QString &siparisNo)> siparisDetay;
    // Switches the window's dimming during modal dialogs off (false) and on again (true).
    std::function<void(bool acik)> modalKarartma;
    // Shows a locked order's lock dialog modally; replaced by tests that script it.
    std::function<void(TfrmSiparisKilit &dialog)> kilitDialoguGoster;
    // The transfer error of an order (siparis_no and the stored error text).
    std::function<void(const QString &siparisNo, const QString &hata)> hataGoster;
    std::function<void(const std::exception &)> hataBildir; // the program-wide error handler

    QFrame *pnlUst = nullptr;
    QPushButton *btnSiparisAc = nullptr, *btnYenile = nullptr, *btnKilitle = nullptr;
    QCheckBox *chkSes = nullptr, *chkMesaj = nullptr, *chkKilit = nullptr;
    QWidget *cxGrid6 = nullptr;
    GridView *cxGridDBTableView8 = nullptr;
    GridNavigator *navigator = nullptr;
    QMenu *ppHata = nullptr;
    QAction *mmHataGoster = nullptr;

private:
    void arayuzuKur();
    void qrySiparisKontrolAfterOpen();
    void satiraOdaklan(int modelSatiri);
    QString odakDegeri(const QString &alan) const;
    // Empty also for a field the answer lacks: hints and menu states read it while painting, where
    // nothing may be thrown.
    QString alanDegeri(int satir, const QString &alan) const;
    void hataIsle(const std::exception &e);

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
};
