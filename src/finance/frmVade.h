#pragma once

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QList>

#include <cstdint>
#include <functional>

class GridView;
class QAction;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;

// One entered amount of the due-date calculator with the figures up to and including it.
struct VadeSatiri {
    int INC_KEYNO = 0;
    QDateTime VD_VADE;
    std::int64_t VD_TUTAR = 0;   // kuruş
    std::int64_t VD_TOPLAM = 0;  // kuruş, running total
    qint64 VD_GUN = 0;           // average days up to this row
    QDate VD_ORTVADE;            // base date + VD_GUN
};

// The weighted average due date: each amount counts with its whole days from the base date.
namespace vade {
// Whole days from the base to the due date, the fraction cut off towards zero.
qint64 GunFarki(const QDateTime &baz, const QDateTime &vade);
// pay ÷ payda (payda > 0) to the nearest whole number, halves to the even neighbour.
qint64 CiftYuvarla(std::int64_t pay, std::int64_t payda);
// Recomputes every row in entry order, both sums from 0: running totals, days and dates.
void Hesapla(QList<VadeSatiri> &satirlar, const QDateTime &baz);
} // namespace vade

// "Vade Tarihi Hesaplama": amounts with due dates in, the average due date and the total out.
class TFrmVade : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVade(QWidget *parent = nullptr);

    // Today; tests fix it.
    std::function<QDate()> bugun = [] { return QDate::currentDate(); };

    void FormShow();
    // Leaving the amount box: a positive amount becomes a row; the entry is reset either way.
    void numTutarExit();
    void SatirSil(int satir);
    void btnAdatDegistirClick();
    void dtBAZExit();
    void btnTemizleClick();

    const QList<VadeSatiri> &satirlar() const { return m_satirlar; }

    QDateEdit *dtBAZ = nullptr, *dtVade = nullptr, *dtOrtVade = nullptr;
    QLineEdit *numTutar = nullptr, *numOrtGun = nullptr, *numToplam = nullptr;
    GridView *grdVade = nullptr;
    QPushButton *btnAdatDegistir = nullptr, *btnTemizle = nullptr, *btnKapat = nullptr;
    QMenu *ppVade = nullptr;
    QAction *mmSatirSil = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void tabloyuAc();
    void girisiSifirla();
    void yeniden();
    void gridiDoldur();
    void alttakileriGoster(std::int64_t toplam, qint64 gun, const QDate &ortVade);
    QDateTime baz() const;

    QList<VadeSatiri> m_satirlar;
    int m_sayac = 0;
    bool m_bazDegisti = false;
};
