#pragma once

#include "db/ResultSet.h"

#include <QHash>
#include <QMap>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class GridView;
class QAction;
class QDateEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Plasiyer Sipariş Analiz" of the sales rep panel: the orders of a range of days
// ("EXEC ap_SiparisAnaliz") and, under the order in focus, its product lines
// ("EXEC ap_SiparisAnalizDetay", level "Stok Bilgileri"). The rep answers a dealer's note in
// "Yanıt"; the sales support desk may also change the note itself and the customer's rep code.
class TPlasiyerSiparisAnalizSayfasi : public QWidget {
    Q_OBJECT
public:
    TPlasiyerSiparisAnalizSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    static GridLayout SiparisGridDuzeni();
    static GridLayout StokGridDuzeni();
    static QString SevkTipiMetni(const QString &kod);

    void btnPAnalizGetirClick();
    void mmPlsSiparisAnalizClick();
    // Both dates back to today, as after login.
    void TarihleriVarsayilanaAl();
    // The stock-state icons of the product list, for the lines' "Stok Durumu".
    void StokDurumIkonlari(const QMap<QString, QString> &ikonlar);

    // Whether the user may change a field of the order list (PLSKODU, siparis_not, siparis_yanit).
    bool Duzenlenebilir(const QString &alan) const;
    // Opens the editor of a cell of the order list (view coordinates), as a double-click does.
    void HucreyiDuzenle(const QModelIndex &hucre);
    // Writes one field of one order; false (with the reason shown) when the user may not, the
    // field is not editable or the order is not there. The grid follows a successful write.
    bool DegerYaz(qlonglong siparisNo, const QString &alan, const QString &deger);

    // The order in focus; -1 when none.
    qlonglong OdakSiparisNo() const;
    // The view the export writes: the product lines when they had the focus last, else the orders.
    GridView *OdakGrid() const;

    std::function<void(const std::exception &)> hataBildir; // the program's error handler
    // The pop-up editor of a cell: its caption and value, whether it is a long text; nothing when
    // the user closes it without a change. Tests answer it themselves.
    std::function<std::optional<QString>(const QString &baslik, const QString &deger, bool uzun)> duzenleyici;

    QPushButton *btnPAnalizGetir = nullptr;
    QDateEdit *dtPAnalizBas = nullptr, *dtPAnalizBit = nullptr;
    QSplitter *splPSiparis = nullptr;
    GridView *grdPSiparisView1 = nullptr;
    QTabWidget *tabStokBilgileri = nullptr;
    GridView *grdPSiparisView2 = nullptr;
    QMenu *ppPlsSiparisAnaliz = nullptr;
    QAction *mmPlsSiparisAnaliz = nullptr;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void guvenli(const std::function<void()> &is);
    void detaylariAl(db::ResultSet detaylar);
    void detayGoster();
    void siparisleriGoster(qlonglong odak);
    int siparisSatiri(qlonglong siparisNo) const;
    // Widths of the columns that take the spare width (unless only the rows are due), heights of
    // the rows on screen: now, or once after the current burst of events.
    void duzenle(bool kolonlar = true);
    void duzenIste(bool kolonlar = true);

    const db::Database &m_db;
    const TProgramUser &m_user;
    db::ResultSet m_siparisler;
    db::ResultSet m_detaylar;
    std::vector<int> m_detaySirasi;                  // rows of m_detaylar by order number
    QHash<qlonglong, std::pair<int, int>> m_detayAraligi; // order number -> first and count in m_detaySirasi
    GridView *m_odak = nullptr;
    bool m_duzenBekliyor = false;
    bool m_kolonlarBekliyor = false;
};
