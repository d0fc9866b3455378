#pragma once

#include "db/Database.h"
#include "db/Param.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

class QKeyEvent;
class QLabel;
class QToolButton;

// An editable query: the rows of one statement held in memory, changed one row at a time and
// written back with explicit statements keyed on the row's key column. It is also the model of
// the grid that shows it; editing a cell starts editing its row.
class TKayitSorgusu : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Durum { Kapali, Gozat, Duzenle, Ekle, AnahtarAra };
    Q_ENUM(Durum)

    explicit TKayitSorgusu(QObject *parent = nullptr);

    db::Database veritabani;
    QString sql;               // the select statement
    db::Params parametreler;   // its parameters
    QString tabloAdi;          // the table the rows are written back to
    QString anahtarAlan;       // the key column: identifies a row in update and delete
    QStringList yazilanAlanlar; // columns written back; empty: every column but the key
    QVariantMap varsayilanlar; // values a new row starts with

    // Called before a row is deleted; false keeps the row. Subclasses ask for confirmation here.
    std::function<bool()> silmedenOnce;
    // Called before a row is written; throwing stops the write and keeps the row in edit.
    std::function<void()> kaydetmedenOnce;

    void Open();    // throws db::DbError
    void Close();
    bool Active() const { return m_durum != Durum::Kapali; }
    Durum State() const { return m_durum; }
    bool duzenleniyor() const; // edit, insert or set-key

    int RecordCount() const { return m_satirlar.size(); }
    int RecNo() const { return m_satir; } // the current row, -1 when there is none
    void setRecNo(int row);               // writes the row being edited first
    QStringList alanlar() const { return m_alanlar; }

    // The current row's value; while editing, the edited value.
    QVariant FieldByName(const QString &alan) const;
    // Starts editing the current row when browsing.
    void setFieldByName(const QString &alan, const QVariant &deger);

    void Insert(); // adds a row with the default values at the end and starts inserting it
    void Edit();
    void Post();   // throws db::DbError; the row stays in edit
    void Cancel();
    void Delete(); // deletes the current row when there is one; throws db::DbError

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void setBaslik(const QString &alan, const QString &baslik);

signals:
    void durumDegisti(TKayitSorgusu::Durum durum); // the data source's state change
    void satirDegisti(int row);

private:
    int alanNo(const QString &alan) const; // throws db::DbError for an unknown column
    bool yazilir(const QString &alan) const;
    void setDurum(Durum durum);
    void yeniden(const std::function<bool(const QVariantList &)> &bulunacak);
    void insertYaz();
    void updateYaz();

    QStringList m_alanlar;
    QList<QVariantList> m_satirlar;
    QVariantList m_tampon; // the row being edited or inserted; m_satirlar keeps what was read
    QHash<int, QString> m_basliklar;
    int m_satir = -1;
    int m_eklemeOncesi = -1; // the current row before an insert, current again when it is cancelled
    Durum m_durum = Durum::Kapali;
};

// The record-maintenance window: a left bar with the four data buttons over one editable query
// and a client area (pnlBase) for the subclass. Opens maximised and frees itself when closed.
class TBaseForm : public QWidget {
    Q_OBJECT
public:
    explicit TBaseForm(const db::Database &db, QWidget *parent = nullptr);
    ~TBaseForm() override;

    QWidget *pnlTuslar = nullptr;
    QLabel *lblIslemler = nullptr;
    QToolButton *btnEkle = nullptr;   // "Kayıt Ekle"
    QToolButton *btnSIL = nullptr;    // "Kayıt Sil"
    QToolButton *btnKAYDET = nullptr; // "Kaydet"
    QToolButton *btnVAZGEC = nullptr; // "Vazgeç"
    QWidget *pnlBase = nullptr;
    TKayitSorgusu *qryKayit = nullptr;

    // Button handlers; a database error is shown as "Hata : " and the text.
    void btnEkleClick();
    void btnSILClick();
    void btnKAYDETClick();
    void btnVAZGECClick();

    // Editing: "Kaydet" and "Vazgeç" on, the others off; open otherwise: the reverse; closed: all
    // four off.
    void TuslariAyarla(const TKayitSorgusu &query);

protected:
    // Enter moves the focus to the next control instead of reaching it; true when swallowed.
    bool FormKeyPress(QKeyEvent *event);
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    template <typename Fn> void hataGoster(Fn &&fn);
};
