/*
 * Computes the amount-weighted average due date of a list of payments. Each amount typed with its
 * due date becomes a row in m_satirlar, and vade::Hesapla recomputes running totals and average
 * day counts from the base date. yeniden then shows the rows by rebuilding the grid's result set
 * and shows the last row's figures below the grid. Amounts are kept as integer hundredths and
 * converted with para::tl only for display. The base date locks after the first amount is entered
 * and can be changed only through btnAdatDegistir followed by leaving the date field, which
 * recomputes every row.
 */
#include "finance/frmVade.h"

#include "common/HataYakalayici.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "core/Para.h"
#include "db/ResultSet.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vade {

// Whole days, with seconds / 86400 truncated toward zero; both sides are at midnight here, so 1
// Jan to 31 Jan gives 30. A due date before the base gives a negative count.
qint64 GunFarki(const QDateTime &baz, const QDateTime &vade) { return baz.secsTo(vade) / 86400; }

// Divides rounding to nearest, with ties going to the even result, and handles negatives by
// rounding the magnitude. Examples: 5/2 → 2, 7/2 → 4, −7/2 → −4. A zero or negative divisor gives
// 0.
qint64 CiftYuvarla(std::int64_t pay, std::int64_t payda)
{
    if (payda <= 0)
        return 0;
    const bool negatif = pay < 0;
    const std::int64_t a = negatif ? -pay : pay;
    std::int64_t b = a / payda;
    const std::int64_t kalan = a % payda;
    if (2 * kalan > payda || (2 * kalan == payda && b % 2 != 0))
        ++b;
    return negatif ? -b : b;
}

// A single cumulative pass: each row's total and average cover itself and all rows before it, so
// the last row carries the figures for the whole list. Example with base 1 Jan: 100,00 due in 10
// days and 300,00 due in 30 days give (10·10000 + 30·30000) / 40000 = 25 days, so the average due
// date is 26 Jan.
void Hesapla(QList<VadeSatiri> &satirlar, const QDateTime &baz)
{
    // Days × kuruş: 10^13 kuruş over 10^5 days still fits in 64 bits.
    std::int64_t toplam = 0, gunTutar = 0;
    for (VadeSatiri &s : satirlar) {
        toplam += s.VD_TUTAR;
        gunTutar += GunFarki(baz, s.VD_VADE) * s.VD_TUTAR;
        s.VD_TOPLAM = toplam;
        s.VD_GUN = CiftYuvarla(gunTutar, toplam);
        s.VD_ORTVADE = baz.date().addDays(s.VD_GUN);
    }
}

} // namespace vade

namespace {

// Serves both as the date-edit display format and as the grid's date column format.
const QString kTarih = QStringLiteral("dd.MM.yyyy");

QDateEdit *tarihKutusu(QWidget *ebeveyn, const char *ad)
{
    auto *k = new QDateEdit(ebeveyn);
    k->setObjectName(QLatin1String(ad));
    k->setDisplayFormat(kTarih);
    k->setCalendarPopup(true);
    k->setMinimumWidth(120);
    return k;
}

QLineEdit *sayiKutusu(QWidget *ebeveyn, const char *ad, bool saltOkunur)
{
    auto *k = new QLineEdit(ebeveyn);
    k->setObjectName(QLatin1String(ad));
    k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    k->setReadOnly(saltOkunur);
    return k;
}

// Only std::exception is caught and reported through HataBildir; the handler's remaining work is
// skipped.
template <typename F>
void guvenli(F &&is)
{
    try {
        is();
    } catch (const std::exception &e) {
        hata::HataBildir(e);
    }
}

} // namespace

