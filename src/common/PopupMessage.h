#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

// The desktop alert: a small frameless window at the bottom right of the screen with a header,
// the message and the alert icon. It fades in, stays, fades out and deletes itself; it never takes
// the focus from the window the user works in. A click on it runs the caller's action.
class TPopupMessage : public QWidget {
    Q_OBJECT
public:
    // The fade: steps of the opacity, their pace and the time in between.
    struct Zamanlama {
        int adim = 10;          // opacity steps of each fade
        int girisAdimMs = 25;   // fade in
        int bekleMs = 3000;     // fully shown
        int cikisAdimMs = 50;   // fade out
    };
    // Shared by every alert; tests shorten it.
    static Zamanlama &zamanlama();

    TPopupMessage(const QString &baslik, const QString &mesaj, std::function<void()> tiklaninca = {});

    // Places the alert at the bottom right of the available screen area and starts the fade.
    void goster();

    QLabel *lblBaslik = nullptr;
    QLabel *lblMesaj = nullptr;
    QLabel *ImageAlert = nullptr;

    // The program's alert picture, drawn (32 × 32).
    static QPixmap uyariResmi();
    // "Uyari (3)" for the count text "3".
    static QString baslikMetni(const QString &adet);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void adimAt();

    enum class Evre { Giris, Bekle, Cikis };
    QTimer *m_zamanlayici = nullptr;
    Evre m_evre = Evre::Giris;
    int m_adim = 0;
    Zamanlama m_zaman;
    std::function<void()> m_tiklaninca;
};

// Shows a desktop alert with the header "Uyari (<adet>)" and the message; the alert lives on its
// own. Returns it for whoever wants to look at it while it is shown.
TPopupMessage *PopupMessage(const QString &mesaj, const QString &adet, std::function<void()> tiklaninca = {});
