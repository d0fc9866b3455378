#pragma once

#include <QDialog>
#include <QFrame>
#include <QHash>
#include <functional>

class QLabel;
class QPushButton;

// The arithmetic of the calculator, kept apart from its buttons: a desk calculator with one
// pending operation, repeat on "=", percent, memory and the Turkish decimal comma.
class THesapMakinesi {
public:
    enum class Islem { Yok, Topla, Cikar, Carp, Bol };

    void rakam(int d);
    void virgul();
    void islem(Islem op);
    void esittir();
    // With a pending addition or subtraction x% is x percent of the first operand
    // (200 + 10 % = 220); otherwise x / 100 (200 × 10 % = 20).
    void yuzde();
    void temizle();        // C: everything but the memory
    void girisiSil();      // CE: the entry only
    void geriSil();        // the last typed digit
    void isaretDegistir(); // ±
    void karekok();
    void birBolu();
    void bellekTemizle();
    void bellekOku();
    void bellekKaydet();
    void bellegeEkle();
    void bellektenCikar();

    // One key as typed ("7", ",", "+", "*", "=", "%", ...); false when it is no calculator key.
    bool tus(QChar c);

    QString ekran() const { return m_giris; } // what the display shows
    QString bekleyen() const;                  // the first operand and the pending operation ("12 +")
    bool hata() const { return m_hata; }
    bool bellekDolu() const { return m_bellekDolu; }
    double deger() const;                      // the display's value

private:
    static QString yaz(double value);
    void sonuc(double value); // shows a result, or the error for a non-finite one
    void hataGoster(const QString &mesaj);
    double uygula(double a, Islem op, double b);

    QString m_giris = QStringLiteral("0");
    double m_birikim = 0;
    Islem m_bekleyen = Islem::Yok;
    Islem m_sonIslem = Islem::Yok;
    double m_sonIslenen = 0;
    bool m_yeniGiris = true;
    bool m_hata = false;
    double m_bellek = 0;
    bool m_bellekDolu = false;
};

// The calculator control: a display and the buttons, driven by mouse or keyboard.
class TCalculator : public QFrame {
    Q_OBJECT
public:
    explicit TCalculator(QWidget *parent = nullptr);

    THesapMakinesi &makine() { return m_makine; }
    QLabel *lblEkran = nullptr;
    QLabel *lblIslem = nullptr; // the pending operation above the display
    QPushButton *dugme(const QString &name) const { return m_dugmeler.value(name); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void guncelle();
    QPushButton *ekle(const QString &name, const QString &text, std::function<void()> action, int kind);

    THesapMakinesi m_makine;
    QLabel *m_bellek = nullptr;
    QHash<QString, QPushButton *> m_dugmeler;
};

// "Hesap Makinası": the calculator filling a small tool window; Escape closes it and it frees
// itself on closing (create with new, then exec()).
class TfrmCalculator : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalculator(QWidget *parent = nullptr);

    TCalculator *Calculator = nullptr;
};
