/*
 * Builds a record navigator bar for a GridView: tool buttons move the view's current row by one,
 * by a page or to either end, a bookmark remembers one record and finds it again, and a toggled
 * line edit sets the model's text filter. Every move goes through adimla, which computes a target
 * row or -1, and satiraGit, which makes that row current in a visible column and scrolls to it.
 * modeleBaglan reconnects to the model whenever the view reports a new one, so the counter label
 * follows resets, layout changes and current-row changes.
 */
#include "common/grid/GridNavigator.h"

#include "common/grid/GridView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// Draws on a 32 by 32 transparent pixmap scaled by 2, so each drawing function works in 16 by 16
// coordinates.
QIcon ciz(const std::function<void(QPainter &)> &cizim)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    cizim(p);
    return QIcon(pm);
}

QIcon yerIsaretiIkonu(bool git)
{
    return ciz([git](QPainter &p) {
        QPainterPath serit;
        serit.moveTo(4, 1.5);
        serit.lineTo(12, 1.5);
        serit.lineTo(12, 14.5);
        serit.lineTo(8, 11);
        serit.lineTo(4, 14.5);
        serit.closeSubpath();
        p.setPen(QPen(QColor(0x1F, 0x4E, 0x96), 1));
        // The fill is the only difference between the two bookmark icons: filled for going to the
        // bookmark, white for setting it.
        p.setBrush(git ? QColor(0x4A, 0x90, 0xE2) : QColor(Qt::white));
        p.drawPath(serit);
    });
}

QIcon filtreIkonu()
{
    return ciz([](QPainter &p) {
        QPainterPath huni;
        huni.moveTo(1.5, 2);
        huni.lineTo(14.5, 2);
        huni.lineTo(9.5, 8);
        huni.lineTo(9.5, 14);
        huni.lineTo(6.5, 12.5);
        huni.lineTo(6.5, 8);
        huni.closeSubpath();
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
        p.setBrush(QColor(0xF2, 0xC1, 0x4E));
        p.drawPath(huni);
    });
}

} // namespace

GridNavigator::GridNavigator(GridView *view, const QString &keyField, QWidget *parent)
    : QFrame(parent), m_view(view), m_keyField(keyField)
{
    setObjectName(QStringLiteral("GridNavigator"));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->setSpacing(1);
    QStyle *s = style();
    // dugme adds each button to the layout as it is made, so the order of these calls is the order
    // on the bar.
    btnIlk = dugme(QStringLiteral("btnIlk"), QStringLiteral("İlk Kayıt"), s->standardIcon(QStyle::SP_MediaSkipBackward));
    btnOncekiSayfa = dugme(QStringLiteral("btnOncekiSayfa"), QStringLiteral("Önceki Sayfa"), s->standardIcon(QStyle::SP_MediaSeekBackward));
    btnOnceki = dugme(QStringLiteral("btnOnceki"), QStringLiteral("Önceki Kayıt"), s->standardIcon(QStyle::SP_ArrowLeft));
    btnSonraki = dugme(QStringLiteral("btnSonraki"), QStringLiteral("Sonraki Kayıt"), s->standardIcon(QStyle::SP_ArrowRight));
    btnSonrakiSayfa = dugme(QStringLiteral("btnSonrakiSayfa"), QStringLiteral("Sonraki Sayfa"), s->standardIcon(QStyle::SP_MediaSeekForward));
    btnSon = dugme(QStringLiteral("btnSon"), QStringLiteral("Son Kayıt"), s->standardIcon(QStyle::SP_MediaSkipForward));
    btnYerIsareti = dugme(QStringLiteral("btnYerIsareti"), QStringLiteral("Yer İşareti Koy"), yerIsaretiIkonu(false));
    btnYerIsaretineGit = dugme(QStringLiteral("btnYerIsaretineGit"), QStringLiteral("Yer İşaretine Git"), yerIsaretiIkonu(true));
    // Stays disabled until yerIsaretiKoy stores a bookmark.
    btnYerIsaretineGit->setEnabled(false);
    btnFiltre = dugme(QStringLiteral("btnFiltre"), QStringLiteral("Filtrele"), filtreIkonu());
    // Checkable, so its toggled signal shows or hides the filter box.
    btnFiltre->setCheckable(true);
    edtFiltre = new QLineEdit(this);
    edtFiltre->setObjectName(QStringLiteral("edtFiltre"));
    edtFiltre->setPlaceholderText(QStringLiteral("Veriyi Filtrelemek İçin Tıklayınız"));
    edtFiltre->setClearButtonEnabled(true);
    edtFiltre->setMaximumWidth(220);
    edtFiltre->hide();
    l->addWidget(edtFiltre);
    lblKayit = new QLabel(this);
    lblKayit->setObjectName(QStringLiteral("lblKayit"));
    lblKayit->setMinimumWidth(70);
    lblKayit->setAlignment(Qt::AlignCenter);
    l->addWidget(lblKayit);
    // The stretch keeps the controls packed at the left.
    l->addStretch(1);

    connect(btnIlk, &QToolButton::clicked, this, &GridNavigator::ilk);
    connect(btnOncekiSayfa, &QToolButton::clicked, this, &GridNavigator::oncekiSayfa);
    connect(btnOnceki, &QToolButton::clicked, this, &GridNavigator::onceki);
    connect(btnSonraki, &QToolButton::clicked, this, &GridNavigator::sonraki);
    connect(btnSonrakiSayfa, &QToolButton::clicked, this, &GridNavigator::sonrakiSayfa);
    connect(btnSon, &QToolButton::clicked, this, &GridNavigator::son);
    connect(btnYerIsareti, &QToolButton::clicked, this, &GridNavigator::yerIsaretiKoy);
    connect(btnYerIsaretineGit, &QToolButton::clicked, this, [this] { yerIsaretineGit(); });
    connect(btnFiltre, &QToolButton::toggled, this, [this](bool acik) {
        edtFiltre->setVisible(acik);
        if (acik)
            edtFiltre->setFocus();
        else
            edtFiltre->clear();
    });
    connect(edtFiltre, &QLineEdit::textChanged, this, &GridNavigator::filtrele);

    connect(m_view, &GridView::gridModelChanged, this, &GridNavigator::modeleBaglan);
    // Binds to the model the view has when the navigator is built.
    modeleBaglan();
}

