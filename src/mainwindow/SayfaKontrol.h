#pragma once

#include <QPointer>
#include <QTabWidget>

class QLabel;

// A page control whose pages are addressed by the page widget rather than by index, so that
// visibility rules read like the design ("tabCariHareket visible"). Pages are created empty with a
// quiet caption in the middle until the work area that owns the page puts its content in.
// sayfaGosterildi/sayfaGizlendi are the pages' show and hide events.
class SayfaKontrol : public QTabWidget {
    Q_OBJECT
public:
    explicit SayfaKontrol(const QString &objectName, QWidget *parent = nullptr);

    // Adds an empty page named objectName with the caption shown on its tab.
    QWidget *sayfaEkle(const QString &objectName, const QString &caption);

    void setSayfaGorunur(QWidget *sayfa, bool gorunur);
    bool sayfaGorunur(QWidget *sayfa) const;
    // Makes the page current when it is visible; false otherwise.
    bool sayfaAc(QWidget *sayfa);
    // Forgets the shown page (its hide event runs), so that opening any page, the same one
    // included, runs that page's show event again.
    void secimiTemizle();
    // The page whose show event ran last; nullptr after secimiTemizle().
    QWidget *gosterilenSayfa() const { return m_gosterilen; }

    // Puts content into a page in place of its placeholder caption.
    static void icerikYerlestir(QWidget *sayfa, QWidget *icerik);
    // The placeholder caption of a page, nullptr once the content is in.
    static QLabel *yerTutucu(QWidget *sayfa);

signals:
    void sayfaGosterildi(QWidget *sayfa);
    void sayfaGizlendi(QWidget *sayfa);

private:
    void gecis(QWidget *yeni);

    QPointer<QWidget> m_gosterilen;
};