TFrmVade::TFrmVade(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmVade"));
    setWindowTitle(QStringLiteral("Vade Tarihi Hesaplama"));
    resize(620, 480);
    auto *duzen = new QVBoxLayout(this);

    auto *ust = new QGroupBox(this);
    auto *ustDuzen = new QGridLayout(ust);
    dtBAZ = tarihKutusu(ust, "dtBAZ");
    dtVade = tarihKutusu(ust, "dtVade");
    numTutar = sayiKutusu(ust, "numTutar", false);
    ustDuzen->addWidget(new QLabel(QStringLiteral("Baz Tarihi"), ust), 0, 0);
    ustDuzen->addWidget(dtBAZ, 1, 0);
    ustDuzen->addWidget(new QLabel(QStringLiteral("Vade Tarihi"), ust), 0, 1);
    ustDuzen->addWidget(dtVade, 1, 1);
    ustDuzen->addWidget(new QLabel(QStringLiteral("Tutar"), ust), 0, 2);
    ustDuzen->addWidget(numTutar, 1, 2);
    duzen->addWidget(ust);

    grdVade = new GridView(this);
    grdVade->setObjectName(QStringLiteral("grdVade"));
    // Column order matches the setColumns order in gridiDoldur.
    GridLayout l;
    const QString tutar = QStringLiteral(",0.00;-,0.00");
    GridColumn anahtar = GridColumn::of(QStringLiteral("INC_KEYNO"), QString(), 40, false);
    GridColumn cTutar = GridColumn::of(QStringLiteral("VD_TUTAR"), QStringLiteral("Tutar"), 120, true, tutar);
    GridColumn cToplam = GridColumn::of(QStringLiteral("VD_TOPLAM"), QStringLiteral("Toplam"), 120, true, tutar);
    GridColumn cGun = GridColumn::of(QStringLiteral("VD_GUN"), QStringLiteral("Gün"), 60);
    cTutar.alignment = cToplam.alignment = cGun.alignment = Qt::AlignRight | Qt::AlignVCenter;
    l.columns << anahtar << GridColumn::of(QStringLiteral("VD_VADE"), QStringLiteral("Vade Tarihi"), 100, true, kTarih)
              << cTutar << cToplam << cGun
              << GridColumn::of(QStringLiteral("VD_ORTVADE"), QStringLiteral("Adat Tarihi"), 100, true, kTarih);
    // Sorting stays off so that a grid row number is always the index into m_satirlar that
    // SatirSil uses.
    l.sortable = false;
    grdVade->setGridLayout(l);
    grdVade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdVade->setContextMenuPolicy(Qt::CustomContextMenu);
    duzen->addWidget(grdVade, 1);

    ppVade = new QMenu(this);
    // With no current row, −1 is passed, which SatirSil ignores.
    mmSatirSil = ppVade->addAction(QStringLiteral("Satır Sil"), this, [this] {
        guvenli([this] { SatirSil(grdVade->currentIndex().isValid() ? grdVade->currentIndex().row() : -1); });
    });
    mmSatirSil->setObjectName(QStringLiteral("mmSatirSil"));
    connect(grdVade, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ppVade->popup(grdVade->viewport()->mapToGlobal(pos)); });

    auto *alt = new QGroupBox(this);
    auto *altDuzen = new QGridLayout(alt);
    numOrtGun = sayiKutusu(alt, "numOrtGun", true);
    dtOrtVade = tarihKutusu(alt, "dtOrtVade");
    dtOrtVade->setReadOnly(true);
    dtOrtVade->setCalendarPopup(false);
    dtOrtVade->setButtonSymbols(QAbstractSpinBox::NoButtons);
    numToplam = sayiKutusu(alt, "numToplam", true);
    altDuzen->addWidget(new QLabel(QStringLiteral("Ort. Gün"), alt), 0, 0);
    altDuzen->addWidget(numOrtGun, 1, 0);
    altDuzen->addWidget(new QLabel(QStringLiteral("Ort Vade"), alt), 0, 1);
    altDuzen->addWidget(dtOrtVade, 1, 1);
    altDuzen->addWidget(new QLabel(QStringLiteral("Toplam"), alt), 0, 2);
    altDuzen->addWidget(numToplam, 1, 2);
    btnAdatDegistir = new QPushButton(QStringLiteral("Baz Tarih Değiştir"), alt);
    btnAdatDegistir->setObjectName(QStringLiteral("btnAdatDegistir"));
    btnTemizle = new QPushButton(QStringLiteral("Temizle"), alt);
    btnTemizle->setObjectName(QStringLiteral("btnTemizle"));
    btnKapat = new QPushButton(QStringLiteral("Kapat"), alt);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    // Keeps Enter from acting as a click on a focused button, so it reaches keyPressEvent and
    // moves the focus on.
    for (QPushButton *b : {btnAdatDegistir, btnTemizle, btnKapat})
        b->setAutoDefault(false);
    altDuzen->addWidget(btnAdatDegistir, 2, 0);
    altDuzen->addWidget(btnTemizle, 2, 1);
    altDuzen->addWidget(btnKapat, 2, 2);
    duzen->addWidget(alt);

    // editingFinished fires on Enter or on focus loss; either one adds the typed amount.
    connect(numTutar, &QLineEdit::editingFinished, this, [this] { guvenli([this] { numTutarExit(); }); });
    connect(dtBAZ, &QDateEdit::editingFinished, this, [this] { guvenli([this] { dtBAZExit(); }); });
    connect(btnAdatDegistir, &QPushButton::clicked, this, [this] { btnAdatDegistirClick(); });
    connect(btnTemizle, &QPushButton::clicked, this, [this] { guvenli([this] { btnTemizleClick(); }); });
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    // Called here and again on every show, so each opening starts with an empty list and today's
    // dates.
    FormShow();
}

