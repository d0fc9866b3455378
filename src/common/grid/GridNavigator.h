#pragma once

#include <QFrame>
#include <QVariant>

class GridView;
class QLabel;
class QLineEdit;
class QToolButton;

// The record navigator under a grid: first, prior page, prior, next, next page, last, a bookmark
// (set and go to) and a filter box. Moving selects the row and keeps it in sight. The filter box
// is the model's text filter, so moves, the counter and the footer work on the rows it keeps
// together with the filter row's column filters. The bookmark remembers the row's key value when a key field is given, so it
// finds the same record after the rows were reloaded.
class GridNavigator : public QFrame {
    Q_OBJECT
public:
    explicit GridNavigator(GridView *view, const QString &keyField = {}, QWidget *parent = nullptr);

    void ilk();
    void oncekiSayfa();
    void onceki();
    void sonraki();
    void sonrakiSayfa();
    void son();
    void yerIsaretiKoy();
    bool yerIsaretineGit(); // false when the bookmarked record is no longer there
    // Shows only the rows of which a visible cell contains the text (GridModel::setTextFilter); the
    // current record stays current when it is still shown. An empty text shows all.
    void filtrele(const QString &metin);

    int gorunenSatirSayisi() const;
    int currentRow() const; // model row, -1 when none

    QToolButton *btnIlk = nullptr, *btnOncekiSayfa = nullptr, *btnOnceki = nullptr;
    QToolButton *btnSonraki = nullptr, *btnSonrakiSayfa = nullptr, *btnSon = nullptr;
    QToolButton *btnYerIsareti = nullptr, *btnYerIsaretineGit = nullptr, *btnFiltre = nullptr;
    QLineEdit *edtFiltre = nullptr;
    QLabel *lblKayit = nullptr; // "3 / 12"

private:
    QToolButton *dugme(const QString &ad, const QString &ipucu, const QIcon &ikon);
    void satiraGit(int row);
    int adimla(int from, int step) const; // the row |step| rows away, clamped; -1 when none
    int sayfaBoyu() const;
    void durumuGoster();
    void modeleBaglan();
    void ilkSatiraKonumlan(); // a list with rows always has a current one

    GridView *m_view;
    QString m_keyField;
    QVariant m_yerIsareti; // key value, or the result-set row without a key field
    bool m_yerIsaretiVar = false;
    QList<QMetaObject::Connection> m_baglantilar;
};
