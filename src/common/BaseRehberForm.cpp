/*
 * A lookup dialog. The subclass calls TextEditCreate for each search field, which adds a captioned
 * box to the left bar and a matching grid column. "Bul" builds a select from the filled boxes,
 * with LIKE parameters, runs it through qryRehber and puts the answer in the grid. The first
 * non-empty answer fixes the column formats. "Tamam", a double-click, or Enter in the grid copies
 * the current row's ReturnField into ReturnValue and accepts. The default button follows the
 * grid's focus, so Enter searches from the boxes and chooses from the grid.
 */
#include "BaseRehberForm.h"

#include "common/HataYakalayici.h"
#include "common/grid/ExcelExport.h"
#include "common/grid/GridView.h"
#include "core/Utilities.h"
#include "db/DbError.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// A magnifier for "Bul".
QIcon bulResmi()
{
    // The pixmap is made at the screen's device pixel ratio so the 16x16 icon stays sharp; with a
    // ratio of 2 it has 32x32 pixels, while the drawing below still uses logical coordinates.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(16, 16) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2A, 0x4A, 0x78), 1.8));
    p.setBrush(QColor(0xE3, 0xEE, 0xFB));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(QColor(0x2A, 0x4A, 0x78), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.8, 9.8), QPointF(14, 14));
    return QIcon(pixmap);
}

// The rules match by object name and by the rehberBaslik property that TextEditCreate sets on each
// caption. The two panels set WA_StyledBackground, without which a plain QWidget does not paint
// its background.
const char *kRehberStyle =
    "QWidget#pnlLeft { background: #F7F5F1; border-right: 1px solid #D9D4CA; }"
    "QWidget#pnlTuslar { background: #ECEEF2; border-top: 1px solid #D5D9E0; }"
    "QLabel[rehberBaslik=\"true\"] { background: #808080; color: white; }";

// Texts that are dates as the database writes them ("2026-12-01", "2026-12-01 10:30:00").
bool isoTarih(const QString &text)
{
    // The match is anchored and the time part is optional, with a space or a T before it and
    // optional seconds and fraction: "2026-12-01T10:30" matches, "01.12.2026" does not.
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?$"));
    return pattern.match(text).hasMatch();
}

} // namespace