void TFrmVade::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFrmVade::keyPressEvent(QKeyEvent *event)
{
    // Enter moves on like Tab, so an amount is entered without the mouse.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Midnight matches the time given to the due dates, so GunFarki counts whole days.
QDateTime TFrmVade::baz() const { return QDateTime(dtBAZ->date(), QTime(0, 0)); }

void TFrmVade::tabloyuAc()
{
    m_satirlar.clear();
    gridiDoldur();
}

void TFrmVade::girisiSifirla()
{
    dtVade->setDate(bugun());
    numTutar->setText(QStringLiteral("0,00"));
}

void TFrmVade::FormShow()
{
    dtBAZ->setDate(bugun());
    dtBAZ->setReadOnly(false);
    // Row keys restart at 1 after each reset.
    m_sayac = 0;
    m_bazDegisti = false;
    girisiSifirla();
    tabloyuAc();
    alttakileriGoster(0, 0, bugun());
}

void TFrmVade::alttakileriGoster(std::int64_t toplam, qint64 gun, const QDate &ortVade)
{
    numToplam->setText(para::tutarYaz(toplam));
    numOrtGun->setText(para::sayiYaz(gun, 0, 0));
    dtOrtVade->setDate(ortVade);
}

// Rebuilds the whole result set from m_satirlar on every change. Dates are written as ISO text and
// amounts converted from hundredths to TL.
void TFrmVade::gridiDoldur()
{
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("INC_KEYNO"), QStringLiteral("VD_VADE"), QStringLiteral("VD_TUTAR"),
                   QStringLiteral("VD_TOPLAM"), QStringLiteral("VD_GUN"), QStringLiteral("VD_ORTVADE")});
    for (const VadeSatiri &s : m_satirlar) {
        rs.beginRow();
        rs.setInt(0, s.INC_KEYNO);
        rs.setText(1, s.VD_VADE.date().toString(Qt::ISODate));
        rs.setFloat(2, para::tl(s.VD_TUTAR));
        rs.setFloat(3, para::tl(s.VD_TOPLAM));
        rs.setInt(4, s.VD_GUN);
        rs.setText(5, s.VD_ORTVADE.toString(Qt::ISODate));
    }
    grdVade->setResultSet(std::move(rs));
}

void TFrmVade::yeniden()
{
    vade::Hesapla(m_satirlar, baz());
    gridiDoldur();
    if (m_satirlar.isEmpty()) {
        // Nothing left: the totals of rows that are gone are not shown any more.
        alttakileriGoster(0, 0, dtBAZ->date());
        return;
    }
    const VadeSatiri &son = m_satirlar.last();
    // The last row's cumulative figures are the totals for the whole list.
    alttakileriGoster(son.VD_TOPLAM, son.VD_GUN, son.VD_ORTVADE);
}

// A text that does not read as a number with two decimals, and is not blank, is rejected with a
// warning and nothing else changes. Any other input ends with the base date locked and the entry
// fields reset.
void TFrmVade::numTutarExit()
{
    const QString yazi = numTutar->text().trimmed();
    const para::OkunanSayi tutar = para::sayiOku(yazi, 2, true);
    if (!tutar && !tutar.bos) {
        // The typed text stays for correcting.
        UyariGoster(tutar.hata, Dikkat);
        numTutar->setFocus();
        numTutar->selectAll();
        return;
    }
    // Only positive amounts become rows; the reset value "0,00" or a blank field adds nothing.
    if (tutar.birim && *tutar.birim > 0) {
        VadeSatiri s;
        s.INC_KEYNO = ++m_sayac;
        s.VD_VADE = QDateTime(dtVade->date(), QTime(0, 0));
        s.VD_TUTAR = *tutar.birim;
        m_satirlar.append(s);
        yeniden();
        // Selects the new last row; column 1 (the due date) is used because column 0 is the key.
        grdVade->setCurrentIndex(grdVade->model()->index(int(m_satirlar.size()) - 1, 1));
    }
    // Locking the base date here keeps all rows computed from one base.
    dtBAZ->setReadOnly(true);
    girisiSifirla();
    dtVade->setFocus();
}

void TFrmVade::SatirSil(int satir)
{
    if (satir < 0 || satir >= m_satirlar.size())
        return;
    m_satirlar.removeAt(satir);
    yeniden();
}

// The flag makes the next dtBAZExit apply the new base; without it dtBAZExit returns at once.
void TFrmVade::btnAdatDegistirClick()
{
    m_bazDegisti = true;
    dtBAZ->setReadOnly(false);
    dtBAZ->setFocus();
}

void TFrmVade::dtBAZExit()
{
    if (!m_bazDegisti)
        return;
    m_bazDegisti = false;
    dtBAZ->setReadOnly(true);
    dtVade->setFocus();
    // With no rows there is nothing to recompute, and the totals below are left as they are.
    if (!m_satirlar.isEmpty())
        yeniden();
}

// Also unlocks the base date, as at first show, so the next list may start from another base.
void TFrmVade::btnTemizleClick()
{
    tabloyuAc();
    girisiSifirla();
    alttakileriGoster(0, 0, bugun());
    dtBAZ->setReadOnly(false);
    dtBAZ->setFocus();
}
