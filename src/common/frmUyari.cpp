/*
 * Builds the message dialog TfrmUyari and the yes/no dialog TfrmSorgu from shared helpers.
 * mesajResmi draws each message picture at run time with QPainter: a tick, a warning triangle, an
 * exclamation disc or a question disc. Both dialogs use one style sheet that matches the panels by
 * object name. Each has a picture strip on the left, a white message panel, and a button bar
 * below. TfrmUyari keeps three pictures and setMesaj shows only the one that matches the kind,
 * while TfrmSorgu has one fixed picture.
 */
#include "frmUyari.h"

#include "core/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The pixmap is allocated in device pixels and tagged with the ratio, so callers draw in logical
// units and the result stays sharp on high-DPI screens. Without a QGuiApplication the ratio is 1.
// The fill starts fully transparent.
QPixmap blankCanvas(int size)
{
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QLinearGradient verticalGradient(const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// The outline is 2.5% of the disc's width, in a darker shade of the bottom colour.
void disc(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    p.setPen(QPen(bottom.darker(125), r.width() * 0.025));
    p.setBrush(verticalGradient(r, top, bottom));
    p.drawEllipse(r);
}

// An exclamation mark as a tapered bar and a dot, centred on x between top and bottom.
void exclamation(QPainter &p, qreal x, qreal top, qreal bottom, qreal width, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The dot's diameter is 1.1 bar widths. The bar stops 1.6 dot diameters above the bottom and
    // narrows from full width to 0.64 width. For example, at a width of 6.72 and a bottom of
    // 43.68, the dot is about 7.39 across and the bar ends at about 31.85.
    const qreal dot = width * 1.1;
    const qreal barBottom = bottom - dot * 1.6;
    QPainterPath bar;
    bar.moveTo(x - width / 2, top);
    bar.lineTo(x + width / 2, top);
    bar.lineTo(x + width * 0.32, barBottom);
    bar.lineTo(x - width * 0.32, barBottom);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QPointF(x, bottom - dot / 2), dot / 2, dot / 2);
}

QLabel *pictureLabel(QWidget *parent, const QString &name, MesajResmi resim)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(mesajResmi(resim, 56));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *messageLabel(QWidget *parent, int pixelSize)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblMesaj"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Plain text format keeps markup in the message from being interpreted, and the text can still
    // be selected and copied with the mouse.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font;
    // The list of font families gives fallbacks when the first family is not installed.
    font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton *dialogButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumSize(96, 30);
    // With autoDefault off, a focused button does not take over Enter from the button set as
    // default.
    button->setAutoDefault(false);
    return button;
}

// The white message area beside the picture strip and above the button bar.
const char *kDialogStyle =
    "QWidget#pnlMesaj { background: white; }"
    "QWidget#pnlResim { background: #F2F4F8; border-right: 1px solid #DDE1E8; }"
    "QWidget#pnlTuslar { background: #ECEEF2; border-top: 1px solid #D5D9E0; }"
    "QLabel#lblMesaj { color: #1F2933; }"
    "QPushButton#btnCopy { border: 1px solid transparent; border-radius: 3px; background: transparent; }"
    "QPushButton#btnCopy:hover { border-color: #B8C2D0; background: #EEF2F7; }";

QWidget *buttonBar(QWidget *parent, const QList<QPushButton *> &buttons)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("pnlTuslar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(12, 8, 12, 8);
    // A stretch on each side centres the buttons in the bar.
    layout->addStretch();
    for (QPushButton *b : buttons)
        layout->addWidget(b);
    layout->addStretch();
    return bar;
}

QIcon copyIcon()
{
    // The icon is two overlapping rounded sheets, a grey one behind a white one, drawn on a
    // 16-pixel transparent canvas.
    QPixmap pixmap = blankCanvas(16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x55, 0x60, 0x70), 1.2));
    p.setBrush(QColor(0xE4, 0xE8, 0xEE));
    p.drawRoundedRect(QRectF(1.5, 1.5, 9, 10), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(5.5, 4.5, 9, 10), 1.5, 1.5);
    return QIcon(pixmap);
}

} // namespace

