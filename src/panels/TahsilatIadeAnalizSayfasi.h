#pragma once

#include "db/ResultSet.h"

#include <QWidget>

#include <exception>
#include <functional>

class GridView;
class QComboBox;
class QPushButton;
class QSplitter;
class TAnalizGrafigi;
struct GridLayout;
struct TProgramUser;
namespace db {
class Database;
}

// "Tahsilat ve İade Analizi" of the sales rep panel: the returns and each way of collection as a
// share of the rep's sales over a range of months ("EXEC ap_PlsOdemeAnalizi"), the codes shown by
// their captions, with a bar chart of the shares beside the grid.
class TTahsilatIadeAnalizSayfasi : public QWidget {
    Q_OBJECT
public:
    TTahsilatIadeAnalizSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    static GridLayout TahsilatAnalizGridDuzeni();
    // The caption a row's code (ISLEM) is shown by; an unknown code is shown as it came.
    static QString IslemBasligi(const QString &kod);

    void btnTahsilatAnaliziClick();

    std::function<void(const std::exception &)> hataBildir; // the program's error handler

    QPushButton *btnTahsilatAnalizi = nullptr;
    QComboBox *cmbTahsilatAnalizBas = nullptr, *cmbTahsilatAnalizBit = nullptr;
    QSplitter *splTahsilatAnaliz = nullptr;
    GridView *grdTahsilatAnaliz = nullptr;
    TAnalizGrafigi *grfTahsilatAnaliz = nullptr;

private:
    const db::Database &m_db;
    const TProgramUser &m_user;
    db::ResultSet m_satirlar;
};
