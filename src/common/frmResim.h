#pragma once

#include "db/Database.h"

#include <QDialog>
#include <QPoint>
#include <functional>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// A list of products the picture viewer steps through. Moving in it moves the list the viewer
// was opened from, so the grid shows the product the viewer shows.
class TStokListesi {
public:
    virtual ~TStokListesi();
    virtual bool Onceki() = 0;  // false at the first row; the row stays
    virtual bool Sonraki() = 0; // false at the last row; the row stays
    virtual QString StokKodu() const = 0;
    virtual QString StokAdi() const = 0;
};

// The rows of an item view: its current row moves; the code and the name are read from the
// given columns.
class TGridStokListesi : public TStokListesi {
public:
    TGridStokListesi(QAbstractItemView *view, int kodSutunu, int adSutunu);
    bool Onceki() override;
    bool Sonraki() override;
    QString StokKodu() const override;
    QString StokAdi() const override;

private:
    bool git(int delta);
    QString deger(int column) const;

    QAbstractItemView *m_view;
    int m_kod;
    int m_ad;
};

// The product picture viewer "Stok Resim": the pictures kept for the product in the ERP's
// document store, one tab each; "Geri" and "İleri" step through the list behind it, if any.
class TfrmResim : public QDialog {
    Q_OBJECT
public:
    explicit TfrmResim(const db::Database &db, QWidget *parent = nullptr);

    QString sStok;                 // product code
    QString sIsim;                 // product name
    TStokListesi *fquery = nullptr; // optional list to browse; not owned

    QLineEdit *edtKod = nullptr;
    QPlainTextEdit *edtIsim = nullptr;
    QTabWidget *pageResim = nullptr;
    QPushButton *btnGeri = nullptr;
    QPushButton *btnIleri = nullptr;
    QPushButton *btnTamam = nullptr;

    // Fills the code and the name and loads the pictures; runs when the window is shown.
    void FormShow();
    // Replaces the tabs with the pictures of the product in edtKod. Throws db::DbError.
    void ResimYukle();
    void btnGeriClick();
    void btnIleriClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void adim(bool ileri);
    void resimleriTemizle();
    void hataGoster(const std::function<void()> &fn);

    db::Database m_db;
    QWidget *m_arka = nullptr;
    QPoint m_surukleme;
    bool m_surukleniyor = false;
};
