#pragma once

#include <QFrame>
#include <QVariant>

class GridView;
class QLabel;
class QLineEdit;
class QToolButton;

// The record navigator under a grid: first, prior page, prior, next, next page, last, a bookmark
// (set and go to) and a filter box. Moving selects the row and keeps it in sight; rows the filter
// hides are skipped. The bookmark remembers the row's key value when a key field is given, so it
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
    // Shows only the rows of which a visible cell contains the text (case-insensitive, Turkish
    // letters folded); an empty text shows all.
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
    int adimla(int from, int step) const; // the visible row |step| visible rows away, clamped
    int sayfaBoyu() const;
    void filtreyiUygula();
    void durumuGoster();

    GridView *m_view;
    QString m_keyField;
    QVariant m_yerIsareti; // key value, or the row number without a key field
    bool m_yerIsaretiVar = false;
    QString m_filtre;
};
