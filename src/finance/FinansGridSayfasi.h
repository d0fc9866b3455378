#pragma once

#include "common/grid/GridColumn.h"
#include "db/Param.h"

#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
namespace db {
class Database;
}

// What the small finance pages share: an optional bar of buttons over one read-only grid whose
// columns fill the grid's width (in the proportions of their design widths), the grid's context
// menu, loading the grid from one statement, and handing errors of a handler to the program's
// error handler.
class TFinansGridSayfasi : public QWidget {
    Q_OBJECT
public:
    GridView *grid() const { return m_grid; }
    // The program's error handler; tests replace it.
    std::function<void(const std::exception &)> hataBildir;

protected:
    TFinansGridSayfasi(const db::Database &db, const QString &sayfaAdi, const QString &gridAdi,
                       const GridLayout &duzen, QWidget *parent);

    QPushButton *dugme(const QString &ad, const QString &baslik);
    QHBoxLayout *ustBar();
    // The grid's context menu, made on first use, and its "Excel'e Aktar" entry.
    QMenu *menu(const QString &ad);
    QAction *excelEylemi(const QString &menuAdi, const QString &ad);
    // Runs a handler; an error goes to hataBildir instead of leaving the Qt handler.
    void guvenli(const std::function<void()> &is);
    // Replaces the grid's rows by the statement's result.
    void yukle(const QString &metin, const db::Params &params);
    void temizle();
    // Spreads the grid's width over the visible columns in the proportions of their design widths.
    void sutunlariSigdir();

    bool eventFilter(QObject *nesne, QEvent *olay) override;

    const db::Database &m_db;
    GridView *m_grid = nullptr;

private:
    QHBoxLayout *m_ustBar = nullptr;
    QMenu *m_menu = nullptr;
    bool m_sigdiriliyor = false;
};

// A grid column with the finance pages' usual look.
GridColumn finansKolonu(const char *alan, const char *baslik, int genislik, const QString &bicim = {});