QPixmap mesajResmi(MesajResmi resim, int size)
{
    QPixmap pixmap = blankCanvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The round pictures are inset 6% of the size on every side.
    const QRectF round(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
    switch (resim) {
    case MesajResmi::Olumlu: {
        disc(p, round, QColor(0x5C, 0xC0, 0x63), QColor(0x2E, 0x8B, 0x3E));
        QPainterPath tick;
        tick.moveTo(s * 0.29, s * 0.52);
        tick.lineTo(s * 0.44, s * 0.67);
        tick.lineTo(s * 0.72, s * 0.36);
        p.setPen(QPen(Qt::white, s * 0.10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        break;
    }
    case MesajResmi::Dikkat: {
        QPainterPath triangle;
        triangle.moveTo(s * 0.5, s * 0.07);
        triangle.lineTo(s * 0.95, s * 0.88);
        triangle.lineTo(s * 0.05, s * 0.88);
        triangle.closeSubpath();
        const QColor edge(0xD9, 0x8A, 0x00);
        p.setPen(QPen(edge, s * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(verticalGradient(triangle.boundingRect(), QColor(0xFF, 0xD4, 0x4F), QColor(0xFF, 0xA7, 0x26)));
        p.drawPath(triangle);
        exclamation(p, s * 0.5, s * 0.33, s * 0.80, s * 0.11, QColor(0x3E, 0x2A, 0x10));
        break;
    }
    case MesajResmi::Uyari:
        disc(p, round, QColor(0xEF, 0x53, 0x50), QColor(0xB7, 0x1C, 0x1C));
        exclamation(p, s * 0.5, s * 0.22, s * 0.78, s * 0.12, Qt::white);
        break;
    case MesajResmi::Sorgu: {
        disc(p, round, QColor(0x42, 0xA5, 0xF5), QColor(0x15, 0x65, 0xC0));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        // The glyph is 62% of the picture size, and never smaller than one pixel, so very small
        // sizes still give a valid font. It is drawn 1% lower than the disc's centre.
        font.setPixelSize(qMax(1, int(s * 0.62)));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(round.translated(0, s * 0.01), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return pixmap;
}

TfrmUyari::TfrmUyari(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmUyari"));
    setWindowTitle(QStringLiteral("Uyarı"));
    setStyleSheet(QLatin1String(kDialogStyle));
    resize(360, 257);
    setMinimumSize(360, 257);

    auto *pnlResim = new QWidget(this);
    pnlResim->setObjectName(QStringLiteral("pnlResim"));
    pnlResim->setAttribute(Qt::WA_StyledBackground);
    // The pictures are created once and all start hidden. setMesaj shows at most one of them.
    pnlResim->setFixedWidth(92);
    imgOlumlu = pictureLabel(pnlResim, QStringLiteral("imgOlumlu"), MesajResmi::Olumlu);
    imgDikkat = pictureLabel(pnlResim, QStringLiteral("imgDikkat"), MesajResmi::Dikkat);
    imgUyari = pictureLabel(pnlResim, QStringLiteral("imgUyari"), MesajResmi::Uyari);
    auto *pictures = new QVBoxLayout(pnlResim);
    for (QLabel *img : {imgOlumlu, imgDikkat, imgUyari}) {
        img->hide();
        pictures->addWidget(img);
    }

    auto *pnlMesaj = new QWidget(this);
    pnlMesaj->setObjectName(QStringLiteral("pnlMesaj"));
    pnlMesaj->setAttribute(Qt::WA_StyledBackground);
    btnCopy = new QPushButton(pnlMesaj);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setFixedSize(25, 25);
    btnCopy->setIcon(copyIcon());
    btnCopy->setToolTip(QStringLiteral("Mesajı kopyala"));
    btnCopy->setAutoDefault(false);
    // The copy button never takes focus, so keyboard focus stays on Tamam.
    btnCopy->setFocusPolicy(Qt::NoFocus);
    lblMesaj = messageLabel(pnlMesaj, 13);
    auto *message = new QVBoxLayout(pnlMesaj);
    message->setContentsMargins(14, 4, 4, 14);
    message->addWidget(btnCopy, 0, Qt::AlignRight);
    message->addWidget(lblMesaj, 1);

    btnTamam = dialogButton(this, QStringLiteral("btnTamam"), QStringLiteral("Tamam"));
    btnTamam->setDefault(true);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCopy, &QPushButton::clicked, this, &TfrmUyari::btnCopyClick);

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(pnlResim);
    body->addWidget(pnlMesaj, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(buttonBar(this, {btnTamam}));
    btnTamam->setFocus();
}

// Each call shows the picture for the kind and hides the others. Kinds from Olumlu through Uyari
// also pick a title by their value. Any other value shows no picture and the title "Mesaj".
void TfrmUyari::setMesaj(const QString &text, int kind)
{
    static const QString titles[] = {QStringLiteral("Bilgi"), QStringLiteral("Dikkat"), QStringLiteral("Uyarı")};
    lblMesaj->setText(text);
    imgOlumlu->setVisible(kind == Olumlu);
    imgDikkat->setVisible(kind == Dikkat);
    imgUyari->setVisible(kind == Uyari);
    setWindowTitle(kind >= Olumlu && kind <= Uyari ? titles[kind] : QStringLiteral("Mesaj"));
}

void TfrmUyari::btnCopyClick()
{
    // Copies the label's plain text as it is currently set.
    QGuiApplication::clipboard()->setText(lblMesaj->text());
}

// Same layout as TfrmUyari, but with a narrower strip holding one question picture, a larger
// message font, and Evet and Hayır buttons. Evet is the default button, so Enter answers yes.
TfrmSorgu::TfrmSorgu(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSorgu"));
    setWindowTitle(QStringLiteral("Onay"));
    setStyleSheet(QLatin1String(kDialogStyle));
    resize(326, 220);
    setMinimumSize(326, 220);

    auto *pnlResim = new QWidget(this);
    pnlResim->setObjectName(QStringLiteral("pnlResim"));
    pnlResim->setAttribute(Qt::WA_StyledBackground);
    pnlResim->setFixedWidth(84);
    imgSorgu = pictureLabel(pnlResim, QStringLiteral("imgSorgu"), MesajResmi::Sorgu);
    auto *pictures = new QVBoxLayout(pnlResim);
    pictures->addWidget(imgSorgu);

    auto *pnlMesaj = new QWidget(this);
    pnlMesaj->setObjectName(QStringLiteral("pnlMesaj"));
    pnlMesaj->setAttribute(Qt::WA_StyledBackground);
    lblMesaj = messageLabel(pnlMesaj, 15);
    auto *message = new QVBoxLayout(pnlMesaj);
    message->setContentsMargins(14, 14, 14, 14);
    message->addWidget(lblMesaj, 1);

    btnEvet = dialogButton(this, QStringLiteral("btnEvet"), QStringLiteral("Evet"));
    btnHayir = dialogButton(this, QStringLiteral("btnHayir"), QStringLiteral("Hayır"));
    btnEvet->setDefault(true);
    connect(btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    // Escape and the close box reach reject() as well: every way out but "Evet" answers No.
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(pnlResim);
    body->addWidget(pnlMesaj, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(buttonBar(this, {btnEvet, btnHayir}));
    btnEvet->setFocus();
}

void TfrmSorgu::setMesaj(const QString &text)
{
    lblMesaj->setText(text);
}
