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

#include <functional>

namespace {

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

// "isparta" finds "ISPARTA" and "istanbul" finds "İSTANBUL": the four I letters are one.
QString katla(const QString &s)
{
    return QLocale(QLocale::Turkish).toLower(s).replace(QChar(0x0131), QLatin1Char('i'));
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
    btnIlk = dugme(QStringLiteral("btnIlk"), QStringLiteral("İlk Kayıt"), s->standardIcon(QStyle::SP_MediaSkipBackward));
    btnOncekiSayfa = dugme(QStringLiteral("btnOncekiSayfa"), QStringLiteral("Önceki Sayfa"), s->standardIcon(QStyle::SP_MediaSeekBackward));
    btnOnceki = dugme(QStringLiteral("btnOnceki"), QStringLiteral("Önceki Kayıt"), s->standardIcon(QStyle::SP_ArrowLeft));
    btnSonraki = dugme(QStringLiteral("btnSonraki"), QStringLiteral("Sonraki Kayıt"), s->standardIcon(QStyle::SP_ArrowRight));
    btnSonrakiSayfa = dugme(QStringLiteral("btnSonrakiSayfa"), QStringLiteral("Sonraki Sayfa"), s->standardIcon(QStyle::SP_MediaSeekForward));
    btnSon = dugme(QStringLiteral("btnSon"), QStringLiteral("Son Kayıt"), s->standardIcon(QStyle::SP_MediaSkipForward));
    btnYerIsareti = dugme(QStringLiteral("btnYerIsareti"), QStringLiteral("Yer İşareti Koy"), yerIsaretiIkonu(false));
    btnYerIsaretineGit = dugme(QStringLiteral("btnYerIsaretineGit"), QStringLiteral("Yer İşaretine Git"), yerIsaretiIkonu(true));
    btnYerIsaretineGit->setEnabled(false);
    btnFiltre = dugme(QStringLiteral("btnFiltre"), QStringLiteral("Filtrele"), filtreIkonu());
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

    // Reloaded or re-sorted rows: the filter applies to the new rows, the counter follows.
    QAbstractItemModel *model = m_view->model();
    connect(model, &QAbstractItemModel::modelReset, this, &GridNavigator::filtreyiUygula);
    connect(model, &QAbstractItemModel::layoutChanged, this, &GridNavigator::filtreyiUygula);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &GridNavigator::durumuGoster);
    durumuGoster();
}

QToolButton *GridNavigator::dugme(const QString &ad, const QString &ipucu, const QIcon &ikon)
{
    auto *b = new QToolButton(this);
    b->setObjectName(ad);
    b->setToolTip(ipucu);
    b->setIcon(ikon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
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
    int n = 0;
    for (int r = 0, rows = m_view->model()->rowCount(); r < rows; ++r)
        n += m_view->isRowHidden(r) ? 0 : 1;
    return n;
}

int GridNavigator::sayfaBoyu() const
{
    const int satir = std::max(1, m_view->verticalHeader()->defaultSectionSize());
    return std::max(1, m_view->viewport()->height() / satir);
}

int GridNavigator::adimla(int from, int step) const
{
    const int rows = m_view->model()->rowCount();
    int last = -1;
    int r = from;
    const int dir = step < 0 ? -1 : 1;
    for (int kalan = std::abs(step); kalan > 0;) {
        r += dir;
        if (r < 0 || r >= rows)
            break;
        if (m_view->isRowHidden(r))
            continue;
        last = r;
        --kalan;
    }
    return last;
}

void GridNavigator::satiraGit(int row)
{
    if (row < 0)
        return;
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
    satiraGit(r < 0 ? adimla(-1, 1) : adimla(r, -1));
}

void GridNavigator::sonraki()
{
    const int r = currentRow();
    satiraGit(adimla(r, 1));
}

void GridNavigator::oncekiSayfa()
{
    const int r = currentRow();
    if (r < 0)
        return ilk();
    // Fewer rows than a page before: the first row.
    const int hedef = adimla(r, -sayfaBoyu());
    satiraGit(hedef >= 0 ? hedef : adimla(-1, 1));
}

void GridNavigator::sonrakiSayfa()
{
    const int r = currentRow();
    const int hedef = adimla(r, sayfaBoyu());
    satiraGit(hedef >= 0 ? hedef : adimla(m_view->model()->rowCount(), -1));
}

void GridNavigator::yerIsaretiKoy()
{
    const int r = currentRow();
    if (r < 0)
        return;
    if (m_keyField.isEmpty()) {
        m_yerIsareti = r;
    } else {
        const GridModel *model = m_view->gridModel();
        const int kolon = model->resultSet().columnIndex(m_keyField);
        m_yerIsareti = kolon < 0 ? QVariant(r) : model->resultSet().value(model->sourceRow(r), kolon);
    }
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
        const bool ayni = kolon < 0 ? r == m_yerIsareti.toInt()
                                    : model->resultSet().value(model->sourceRow(r), kolon).toString() == m_yerIsareti.toString();
        if (ayni && !m_view->isRowHidden(r)) {
            satiraGit(r);
            return true;
        }
    }
    return false;
}

void GridNavigator::filtrele(const QString &metin)
{
    m_filtre = katla(metin.trimmed());
    filtreyiUygula();
}

void GridNavigator::filtreyiUygula()
{
    QAbstractItemModel *model = m_view->model();
    const QList<int> kolonlar = m_view->visibleColumnsInViewOrder();
    for (int r = 0, rows = model->rowCount(); r < rows; ++r) {
        bool goster = m_filtre.isEmpty();
        for (int i = 0; !goster && i < kolonlar.size(); ++i)
            goster = katla(model->index(r, kolonlar[i]).data(Qt::DisplayRole).toString()).contains(m_filtre);
        m_view->setRowHidden(r, !goster);
    }
    // A hidden current row gives way to the first row still shown.
    const int r = currentRow();
    if (r >= 0 && m_view->isRowHidden(r))
        satiraGit(adimla(-1, 1));
    durumuGoster();
}

void GridNavigator::durumuGoster()
{
    const int toplam = gorunenSatirSayisi();
    const int r = currentRow();
    int sira = 0;
    if (r >= 0)
        for (int i = 0; i <= r; ++i)
            sira += m_view->isRowHidden(i) ? 0 : 1;
    lblKayit->setText(QStringLiteral("%1 / %2").arg(sira).arg(toplam));
}