void GridNavigator::modeleBaglan()
{
    // Old connections are dropped first, so a replaced model no longer drives this bar.
    for (const auto &c : m_baglantilar)
        disconnect(c);
    m_baglantilar.clear();
    // Reloaded or filtered rows start on their first row, as a freshly opened list does; re-sorted
    // rows keep theirs. The counter follows either way.
    QAbstractItemModel *model = m_view->model();
    m_baglantilar << connect(model, &QAbstractItemModel::modelReset, this, [this] {
        ilkSatiraKonumlan();
        durumuGoster();
    });
    m_baglantilar << connect(model, &QAbstractItemModel::layoutChanged, this, &GridNavigator::durumuGoster);
    // The selection model is replaced together with the model, so it is reconnected here as well.
    m_baglantilar << connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                             &GridNavigator::durumuGoster);
    ilkSatiraKonumlan();
    durumuGoster();
}

void GridNavigator::ilkSatiraKonumlan()
{
    // A current row is left alone, and an empty model gets none.
    if (currentRow() >= 0 || m_view->model()->rowCount() == 0)
        return;
    const QList<int> gorunen = m_view->visibleColumnsInViewOrder();
    // Where the user scrolled the columns stays: the first row is made current without scrolling.
    int kolon = m_view->columnAt(0);
    // columnAt(0) is the column at the viewport's left edge; when none is there, the first visible
    // column, or 0.
    if (kolon < 0)
        kolon = gorunen.isEmpty() ? 0 : gorunen.first();
    const bool kaydir = m_view->hasAutoScroll();
    // Autoscroll is off only around setCurrentIndex and then restored to its previous value.
    m_view->setAutoScroll(false);
    m_view->setCurrentIndex(m_view->model()->index(0, kolon));
    m_view->setAutoScroll(kaydir);
}

QToolButton *GridNavigator::dugme(const QString &ad, const QString &ipucu, const QIcon &ikon)
{
    auto *b = new QToolButton(this);
    b->setObjectName(ad);
    b->setToolTip(ipucu);
    b->setIcon(ikon);
    b->setAutoRaise(true);
    // NoFocus keeps keyboard focus in the grid when a button is clicked.
    b->setFocusPolicy(Qt::NoFocus);
    // layout() is the QHBoxLayout made first in the constructor, so buttons can only be made after
    // it.
    layout()->addWidget(b);
    return b;
}

int GridNavigator::currentRow() const
{
    const QModelIndex i = m_view->currentIndex();
    return i.isValid() ? i.row() : -1;
}

int GridNavigator::gorunenSatirSayisi() const
{
    return m_view->model()->rowCount();
}

int GridNavigator::sayfaBoyu() const
{
    const int satir = std::max(1, m_view->verticalHeader()->defaultSectionSize());
    // Rows that fit the viewport at the default row height, at least 1: a 300-pixel viewport with
    // 20-pixel rows gives 15; the first max guards the division.
    return std::max(1, m_view->viewport()->height() / satir);
}

int GridNavigator::adimla(int from, int step) const
{
    const int rows = m_view->model()->rowCount();
    // -1 when the move goes nowhere: a zero step, forward from the last row, or back from the
    // first; with no rows every step gives -1.
    if (step == 0 || (step > 0 && from >= rows - 1) || (step < 0 && from <= 0))
        return -1;
    // Otherwise clamped into the rows: with 10 rows, 8 plus 5 gives 9. Starting at -1 with step 1
    // gives row 0 and at rowCount with step -1 the last row, which is how ilk and son use it.
    return std::clamp(from + step, 0, rows - 1);
}

