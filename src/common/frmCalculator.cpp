/*
 * Splits the calculator into THesapMakinesi, which holds all the arithmetic state, and
 * TCalculator, which only shows it. The machine keeps the entry as display text with a comma, an
 * accumulator, one pending operation, the last operation and operand for a repeated "=", an error
 * flag and the memory. The m_yeniGiris flag marks the shown text as a finished value that the next
 * digit replaces. Every button lambda and every handled key calls one machine method and then
 * guncelle, which copies the display, the pending text and the memory mark into the labels.
 */
#include "frmCalculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
// One limit serves both sides: typed entries stop at 15 digits, and results are printed with 15
// significant digits.
constexpr int kEnCokRakam = 15;
}

// ---------------------------------------------------------------------------------------------
// THesapMakinesi

QString THesapMakinesi::yaz(double value)
{
    // -0.0 compares equal to 0, so a negative zero, for example from 0 × -1, also prints "0".
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    // Results take the shortest form: 1 ÷ 3 prints "0,333333333333333", and very large or very
    // small values switch to exponent form.
    QString text = QString::number(value, 'g', kEnCokRakam);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString THesapMakinesi::bekleyen() const
{
    // The array is indexed by the enum's order, Yok 0 through Bol 4.
    static const QString signs[] = {QString(), QStringLiteral("+"), QStringLiteral("−"), QStringLiteral("×"),
                                    QStringLiteral("÷")};
    if (m_hata || m_bekleyen == Islem::Yok)
        return QString();
    return yaz(m_birikim) + QLatin1Char(' ') + signs[int(m_bekleyen)];
}

double THesapMakinesi::deger() const
{
    // In the error state the entry holds a message, so it is never parsed.
    if (m_hata)
        return 0;
    QString text = m_giris;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text.toDouble();
}

void THesapMakinesi::hataGoster(const QString &mesaj)
{
    // The message is shown in place of the entry. Digits, the comma, MR, C and CE clear it; every
    // other key is ignored until then.
    m_giris = mesaj;
    m_hata = true;
    m_bekleyen = Islem::Yok;
    m_sonIslem = Islem::Yok;
    m_yeniGiris = true;
}

void THesapMakinesi::sonuc(double value)
{
    // Infinity or NaN, for example from 1e300 × 1e300, never reaches the display as a number; it
    // becomes "Taşma".
    if (!std::isfinite(value)) {
        hataGoster(QStringLiteral("Taşma"));
        return;
    }
    m_giris = yaz(value);
    m_yeniGiris = true;
}

double THesapMakinesi::uygula(double a, Islem op, double b)
{
    switch (op) {
    case Islem::Topla: return a + b;
    case Islem::Cikar: return a - b;
    case Islem::Carp: return a * b;
    case Islem::Bol: return a / b;
    case Islem::Yok: break;
    }
    // With no operation, the right operand passes through unchanged.
    return b;
}

void THesapMakinesi::rakam(int d)
{
    if (m_hata)
        temizle();
    if (m_yeniGiris) {
        m_giris = QStringLiteral("0");
        m_yeniGiris = false;
    }
    int digits = 0;
    // Only digits count toward the limit; the sign and the comma do not.
    for (QChar c : std::as_const(m_giris))
        digits += c.isDigit();
    // A lone zero is replaced rather than extended: "0" then 5 gives "5", and "-0" then 5 gives
    // "-5". At 15 digits, further digits are dropped.
    if (m_giris == QLatin1String("0"))
        m_giris.clear();
    else if (m_giris == QLatin1String("-0"))
        m_giris = QStringLiteral("-");
    else if (digits >= kEnCokRakam)
        return;
    m_giris += QChar(u'0' + d);
}

void THesapMakinesi::virgul()
{
    if (m_hata)
        temizle();
    if (m_yeniGiris) {
        m_giris = QStringLiteral("0");
        m_yeniGiris = false;
    }
    // A second comma is ignored, and starting a new entry with the comma gives "0,".
    if (!m_giris.contains(QLatin1Char(',')))
        m_giris += QLatin1Char(',');
}

void THesapMakinesi::islem(Islem op)
{
    if (m_hata)
        return;
    // Operations chain left to right without precedence: for 2 + 3 ×, the "×" key computes 5,
    // shows it and leaves "×" pending. If no number was typed since the last operation key,
    // nothing is computed and only the operation changes.
    if (m_bekleyen != Islem::Yok && !m_yeniGiris) {
        // This check comes before dividing, so the accumulator never takes an infinite value.
        if (m_bekleyen == Islem::Bol && deger() == 0) {
            hataGoster(QStringLiteral("Sıfıra bölünemez"));
            return;
        }
        m_birikim = uygula(m_birikim, m_bekleyen, deger());
        sonuc(m_birikim);
        // sonuc may have set the error on overflow, and the pending operation must then stay
        // cleared.
        if (m_hata)
            return;
    } else if (m_bekleyen == Islem::Yok) {
        // The first operation takes the shown value as its left operand.
        m_birikim = deger();
    }
    // Pressing a second operation right after the first only changes it.
    m_bekleyen = op;
    m_yeniGiris = true;
}

void THesapMakinesi::esittir()
{
    if (m_hata)
        return;
    double left = m_birikim;
    if (m_bekleyen != Islem::Yok) {
        // The operation and the right operand are remembered for repeats: 5 + 3 = gives 8, another
        // "=" gives 11, then 14.
        m_sonIslem = m_bekleyen;
        m_sonIslenen = deger();
    } else if (m_sonIslem != Islem::Yok) {
        left = deger(); // "=" again repeats the last operation on the shown value
    } else {
        // With nothing pending and nothing to repeat, "=" only marks the entry as finished.
        m_yeniGiris = true;
        return;
    }
    // This also covers a repeated division by a remembered zero.
    if (m_sonIslem == Islem::Bol && m_sonIslenen == 0) {
        hataGoster(QStringLiteral("Sıfıra bölünemez"));
        return;
    }
    m_birikim = uygula(left, m_sonIslem, m_sonIslenen);
    // Clearing the pending operation sends the next "=" down the repeat branch.
    m_bekleyen = Islem::Yok;
    sonuc(m_birikim);
}

void THesapMakinesi::yuzde()
{
    if (m_hata)
        return;
    const double x = deger();
    const bool ofFirst = m_bekleyen == Islem::Topla || m_bekleyen == Islem::Cikar;
    // The result replaces the entry but the pending operation stays, so a following "=" applies
    // it.
    sonuc(ofFirst ? m_birikim * x / 100 : x / 100);
}

void THesapMakinesi::temizle()
{
    // Resetting to a default object clears every field, so the memory is copied out and then
    // restored.
    const double bellek = m_bellek;
    const bool dolu = m_bellekDolu;
    *this = THesapMakinesi();
    m_bellek = bellek;
    m_bellekDolu = dolu;
}

void THesapMakinesi::girisiSil()
{
    if (m_hata) {
        temizle();
        return;
    }
    // The accumulator and the pending operation survive; only the entry goes back to "0".
    m_giris = QStringLiteral("0");
    m_yeniGiris = true;
}

void THesapMakinesi::geriSil()
{
    // A finished result cannot be shortened digit by digit.
    if (m_hata || m_yeniGiris)
        return;
    m_giris.chop(1);
    // Removing the last digit of "-5" would leave "-", so the entry falls back to "0".
    if (m_giris.isEmpty() || m_giris == QLatin1String("-"))
        m_giris = QStringLiteral("0");
}

void THesapMakinesi::isaretDegistir()
{
    if (m_hata || m_giris == QLatin1String("0"))
        return;
    // This works on the text, so a result such as "8" becomes "-8" and the entry stays finished.
    if (m_giris.startsWith(QLatin1Char('-')))
        m_giris.remove(0, 1);
    else
        m_giris.prepend(QLatin1Char('-'));
}

void THesapMakinesi::karekok()
{
    if (m_hata)
        return;
    // The square root of a negative number would be NaN, so it is reported as invalid input
    // instead.
    if (deger() < 0) {
        hataGoster(QStringLiteral("Geçersiz giriş"));
        return;
    }
    sonuc(std::sqrt(deger()));
}

void THesapMakinesi::birBolu()
{
    if (m_hata)
        return;
    if (deger() == 0) {
        hataGoster(QStringLiteral("Sıfıra bölünemez"));
        return;
    }
    sonuc(1 / deger());
}

void THesapMakinesi::bellekTemizle()
{
    m_bellek = 0;
    m_bellekDolu = false;
}

void THesapMakinesi::bellekOku()
{
    if (m_hata)
        temizle();
    // MR with an empty memory shows 0.
    sonuc(m_bellek);
}

void THesapMakinesi::bellekKaydet()
{
    if (m_hata)
        return;
    m_bellek = deger();
    // The mark follows the value: storing 0, or M+ and M− bringing the total to 0, hides "M".
    m_bellekDolu = m_bellek != 0;
    // After a memory key, the next digit starts a new entry.
    m_yeniGiris = true;
}

void THesapMakinesi::bellegeEkle()
{
    if (m_hata)
        return;
    m_bellek += deger();
    m_bellekDolu = m_bellek != 0;
    m_yeniGiris = true;
}

void THesapMakinesi::bellektenCikar()
{
    if (m_hata)
        return;
    m_bellek -= deger();
    m_bellekDolu = m_bellek != 0;
    m_yeniGiris = true;
}

bool THesapMakinesi::tus(QChar c)
{
    // Only ASCII digits are accepted. Digits from other scripts also pass isDigit, but their
    // offset from '0' would not give 0–9.
    if (c.isDigit() && c.unicode() < 128) {
        rakam(c.unicode() - u'0');
        return true;
    }
    switch (c.unicode()) {
    case u',':
    // Both separators enter the decimal comma.
    case u'.': virgul(); return true;
    case u'+': islem(Islem::Topla); return true;
    case u'-': islem(Islem::Cikar); return true;
    case u'*':
    case u'x':
    case u'X':
    case u'×': islem(Islem::Carp); return true;
    case u'/':
    case u'÷': islem(Islem::Bol); return true;
    case u'=': esittir(); return true;
    case u'%': yuzde(); return true;
    case u'c':
    case u'C': temizle(); return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------------
// TCalculator

namespace {

// Button kinds, styled apart: digits, operations, clearing, memory and the equals key.
enum Tur { TurRakam, TurIslem, TurKomut, TurBellek, TurEsit };

// The tur values follow enum Tur: 1 for operations, 2 for clearing, 3 for memory and 4 for equals.
// Digits (0) keep the plain button style.
const char *kCalculatorStyle =
    "TCalculator { background: #E9ECF1; }"
    "QLabel#lblEkran { background: white; border: 1px solid #B9C1CD; border-radius: 3px; color: #1B2430;"
    "  padding: 2px 8px; }"
    "QLabel#lblBellek, QLabel#lblIslem { color: #5A6577; }"
    "QPushButton { border: 1px solid #B9C1CD; border-radius: 3px; background: qlineargradient(x1:0, y1:0,"
    "  x2:0, y2:1, stop:0 #FFFFFF, stop:1 #EEF1F5); color: #1B2430; min-height: 26px; font-size: 15px; }"
    "QPushButton:hover { border-color: #7F9BC4; background: #F3F7FD; }"
    "QPushButton:pressed { background: #DCE5F2; }"
    "QPushButton[tur=\"1\"] { color: #0B4F9C; font-weight: bold; }"
    "QPushButton[tur=\"2\"] { color: #A12828; }"
    "QPushButton[tur=\"3\"] { color: #5A6577; font-size: 11px; }"
    "QPushButton[tur=\"4\"] { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4C8FDB,"
    "  stop:1 #2A6CB8); color: white; font-weight: bold; border-color: #245E9F; }";

} // namespace

TCalculator::TCalculator(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Calculator"));
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QLatin1String(kCalculatorStyle));
    // Without this attribute, a QFrame subclass does not paint the style sheet background.
    setAttribute(Qt::WA_StyledBackground);

    lblEkran = new QLabel(this);
    lblEkran->setObjectName(QStringLiteral("lblEkran"));
    lblEkran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblEkran->setMinimumHeight(44);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    lblEkran->setFont(font);
    m_bellek = new QLabel(this);
    m_bellek->setObjectName(QStringLiteral("lblBellek"));
    lblIslem = new QLabel(this);
    lblIslem->setObjectName(QStringLiteral("lblIslem"));
    lblIslem->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblIslem->setFixedHeight(16);

    THesapMakinesi *m = &m_makine;
    using I = THesapMakinesi::Islem;
    auto *grid = new QGridLayout;
    grid->setSpacing(4);
    auto put = [&](int row, int col, QPushButton *b, int rowSpan = 1, int colSpan = 1) {
        grid->addWidget(b, row, col, rowSpan, colSpan);
    };
    put(0, 0, ekle(QStringLiteral("btnMC"), QStringLiteral("MC"), [m] { m->bellekTemizle(); }, TurBellek));
    put(0, 1, ekle(QStringLiteral("btnMR"), QStringLiteral("MR"), [m] { m->bellekOku(); }, TurBellek));
    put(0, 2, ekle(QStringLiteral("btnMS"), QStringLiteral("MS"), [m] { m->bellekKaydet(); }, TurBellek));
    put(0, 3, ekle(QStringLiteral("btnMArti"), QStringLiteral("M+"), [m] { m->bellegeEkle(); }, TurBellek));
    put(0, 4, ekle(QStringLiteral("btnMEksi"), QStringLiteral("M−"), [m] { m->bellektenCikar(); }, TurBellek));
    put(1, 0, ekle(QStringLiteral("btnGeri"), QStringLiteral("←"), [m] { m->geriSil(); }, TurKomut));
    put(1, 1, ekle(QStringLiteral("btnCE"), QStringLiteral("CE"), [m] { m->girisiSil(); }, TurKomut));
    put(1, 2, ekle(QStringLiteral("btnC"), QStringLiteral("C"), [m] { m->temizle(); }, TurKomut));
    put(1, 3, ekle(QStringLiteral("btnIsaret"), QStringLiteral("±"), [m] { m->isaretDegistir(); }, TurIslem));
    put(1, 4, ekle(QStringLiteral("btnKarekok"), QStringLiteral("√"), [m] { m->karekok(); }, TurIslem));
    // The arrays are indexed by digit: 7–9 go on row 2, 4–6 on row 3, 1–3 on row 4, and 0 on row 5
    // spanning two columns, which leaves column 2 for the comma.
    const int digitRow[] = {5, 4, 4, 4, 3, 3, 3, 2, 2, 2};
    const int digitCol[] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    for (int d = 0; d <= 9; ++d) {
        QPushButton *b = ekle(QStringLiteral("btn%1").arg(d), QString::number(d), [m, d] { m->rakam(d); }, TurRakam);
        put(digitRow[d], digitCol[d], b, 1, d == 0 ? 2 : 1);
    }
    put(5, 2, ekle(QStringLiteral("btnVirgul"), QStringLiteral(","), [m] { m->virgul(); }, TurRakam));
    put(2, 3, ekle(QStringLiteral("btnBol"), QStringLiteral("÷"), [m] { m->islem(I::Bol); }, TurIslem));
    put(3, 3, ekle(QStringLiteral("btnCarp"), QStringLiteral("×"), [m] { m->islem(I::Carp); }, TurIslem));
    put(4, 3, ekle(QStringLiteral("btnCikar"), QStringLiteral("−"), [m] { m->islem(I::Cikar); }, TurIslem));
    put(5, 3, ekle(QStringLiteral("btnTopla"), QStringLiteral("+"), [m] { m->islem(I::Topla); }, TurIslem));
    put(2, 4, ekle(QStringLiteral("btnYuzde"), QStringLiteral("%"), [m] { m->yuzde(); }, TurIslem));
    put(3, 4, ekle(QStringLiteral("btnBirBolu"), QStringLiteral("1/x"), [m] { m->birBolu(); }, TurIslem));
    // "=" spans rows 4 and 5 in the last column.
    put(4, 4, ekle(QStringLiteral("btnEsit"), QStringLiteral("="), [m] { m->esittir(); }, TurEsit), 2, 1);

    auto *display = new QHBoxLayout;
    display->addWidget(m_bellek);
    display->addWidget(lblEkran, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(lblIslem);
    layout->addLayout(display);
    layout->addLayout(grid, 1);
    // This fills the labels at once, so the display shows "0" before any click.
    guncelle();
}

QPushButton *TCalculator::ekle(const QString &name, const QString &text, std::function<void()> action, int kind)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    // The style sheet picks each button's colours by this property.
    button->setProperty("tur", kind);
    // The control keeps the keyboard focus, so typing goes on after a click.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The action is moved into the connection, and the refresh after it keeps the labels in step
    // with the machine.
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        action();
        guncelle();
    });
    // Buttons are stored by object name for dugme(); a repeated name would replace the earlier
    // entry.
    m_dugmeler.insert(name, button);
    return button;
}

