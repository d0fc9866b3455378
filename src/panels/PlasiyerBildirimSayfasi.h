#pragma once

#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QAction;
class QMenu;
struct GridLayout;
namespace db {
class Database;
}

// "Plasiyer Bildirim Ekranı" of the sales rep panel: the company's current notices to its reps.
// The list is read again every time the page is shown, so a notice given meanwhile is never
// missed; long texts wrap and the row grows to show them whole.
class TPlasiyerBildirimSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit TPlasiyerBildirimSayfasi(const db::Database &db, QWidget *parent = nullptr);

    static GridLayout BildirimGridDuzeni();

    void tabPlasiyerBildirimShow();

    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    GridView *grdPlasiyerBildirimView = nullptr;
    QMenu *ppPlasiyerBildirim = nullptr;
    QAction *mmPlasiyerBildirim = nullptr;

private:
    void guvenli(const std::function<void()> &is);

    const db::Database &m_db;
};