void GridNavigator::satiraGit(int row)
{
    if (row < 0)
        return;
    // Keeps the current column when it is shown, else the first visible column in view order, or
    // 0.
    int column = m_view->currentIndex().isValid() ? m_view->currentIndex().column() : -1;
    if (column < 0 || m_view->isColumnHidden(column)) {
        const QList<int> visible = m_view->visibleColumnsInViewOrder();
        column = visible.isEmpty() ? 0 : visible.first();
    }
    const QModelIndex i = m_view->model()->index(row, column);
    m_view->setCurrentIndex(i);
    m_view->scrollTo(i);
}

void GridNavigator::ilk()
{
    satiraGit(adimla(-1, 1));
}

void GridNavigator::son()
{
    satiraGit(adimla(m_view->model()->rowCount(), -1));
}

void GridNavigator::onceki()
{
    const int r = currentRow();
    // Without a current row, moving back goes to the first row.
    satiraGit(r < 0 ? adimla(-1, 1) : adimla(r, -1));
}

void GridNavigator::sonraki()
{
    const int r = currentRow();
    // Without a current row, r is -1 and adimla gives row 0.
    satiraGit(adimla(r, 1));
}

void GridNavigator::oncekiSayfa()
{
    const int r = currentRow();
    if (r < 0)
        return ilk();
    // Fewer rows than a page before: the first row.
    const int hedef = adimla(r, -sayfaBoyu());
    // adimla already clamps, so -1 here means r is 0 and the fallback keeps the first row current.
    satiraGit(hedef >= 0 ? hedef : adimla(-1, 1));
}

void GridNavigator::sonrakiSayfa()
{
    const int r = currentRow();
    const int hedef = adimla(r, sayfaBoyu());
    // Without a current row the step starts at -1 and lands on row sayfaBoyu() - 1; at the last
    // row adimla gives -1 and the fallback keeps the last row.
    satiraGit(hedef >= 0 ? hedef : adimla(m_view->model()->rowCount(), -1));
}

void GridNavigator::yerIsaretiKoy()
{
    const int r = currentRow();
    if (r < 0)
        return;
    // Without a key the result-set row, which stays the same record through sorting and filtering.
    const GridModel *model = m_view->gridModel();
    // A key field the result set does not have gives a negative index and falls back to the source
    // row.
    const int kolon = m_keyField.isEmpty() ? -1 : model->resultSet().columnIndex(m_keyField);
    // With a key the value itself is stored, so the bookmark finds its record again also after a
    // reload that keeps it.
    m_yerIsareti = kolon < 0 ? QVariant(model->sourceRow(r)) : model->resultSet().value(model->sourceRow(r), kolon);
    m_yerIsaretiVar = true;
    btnYerIsaretineGit->setEnabled(true);
}

bool GridNavigator::yerIsaretineGit()
{
    if (!m_yerIsaretiVar)
        return false;
    const GridModel *model = m_view->gridModel();
    const int rows = model->rowCount();
    const int kolon = m_keyField.isEmpty() ? -1 : model->resultSet().columnIndex(m_keyField);
    for (int r = 0; r < rows; ++r) {
        // A linear search over the shown rows; keys compare as strings, source rows as ints. A
        // record that is filtered out is not found, and the method returns false without moving.
        const bool ayni = kolon < 0 ? model->sourceRow(r) == m_yerIsareti.toInt()
                                    : model->resultSet().value(model->sourceRow(r), kolon).toString() == m_yerIsareti.toString();
        if (ayni) {
            satiraGit(r);
            return true;
        }
    }
    return false;
}

void GridNavigator::filtrele(const QString &metin)
{
    GridModel *model = m_view->gridModel();
    const int r = currentRow();
    // The record is taken before the filter changes, since the reset renumbers the shown rows.
    const int kaynak = r >= 0 ? model->sourceRow(r) : -1;
    model->setTextFilter(metin);
    // The reset lost the current row: the same record when still shown, else the first row.
    int hedef = model->rowCount() > 0 ? 0 : -1;
    for (int i = 0, n = model->rowCount(); kaynak >= 0 && i < n; ++i)
        if (model->sourceRow(i) == kaynak) {
            hedef = i;
            break;
        }
    // hedef is -1 only when no row is shown, and satiraGit then does nothing.
    satiraGit(hedef);
    // Updates the counter once the row is restored; the model's reset handler ran before that.
    durumuGoster();
}

void GridNavigator::durumuGoster()
{
    const int toplam = gorunenSatirSayisi();
    // Shows the current position over the shown rows, such as "3 / 120", or "0 / 120" with no
    // current row.
    lblKayit->setText(QStringLiteral("%1 / %2").arg(currentRow() + 1).arg(toplam));
}
