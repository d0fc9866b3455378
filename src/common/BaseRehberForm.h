#pragma once

#include "db/Database.h"
#include "db/Param.h"

#include "common/grid/GridColumn.h"

#include <QDialog>
#include <QList>

class GridView;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The generic lookup ("rehber") window: its search fields, grid columns and statement are built
// at run time from field definitions (TextEditCreate). TRehber sets the public fields before
// showing it. The typed texts reach the statement as parameters, never as SQL text.
class TBaseRehberForm : public QDialog {
    Q_OBJECT
public:
    explicit TBaseRehberForm(QWidget *parent = nullptr);
    ~TBaseRehberForm() override;

    bool fSQL = false;       // false: the select list is rebuilt from the search fields on each search
    int fPos = 0;            // number of search fields added so far
    QString ReturnField;     // result column whose value the lookup returns
    QString ReturnValue;     // the chosen value; empty when nothing was chosen
    QString TableName;       // table or view with a trailing "where 1=1"
    QString SortField;       // ORDER BY expression, may be empty
    QString fKisit;          // extra conditions beginning with "and", appended as they are
    QString FocusControlName; // search field focused on opening, may be empty

    db::Database qryRehber;  // the company database the lookup reads

    QWidget *pnlLeft = nullptr;
    QPushButton *btnBul = nullptr;
    GridView *grdRehber = nullptr;
    QPushButton *btnEvet = nullptr;
    QPushButton *btnHayir = nullptr;
    QAction *mmRehper = nullptr; // "Excel'e Aktar"

    // Adds one search field (a label "Label" + name and a text box named as the field) and its
    // grid column.
    void TextEditCreate(const QString &AFieldName, const QString &AFieldCaption, int AFieldWidth);

    // The search field of a column, or nullptr.
    QLineEdit *aramaAlani(const QString &fieldName) const;

    // The statement a search runs: the select list of the search fields, one LIKE line per
    // filled search field with the typed text as parameter ARA<n>, fKisit, and the sort order.
    struct Sorgu {
        QString metin;
        db::Params parametreler;
    };
    Sorgu SorguOlustur() const;

    // "Bul": runs the search, shows the rows and moves the focus to the grid. Database errors
    // propagate to the caller.
    void btnBulClick();
    // "Tamam", a double-click or Enter in the grid: takes the current row's ReturnField and closes;
    // does nothing while there are no rows.
    void btnEvetClick();
    // "Excel'e Aktar": the grid's export.
    void mmRehperClick();

    bool sorguAcik() const { return m_acik; }
    int satirSayisi() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Alan {
        QString ad;
        QString baslik;
        int genislik = 0;
        QLineEdit *edit = nullptr;
    };

    void FormShow();
    void bicimleriBelirle(const db::ResultSet &rows);

    QList<Alan> m_alanlar;
    QVBoxLayout *m_alanYerlesimi = nullptr;
    GridLayout m_yerlesim;
    bool m_bicimlerBelli = false;
    bool m_acik = false;
    bool m_gosterildi = false;
};
