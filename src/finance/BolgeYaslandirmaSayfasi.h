#pragma once

#include "db/ResultSet.h"

#include <QWidget>

#include <exception>
#include <functional>

class GridNavigator;
class GridView;
class QAction;
class QMenu;
class QPushButton;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Bölge Yaşlandırma Listesi" of the sales rep panel: one row per customer of the rep with the
// open balance in six age buckets. The list keeps its rows until "Yenile" is pressed again.
class TBolgeYaslandirmaSayfasi : public QWidget {
    Q_OBJECT
public:
    TBolgeYaslandirmaSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    static GridLayout YaslandirmaGridDuzeni();

    // "Yenile": the rep's customers; an empty rep code asks with a null code.
    void btnYaslandirmaYenileClick();
    // The focused row's customer code; empty when no row is focused.
    QString odaktakiCari() const;

    // "Cari Hareket Göster": the printed account statement of a customer.
    std::function<void(const QString &cariKod)> cariHesapYazdir;
    // "Yaşlandırma Göster": the printed ageing statement of a customer.
    std::function<void(const QString &cariKod)> yaslandirmaRaporu;
    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QPushButton *btnYaslandirmaYenile = nullptr;
    GridView *grdYaslandirma = nullptr; // with its view grdYaslandirmaView
    GridNavigator *navigator = nullptr;
    QMenu *ppYaslandirma = nullptr;
    QAction *mmCariHareketGster = nullptr, *mmYalandrmaGster = nullptr, *mmExcel = nullptr;

private:
    void guvenli(const std::function<void()> &is);

    const db::Database &m_db;
    const TProgramUser &m_user;
    db::ResultSet m_satirlar;
};
