#pragma once

#include "basket/SiparisBakiyeSepete.h"
#include "db/ResultSet.h"

#include <QHash>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

class GridView;
class QAction;
class QDateEdit;
class QFrame;
class QMenu;
class QPushButton;
class QToolButton;
class TProperties;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Sipariş Bakiyeleri" of the work area "Sipariş": the current customer's open ERP order lines
// ordered between two dates, with the product's equivalents marker and stock state. From here a
// line goes back into the basket, its equivalents open in the equivalents order window, and the
// balance operations dialog starts.
class TSiparisBakiyeSayfasi : public QWidget {
    Q_OBJECT
public:
    TSiparisBakiyeSayfasi(const db::Database &db, const TProgramUser &user, const TProperties &properties,
                          QWidget *parent = nullptr);

    // "Getir": only while a user is logged in, the balances of the date range. A failing
    // statement goes to the error handler and the grid keeps what it showed.
    void btnSiparisGetirClick();
    int satirSayisi() const;
    // Double-click on a cell (grid row and column as the user sees them): only the "Muadil" cell
    // of a row with an equivalent opens the equivalents order window.
    void cxGridDBTableView1CellDblClick(int row, int column);
    // The hint of a cell of the grid (source row of the result).
    QString hucreIpucu(int sourceRow, int column) const;
    // The focused line as the basket reads it; nothing when the list is empty.
    std::optional<sepet::SiparisBakiyeSatiri> odakSatiri() const;
    const db::ResultSet &bakiyeler() const;

    static GridLayout BakiyeGridDuzeni(bool stokAyrimi);
    static const QStringList &KolonAdlari(); // design names, in the layout's order
    // Column decisions of the window by design name; false when the name is not a column here.
    bool kolonGorunurlugunuAyarla(const QString &ad, bool gorunur);
    bool kolonBasligiVer(const QString &ad, const QString &baslik);

    // Where the page hands over to the window; an empty entry does nothing.
    std::function<void(const QString &muadilKod)> muadilSiparis;    // the equivalents order window
    std::function<void(const QString &stokKodu, const QString &stokAdi)> takipListesineEkle;
    std::function<void()> sepeteEkle;        // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"
    std::function<void()> siparisIslem;      // the balance operations dialog
    std::function<QString()> arayinizMetni;  // caption of the legend's "Arayınız.." label
    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QFrame *pnlSiparisBakiye = nullptr;
    QPushButton *btnSiparisGetir = nullptr, *btnSiparisIslem = nullptr;
    QDateEdit *dtSipBas = nullptr, *dtSipBit = nullptr;
    QToolButton *btnSipBasBugun = nullptr, *btnSipBitBugun = nullptr;
    GridView *grdSiparisBakiye = nullptr; // with its view cxGridDBTableView1
    QMenu *ppSiparisBakiye = nullptr;
    QAction *MenuItem7 = nullptr, *akipListesineEkle2 = nullptr, *SepeteekleSipariptalKayddaoluturur1 = nullptr;

private:
    void ustPaneliKur();
    int kolon(const QString &ad) const;
    QString alan(int sourceRow, const char *ad) const;

    const db::Database &m_db;
    const TProgramUser &m_user;
    const TProperties &m_properties;
    bool m_stokAyrimi = true;
    QHash<QString, bool> m_gorunurluk; // the window's decisions, kept for a rebuilt layout
    QHash<QString, QString> m_basliklar;
};