void TCalculator::guncelle()
{
    lblEkran->setText(m_makine.ekran());
    lblIslem->setText(m_makine.bekleyen());
    m_bellek->setText(m_makine.bellekDolu() ? QStringLiteral("M") : QString());
}

void TCalculator::keyPressEvent(QKeyEvent *event)
{
    bool handled = true;
    switch (event->key()) {
    case Qt::Key_Return:
    // Enter is handled and accepted here, so it triggers "=" rather than the dialog's default
    // button.
    case Qt::Key_Enter: m_makine.esittir(); break;
    case Qt::Key_Backspace: m_makine.geriSil(); break;
    case Qt::Key_Delete: m_makine.girisiSil(); break;
    case Qt::Key_F9: m_makine.isaretDegistir(); break;
    default:
        // Only the first character of the typed text is tried. Ctrl and Alt combinations are
        // passed on instead of being read as keys such as "c".
        handled = !event->text().isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                  && m_makine.tus(event->text().at(0));
        break;
    }
    if (!handled) {
        QFrame::keyPressEvent(event); // Escape and the rest go on to the window
        return;
    }
    guncelle();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// TfrmCalculator

TfrmCalculator::TfrmCalculator(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(QStringLiteral("Hesap Makinası"));
    // The window is freed on closing, so callers must not use the pointer after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(316, 317);
    Calculator = new TCalculator(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Calculator);
    // Focus goes to the control, so keys work without a click first.
    Calculator->setFocus();
}