TBaseRehberForm::TBaseRehberForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("BaseRehberForm"));
    setStyleSheet(QLatin1String(kRehberStyle));
    // The dialog takes its parent window's background colour; without a parent it keeps its own
    // palette.
    if (parent) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, parent->window()->palette().color(QPalette::Window));
        setPalette(pal);
    }
    resize(682, 440);

    pnlLeft = new QWidget(this);
    pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    pnlLeft->setAttribute(Qt::WA_StyledBackground);
    pnlLeft->setFixedWidth(178);
    btnBul = new QPushButton(QStringLiteral("Bul"), pnlLeft);
    btnBul->setObjectName(QStringLiteral("btnBul"));
    // As the default button, "Bul" runs the search when Enter is pressed in any search box.
    btnBul->setDefault(true);
    btnBul->setMinimumHeight(30);
    btnBul->setIcon(bulResmi());
    m_alanYerlesimi = new QVBoxLayout(pnlLeft);
    m_alanYerlesimi->setContentsMargins(1, 5, 2, 5);
    m_alanYerlesimi->setSpacing(0);
    m_alanYerlesimi->addWidget(btnBul);
    m_alanYerlesimi->addSpacing(5);
    // The stretch must stay the last item, because TextEditCreate inserts each field just before
    // it.
    m_alanYerlesimi->addStretch();

    grdRehber = new GridView(this);
    grdRehber->setObjectName(QStringLiteral("grdRehber"));
    grdRehber->horizontalHeader()->setStretchLastSection(true);
    // The filter lets the grid's focus changes and Enter key reach eventFilter.
    grdRehber->installEventFilter(this);
    m_yerlesim.headerHeight = 25;

    mmRehper = new QAction(QStringLiteral("Excel'e Aktar"), this);
    mmRehper->setObjectName(QStringLiteral("mmRehper"));
    grdRehber->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdRehber->addAction(mmRehper);

    btnEvet = new QPushButton(QStringLiteral("Tamam"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnHayir = new QPushButton(QStringLiteral("İptal"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    // With autoDefault off, these buttons do not become the default when focused, so Enter keeps
    // going to "Bul".
    for (QPushButton *b : {btnEvet, btnHayir}) {
        b->setAutoDefault(false);
        b->setMinimumSize(96, 30);
    }

    auto *pnlTuslar = new QWidget(this);
    pnlTuslar->setObjectName(QStringLiteral("pnlTuslar"));
    pnlTuslar->setAttribute(Qt::WA_StyledBackground);
    auto *buttons = new QHBoxLayout(pnlTuslar);
    buttons->setContentsMargins(8, 6, 8, 6);
    buttons->addStretch();
    buttons->addWidget(btnEvet);
    buttons->addWidget(btnHayir);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(grdRehber, 1);
    right->addWidget(pnlTuslar);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlLeft);
    layout->addLayout(right, 1);

    // A failed search is reported here; a lost connection is not a search error: the lookup
    // closes and the program-wide handler reconnects.
    connect(btnBul, &QPushButton::clicked, this, [this] {
        try {
            btnBulClick();
        } catch (const db::DbError &e) {
            // The dialog is rejected before the error is reported, so the lookup is already
            // closing when the handler runs.
            if (hata::BaglantiKoptu(e)) {
                reject();
                hata::HataBildir(e);
                return;
            }
            hata::HataGoster(e);
        }
    });
    connect(btnEvet, &QPushButton::clicked, this, &TBaseRehberForm::btnEvetClick);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdRehber, &GridView::doubleClicked, this, &TBaseRehberForm::btnEvetClick);
    connect(mmRehper, &QAction::triggered, this, &TBaseRehberForm::mmRehperClick);
}

TBaseRehberForm::~TBaseRehberForm() = default;

void TBaseRehberForm::TextEditCreate(const QString &AFieldName, const QString &AFieldCaption, int AFieldWidth)
{
    auto *label = new QLabel(QStringLiteral("  ") + AFieldCaption, pnlLeft);
    label->setObjectName(QStringLiteral("Label") + AFieldName);
    label->setProperty("rehberBaslik", true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFixedSize(175, 18);
    auto *edit = new QLineEdit(pnlLeft);
    edit->setObjectName(AFieldName);
    edit->setFixedSize(173, 25);

    // Each field takes 44 pixels: its caption strip, its box and a one-pixel gap, as the window's
    // fixed design has them; the stretch stays last.
    const int at = m_alanYerlesimi->count() - 1;
    m_alanYerlesimi->insertWidget(at, label);
    m_alanYerlesimi->insertWidget(at + 1, edit, 0, Qt::AlignLeft);
    m_alanYerlesimi->insertSpacing(at + 2, 1);

    m_alanlar.append({AFieldName, AFieldCaption, AFieldWidth, edit});
    // fPos counts the fields added so far.
    ++fPos;

    // The grid shows its columns before the first search, with no rows.
    GridColumn column;
    column.field = AFieldName;
    column.caption = AFieldCaption;
    column.width = AFieldWidth;
    m_yerlesim.columns << column;
    grdRehber->setGridLayout(m_yerlesim);
    // The layout is set again for each new column. Clearing the flag lets the next search look for
    // formats, and it only fills columns that have none yet.
    m_bicimlerBelli = false;
}

QLineEdit *TBaseRehberForm::aramaAlani(const QString &fieldName) const
{
    for (const Alan &a : m_alanlar) {
        if (a.ad == fieldName)
            return a.edit;
    }
    return nullptr;
}

TBaseRehberForm::Sorgu TBaseRehberForm::SorguOlustur() const
{
    QStringList names;
    for (const Alan &a : m_alanlar)
        names << a.ad;
    Sorgu sorgu;
    QStringList lines{QStringLiteral("select ") + names.join(QLatin1Char(',')) + QStringLiteral(" from ") + TableName};
    for (int i = 0; i < m_alanlar.size(); ++i) {
        const QString text = m_alanlar[i].edit->text();
        if (text.isEmpty())
            continue;
        // The column name comes from the lookup's own definition; the typed text is a parameter.
        const QString param = QStringLiteral("ARA%1").arg(i);
        lines << QStringLiteral(" and dbo.af_EngChange(%1,'') LIKE dbo.af_EngChange(:%2,'')").arg(m_alanlar[i].ad, param);
        // The text goes through HarfDuzelt and is wrapped in % so it matches anywhere in the
        // column. Both sides also go through dbo.af_EngChange.
        sorgu.parametreler.push_back({param, QStringLiteral("%") + HarfDuzelt(text) + QStringLiteral("%")});
    }
    // fKisit is appended as it stands, after the search conditions and before the ordering.
    if (!fKisit.isEmpty())
        lines << fKisit;
    if (!SortField.isEmpty())
        lines << QStringLiteral(" ORDER BY ") + SortField;
    sorgu.metin = lines.join(QLatin1Char('\n'));
    return sorgu;
}

void TBaseRehberForm::btnBulClick()
{
    const Sorgu sorgu = SorguOlustur();
    db::ResultSet rows = qryRehber.query(sorgu.metin, sorgu.parametreler);
    // Formats are looked up only until one answer has set m_bicimlerBelli.
    if (!m_bicimlerBelli)
        bicimleriBelirle(rows);
    grdRehber->setResultSet(std::move(rows));
    // m_acik records that a search has run; before it, satirSayisi returns 0 and btnEvetClick does
    // nothing.
    m_acik = true;
    GridModel *model = grdRehber->gridModel();
    // The first row is made current so that Enter or "Tamam" straight after a search chooses it.
    if (model->rowCount() > 0)
        grdRehber->setCurrentIndex(model->index(0, 0));
    grdRehber->setFocus();
}

// The lookups name their columns but not their types: the first answer tells which columns hold
// amounts (shown with two decimals) and which dates (shown as day.month.year), and the grid and
// its export keep that from then on.
void TBaseRehberForm::bicimleriBelirle(const db::ResultSet &rows)
{
    // An empty answer leaves the flag unset, so the next search tries again.
    if (rows.isEmpty())
        return;
    bool changed = false;
    for (GridColumn &column : m_yerlesim.columns) {
        const int source = rows.columnIndex(column.field);
        // Columns missing from the answer, or already given a format, are skipped.
        if (source < 0 || !column.format.isEmpty())
            continue;
        // Only the first non-null cell decides. A Float gives the amount format; text in ISO date
        // form gives the date format; anything else leaves the column unformatted. The loop stops
        // at that first cell in every case.
        for (int r = 0; r < rows.rowCount(); ++r) {
            const db::ResultSet::CellType type = rows.cellType(r, source);
            if (type == db::ResultSet::CellType::Null)
                continue;
            if (type == db::ResultSet::CellType::Float)
                column.format = QStringLiteral(",0.00;-,0.00");
            else if (type == db::ResultSet::CellType::Text && isoTarih(rows.str(r, source)))
                column.format = QStringLiteral("dd.MM.yyyy");
            changed = changed || !column.format.isEmpty();
            break;
        }
    }
    m_bicimlerBelli = true;
    // The grid gets the layout again only when some column received a format.
    if (changed)
        grdRehber->setGridLayout(m_yerlesim);
}

int TBaseRehberForm::satirSayisi() const
{
    return m_acik ? grdRehber->gridModel()->rowCount() : 0;
}

void TBaseRehberForm::btnEvetClick()
{
    const GridModel *model = grdRehber->gridModel();
    if (!m_acik || model->rowCount() == 0)
        return;
    const QModelIndex current = grdRehber->currentIndex();
    // Without a current index the first row is chosen.
    const int row = current.isValid() ? current.row() : 0;
    // The grid may be sorted by a header click: its row maps back to the answer's row.
    ReturnValue = model->resultSet().str(model->sourceRow(row), ReturnField);
    accept();
}

void TBaseRehberForm::mmRehperClick()
{
    SaveToExcel(grdRehber, this);
}

void TBaseRehberForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs once, on the first show; later shows keep the focus where the user left it.
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TBaseRehberForm::FormShow()
{
    // An empty or unknown FocusControlName falls back to the first search box; with no boxes, the
    // focus is not moved.
    QLineEdit *focus = FocusControlName.isEmpty() ? nullptr : aramaAlani(FocusControlName);
    if (!focus && !m_alanlar.isEmpty())
        focus = m_alanlar.first().edit;
    if (focus)
        focus->setFocus();
}

bool TBaseRehberForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdRehber) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // While the grid has the focus Enter chooses the row rather than searching again.
            btnBul->setDefault(false);
            break;
        case QEvent::FocusOut:
            btnBul->setDefault(true);
            break;
        // Enter in the grid chooses the row and is swallowed, so it neither reaches the grid nor
        // presses a default button.
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                btnEvetClick();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    // All other events, and those of other objects, take the usual path.
    return QDialog::eventFilter(watched, event);
}
