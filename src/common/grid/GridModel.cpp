/*
 * Turns a result set into grid cells laid out by a GridLayout. rebind runs on every model reset:
 * it prepares one Bound per layout column from the layout and the current result set, then
 * computeOrder sorts into m_order and applyFilters narrows it. data() and the footer summaries
 * reach records through sourceRow(), so a row index from a view is a position in m_order whenever
 * that vector is filled. Filter and layout setters change state between beginResetModel and
 * endResetModel, so that reset's rebind recomputes the shown rows. sort instead moves persistent
 * indexes inside a layout change.
 */
#include "common/grid/GridModel.h"

#include <QCollator>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

using db::ResultSet;

GridModel::GridModel(QObject *parent)
    : db::ResultSetModel(parent)
{
    // Connected before any view, so the columns are bound again before a view reads after a reset
    // (both from setGridLayout and from the base class's setResultSet).
    connect(this, &QAbstractItemModel::modelReset, this, &GridModel::rebind);
    // Header alignments are wrapped in QVariant once, so headerData returns them without building
    // a value per call.
    m_headerAlignment = QVariant(int(Qt::AlignCenter));
    m_wrappedHeaderAlignment = QVariant(int(Qt::AlignCenter | Qt::TextWordWrap));
    QFont bold;
    bold.setBold(true);
    // Only cost columns answer FontRole with this bold font; other columns answer an empty variant
    // and the view's own font applies.
    m_costFont = QVariant(bold);
    // Builds the three brushes; setColors emits dataChanged only when the model already has rows
    // and columns.
    setColors(GridColors());
}

void GridModel::setGridLayout(const GridLayout &layout)
{
    // The flag is set only between these lines, so a slot on modelReset can tell a new layout
    // apart from a reload.
    m_changingLayout = true;
    beginResetModel();
    m_layout = layout;
    // The sort column and the column filters refer to positions in the old layout, so both are
    // dropped; the navigator's text filter is kept.
    m_sortColumn = -1;
    m_filters.clear();
    // endResetModel emits modelReset, and the connected rebind binds the new columns and
    // recomputes order and filters.
    endResetModel();
    m_changingLayout = false;
}

void GridModel::setColors(const GridColors &colors)
{
    m_colors = colors;
    // Brushes are kept as QVariant so background() hands them out per cell without constructing
    // anything.
    m_firstBrush = QVariant(QBrush(colors.first));
    m_nextBrush = QVariant(QBrush(colors.next));
    m_costBrush = QVariant(QBrush(colors.cost));
    // Any cell's background may change, so one dataChanged covers the whole table, limited to
    // BackgroundRole.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void GridModel::setColumnVisible(int column, bool visible)
{
    // Out-of-range columns and calls that change nothing return without emitting a signal.
    if (column < 0 || column >= m_layout.columns.size() || m_layout.columns[column].visible == visible)
        return;
    m_layout.columns[column].visible = visible;
    emit columnVisibilityChanged(column, visible);
    if (!m_textFilter.isEmpty()) { // the navigator's text looks at the visible columns only
        // An empty reset is enough: the rebind it triggers reruns applyFilters with the new set of
        // visible columns.
        beginResetModel();
        endResetModel();
    }
}

void GridModel::setColumnCaption(int column, const QString &caption)
{
    if (column < 0 || column >= m_layout.columns.size())
        return;
    m_layout.columns[column].caption = caption;
    // Only the caption changes; bindings and cells are untouched, so a header refresh is enough.
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int GridModel::sourceColumn(int column) const
{
    // Reads m_bound rather than the layout, so before the first rebind, out of range, or for a
    // column without a field it answers -1.
    return column >= 0 && size_t(column) < m_bound.size() ? m_bound[size_t(column)].source : -1;
}

void GridModel::rebind()
{
    // Clearing before resizing discards every Bound, including its per-row icon cache, so icons
    // are mapped again against the new result set.
    m_bound.clear();
    m_bound.resize(size_t(m_layout.columns.size()));
    for (int i = 0; i < m_layout.columns.size(); ++i)
        bindColumn(i);
    // Footer sums are invalidated, since rows, order and filters may all have changed.
    m_sums.assign(m_bound.size(), 0.0);
    m_sumReady.assign(m_bound.size(), false);
    // The order needs the fresh kinds and sources in m_bound, so it is computed last.
    computeOrder();
}

void GridModel::bindColumn(int column)
{
    const GridColumn &c = m_layout.columns[column];
    Bound &b = m_bound[size_t(column)];
    const ResultSet &rs = resultSet();
    // An empty field leaves the column unbound (source -1), which every reader below treats as
    // having no value.
    b.source = c.field.isEmpty() ? -1 : rs.columnIndex(c.field);
    b.cost = c.cost;
    b.memo = c.memo;
    b.hint = c.hint.isEmpty() ? QVariant() : QVariant(c.hint);
    // An icon map takes precedence over the format: such a column is Icon whatever format it
    // names.
    if (!c.iconMap.isEmpty()) {
        b.kind = Kind::Icon;
        for (auto it = c.iconMap.cbegin(); it != c.iconMap.cend(); ++it) {
            // iconOfCode maps each code to its position in icons; loadIcon shares one QIcon among
            // all columns that name the same icon.
            b.iconOfCode.insert(it.key(), int(b.icons.size()));
            b.icons.push_back(QVariant(loadIcon(it.value())));
        }
    } else {
        switch (gridFormatKind(c.format)) {
        case GridFormatKind::Number:
            b.kind = Kind::Number;
            // The format string is parsed once here; data() only calls toString on the prepared
            // format.
            b.number = TurkishNumberFormat(c.format);
            break;
        case GridFormatKind::DateTime:
            b.kind = Kind::DateTime;
            b.date = GridDateFormat(c.format);
            break;
        case GridFormatKind::Plain:
            b.kind = Kind::Plain;
            break;
        }
    }

    Qt::Alignment align = c.alignment;
    // A horizontal alignment from the layout always wins; only when it gives none is one chosen
    // from the column's kind.
    if (!(align & Qt::AlignHorizontal_Mask)) {
        if (b.kind == Kind::Icon) {
            align |= Qt::AlignHCenter;
        } else if (b.kind == Kind::Number) {
            align |= Qt::AlignRight;
        } else if (b.kind == Kind::Plain && b.source >= 0) {
            // a plain column follows its values: numbers right, texts left
            Qt::Alignment h = Qt::AlignLeft;
            // Only the first 50 rows are examined, and the first non-null cell decides: NULL,
            // NULL, 12 gives right alignment, while all nulls or no rows keep left.
            for (int r = 0, n = std::min(rs.rowCount(), 50); r < n; ++r) {
                const ResultSet::CellType t = rs.cellType(r, b.source);
                if (t == ResultSet::CellType::Null)
                    continue;
                if (t == ResultSet::CellType::Integer || t == ResultSet::CellType::Float)
                    h = Qt::AlignRight;
                break;
            }
            align |= h;
        } else {
            // Date columns and unbound plain columns align left.
            align |= Qt::AlignLeft;
        }
    }
    if (!(align & Qt::AlignVertical_Mask))
        align |= Qt::AlignVCenter;
    // Stored as an int QVariant, the form TextAlignmentRole returns as is.
    b.alignment = QVariant(int(align));
}

QIcon GridModel::loadIcon(const QString &name)
{
    // The cache is keyed by name and also keeps icons that failed to load, so a missing name is
    // resolved only once.
    const auto cached = m_iconCache.constFind(name);
    if (cached != m_iconCache.cend())
        return *cached;
    QIcon icon;
    // A resource path (leading ':') or an existing file is loaded directly; any other name is
    // looked up as a theme icon.
    if (name.startsWith(u':') || QFileInfo::exists(name))
        icon = QIcon(name);
    else
        icon = QIcon::fromTheme(name);
    m_iconCache.insert(name, icon);
    return icon;
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // with a filter m_order lists exactly the rows shown, also when none is
    return filtering() ? int(m_order.size()) : db::ResultSetModel::rowCount(parent);
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    // Columns come from the layout, not from the result set, so a layout field the result set
    // lacks still gets a column.
    return parent.isValid() ? 0 : int(m_layout.columns.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    // Rows past rowCount and columns without a Bound yield no data.
    if (row >= rowCount() || size_t(column) >= m_bound.size())
        return QVariant();
    const Bound &b = m_bound[size_t(column)];
    switch (role) {
    case Qt::DisplayRole:
        // Memo columns show their text on one line, whatever their kind: simplified() collapses
        // line breaks and runs of blanks.
        if (b.memo && b.source >= 0)
            return resultSet().str(sourceRow(row), b.source).simplified();
        // Icon columns also display the text iconTexts gives for their code, beside the
        // decoration.
        return b.kind == Kind::Icon ? iconText(column, sourceRow(row)) : displayValue(b, sourceRow(row));
    case Qt::EditRole:
        // EditRole returns the raw result-set value, unformatted; unbound columns give an empty
        // variant.
        return b.source < 0 ? QVariant() : resultSet().value(sourceRow(row), b.source);
    case Qt::DecorationRole:
        return b.kind == Kind::Icon ? iconValue(b, sourceRow(row)) : QVariant();
    case Qt::ToolTipRole:
        if (m_hintProvider) {
            const QString hint = m_hintProvider(resultSet(), sourceRow(row), column);
            if (!hint.isEmpty())
                return hint;
        }
        // A memo column without its own hint shows its full trimmed text as tooltip, so the
        // one-line display can be read whole.
        if (b.memo && b.hint.isNull() && b.source >= 0) {
            const QString text = resultSet().str(sourceRow(row), b.source).trimmed();
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        // Otherwise the prepared column hint, which is null when the layout gave none.
        return b.hint;
    case Qt::BackgroundRole:
        // row is the shown position, used for the alternating colours; sourceRow is the record,
        // passed to the style provider.
        return background(row, column, sourceRow(row));
    case Qt::ForegroundRole:
        // The style provider is called separately for ForegroundRole and BackgroundRole, so it
        // runs twice for each drawn cell.
        if (m_styleProvider) {
            CellStyle style;
            if (m_styleProvider(resultSet(), sourceRow(row), column, style) && style.foreground.isValid())
                return QBrush(style.foreground);
        }
        return QVariant();
    case Qt::FontRole:
        return b.cost ? m_costFont : QVariant();
    case Qt::TextAlignmentRole:
        return b.alignment;
    default:
        return QVariant();
    }
}

QVariant GridModel::displayValue(const Bound &b, int sourceRow) const
{
    if (b.source < 0)
        return QVariant();
    const ResultSet &rs = resultSet();
    switch (rs.cellType(sourceRow, b.source)) {
    case ResultSet::CellType::Null:
    case ResultSet::CellType::Blob:
        // Null and blob cells show nothing in any kind of column.
        return QVariant();
    case ResultSet::CellType::Integer:
        // Date columns skip number formatting and fall through to the date conversion below, even
        // for numeric cells.
        if (b.kind == Kind::DateTime)
            break;
        return b.number.toString(rs.toInt(sourceRow, b.source));
    case ResultSet::CellType::Float:
        if (b.kind == Kind::DateTime)
            break;
        return b.number.toString(rs.toDouble(sourceRow, b.source));
    case ResultSet::CellType::Text:
        if (b.kind == Kind::Number) {
            // a number that arrived as text still shows in the column's format
            const QString text = rs.str(sourceRow, b.source);
            bool ok = false;
            const double v = text.trimmed().toDouble(&ok);
            return ok ? b.number.toString(v) : text;
        }
        if (b.kind != Kind::DateTime)
            return rs.str(sourceRow, b.source);
        break;
    }
    // Only DateTime columns get here; a value that does not convert to a valid date is shown as
    // its raw text.
    const QDateTime dt = rs.toDateTime(sourceRow, b.source);
    if (!dt.isValid())
        return rs.str(sourceRow, b.source);
    return b.date.toString(dt);
}

QVariant GridModel::iconValue(const Bound &b, int sourceRow) const
{
    if (b.source < 0)
        return QVariant();
    // Each row's code is mapped the first time that row's cell is drawn: a grid of 50,000 rows
    // draws a few dozen of them.
    if (!b.rowIconReady) {
        // Sized to the whole result set, not the shown rows, because it is indexed by source row;
        // it lives in the Bound and so goes with each rebind.
        b.rowIcon.assign(size_t(resultSet().rowCount()), kIconUnknown);
        b.rowIconReady = true;
    }
    int16_t &icon = b.rowIcon[size_t(sourceRow)];
    if (icon == kIconUnknown) {
        // -1 is stored before the lookup, so a null cell or an unmapped code is not looked up
        // again.
        icon = -1;
        const ResultSet &rs = resultSet();
        if (!rs.isNull(sourceRow, b.source)) {
            // fixed-width text columns of the server pad codes with blanks
            const QString code = rs.str(sourceRow, b.source).trimmed();
            // value() answers -1 for a code missing from the map, which then shows no icon.
            icon = int16_t(b.iconOfCode.value(code, -1));
        }
    }
    return icon < 0 ? QVariant() : b.icons[size_t(icon)];
}

QVariant GridModel::iconText(int column, int sourceRow) const
{
    const QMap<QString, QString> &texts = m_layout.columns[column].iconTexts;
    const int source = m_bound[size_t(column)].source;
    // No texts, an unbound column or a null cell give no text.
    if (texts.isEmpty() || source < 0 || resultSet().isNull(sourceRow, source))
        return QVariant();
    // Codes are trimmed here as in iconValue, so a padded code finds its text.
    const auto it = texts.constFind(resultSet().str(sourceRow, source).trimmed());
    return it == texts.cend() ? QVariant() : QVariant(*it);
}

QVariant GridModel::background(int row, int column, int sourceRow) const
{
    if (m_styleProvider) {
        CellStyle style;
        if (m_styleProvider(resultSet(), sourceRow, column, style) && style.background.isValid())
            return QBrush(style.background);
    }
    // A cost column overrides the alternating colours, but not a colour from the style provider.
    if (m_bound[size_t(column)].cost)
        return m_costBrush;
    // Parity of the shown row, so colours alternate on screen after sorting and filtering: shown
    // row 0 gets the first colour, row 1 the next.
    return row % 2 == 0 ? m_firstBrush : m_nextBrush;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header and sections outside the layout are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_layout.columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return m_layout.columns[section].caption;
    case Qt::TextAlignmentRole:
        // Wrapped captions add Qt::TextWordWrap to the centred alignment.
        return m_layout.wrapCaptions ? m_wrappedHeaderAlignment : m_headerAlignment;
    default:
        return QVariant();
    }
}

void GridModel::computeOrder()
{
    // Starting empty means that, without a sort, applyFilters either leaves it empty (all rows as
    // they came) or fills it with the identity order first.
    m_order.clear();
    // -1 for no sort column, a column past the bound ones, or an unbound column; the rows then
    // keep result-set order.
    const int source = sourceColumn(m_sortColumn);
    if (source < 0) {
        applyFilters();
        return;
    }
    const ResultSet &rs = resultSet();
    const int n = rs.rowCount();
    const Kind kind = m_bound[size_t(m_sortColumn)].kind;

    // Keys once per row, so that the comparisons read prepared values: nulls, then numbers (and
    // dates), then texts in Turkish collation order.
    enum : uint8_t { NullKey, NumberKey, TextKey };
    // cls holds each row's key class; num and textIndex are filled only for rows of their class,
    // and text only for text rows, so each collation key is built once per cell instead of once
    // per comparison.
    std::vector<uint8_t> cls(size_t(n), NullKey);
    std::vector<double> num(size_t(n), 0.0);
    std::vector<QCollatorSortKey> text;
    std::vector<int> textIndex(size_t(n), -1);
    // Case-insensitive Turkish collation, so letter case does not separate otherwise equal texts.
    QCollator collator{QLocale(QLocale::Turkish)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (int r = 0; r < n; ++r) {
        switch (rs.cellType(r, source)) {
        case ResultSet::CellType::Null:
        // Blob cells sort together with nulls.
        case ResultSet::CellType::Blob:
            break;
        case ResultSet::CellType::Integer:
        case ResultSet::CellType::Float:
            cls[size_t(r)] = NumberKey;
            num[size_t(r)] = rs.toDouble(r, source);
            break;
        case ResultSet::CellType::Text: {
            // Date columns stored as text sort by their time when it parses, in the number class.
            if (kind == Kind::DateTime) {
                const QDateTime dt = rs.toDateTime(r, source);
                if (dt.isValid()) {
                    cls[size_t(r)] = NumberKey;
                    num[size_t(r)] = double(dt.toMSecsSinceEpoch());
                    break;
                }
            }
            const QString s = rs.str(r, source);
            // Number columns sort numeric text by value; other text goes to the text class, so
            // "10" follows "9" in a Number column but precedes it in a Plain one.
            if (kind == Kind::Number) {
                bool ok = false;
                const double v = s.trimmed().toDouble(&ok);
                if (ok) {
                    cls[size_t(r)] = NumberKey;
                    num[size_t(r)] = v;
                    break;
                }
            }
            cls[size_t(r)] = TextKey;
            textIndex[size_t(r)] = int(text.size());
            text.push_back(collator.sortKey(s));
            break;
        }
        }
    }
    auto less = [&](int a, int b) {
        if (cls[size_t(a)] != cls[size_t(b)])
            return cls[size_t(a)] < cls[size_t(b)];
        if (cls[size_t(a)] == NumberKey)
            return num[size_t(a)] < num[size_t(b)];
        if (cls[size_t(a)] == TextKey)
            return text[size_t(textIndex[size_t(a)])].compare(text[size_t(textIndex[size_t(b)])]) < 0;
        // Two nulls compare equal, leaving their order to the stable sort.
        return false;
    };
    m_order.resize(size_t(n));
    std::iota(m_order.begin(), m_order.end(), 0);
    // stable_sort keeps equal keys in result-set order; descending swaps the arguments instead of
    // reversing the result, so equal rows keep that order and nulls come last.
    if (m_sortOrder == Qt::AscendingOrder)
        std::stable_sort(m_order.begin(), m_order.end(), less);
    else
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) { return less(b, a); });
    // Filtering works on the sorted vector, so the shown rows keep the sort.
    applyFilters();
}

QString GridModel::filterText(int column, int sourceRow) const
{
    const Bound &b = m_bound[size_t(column)];
    if (b.source < 0)
        return QString();
    // An icon column is filtered by its trimmed code, not by an icon or a text.
    if (b.kind == Kind::Icon)
        return resultSet().str(sourceRow, b.source).trimmed();
    // Other columns match the text as displayed, so the column's number or date format applies to
    // what the user types.
    return displayValue(b, sourceRow).toString();
}

QString GridModel::foldForFilter(const QString &text)
{
    QString folded = QLocale(QLocale::Turkish).toLower(text);
    folded.replace(QChar(0x0131), QLatin1Char('i')); // dotless ı
    folded.remove(QChar(0x0307)); // the combining dot a lowered İ may leave
    return folded;
}

bool GridModel::matchesTextFilter(int sourceRow) const
{
    for (int c = 0; c < m_layout.columns.size(); ++c)
        if (m_layout.columns[c].visible && foldForFilter(filterText(c, sourceRow)).contains(m_textFilter))
            return true;
    return false;
}

void GridModel::applyFilters()
{
    // Without filters m_order stays as computeOrder left it, empty or sorted.
    if (!filtering())
        return;
    // Without a sort, filtering starts from all rows in result-set order.
    if (m_order.empty()) {
        m_order.resize(size_t(resultSet().rowCount()));
        std::iota(m_order.begin(), m_order.end(), 0);
    }
    std::vector<int> kept;
    kept.reserve(m_order.size());
    for (const int row : m_order) {
        bool match = true;
        // Stops at the first failing filter; a filter whose column has no Bound leaves the row
        // matching.
        for (auto it = m_filters.cbegin(); match && it != m_filters.cend(); ++it) {
            if (it.key() >= 0 && size_t(it.key()) < m_bound.size())
                match = foldForFilter(filterText(it.key(), row)).contains(it.value());
        }
        // The navigator's text is applied on top of the column filters.
        if (match && !m_textFilter.isEmpty())
            match = matchesTextFilter(row);
        if (match)
            kept.push_back(row);
    }
    m_order = std::move(kept);
}

void GridModel::setColumnFilter(int column, const QString &text)
{
    if (column < 0 || column >= m_layout.columns.size())
        return;
    // Trimmed and folded before comparing, so "  Ab " and "ab" count as the same filter and cause
    // no reset.
    const QString folded = foldForFilter(text.trimmed());
    // value() answers an empty string for a column without a filter, so clearing one that is not
    // set does nothing.
    if (m_filters.value(column) == folded)
        return;
    beginResetModel();
    if (folded.isEmpty())
        m_filters.remove(column);
    else
        m_filters.insert(column, folded);
    endResetModel(); // rebinding recomputes the shown rows
}

void GridModel::clearFilters()
{
    if (m_filters.isEmpty())
        return;
    beginResetModel();
    m_filters.clear();
    endResetModel();
}

void GridModel::setTextFilter(const QString &text)
{
    // Trimmed and folded like a column filter; an unchanged text returns before any reset, so the
    // view keeps its current row.
    const QString folded = foldForFilter(text.trimmed());
    if (m_textFilter == folded)
        return;
    beginResetModel();
    m_textFilter = folded;
    endResetModel();
}

void GridModel::sort(int column, Qt::SortOrder order)
{
    // Columns past the layout become -1, the result-set order; negative columns give no sort
    // through sourceColumn.
    if (column >= columnCount())
        column = -1;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Records of the persistent indexes are captured before m_order changes, since sourceRow reads
    // it.
    const QModelIndexList persistent = persistentIndexList();
    std::vector<int> sources;
    sources.reserve(size_t(persistent.size()));
    for (const QModelIndex &p : persistent)
        sources.push_back(sourceRow(p.row()));

    m_sortColumn = column;
    m_sortOrder = order;
    computeOrder();

    // identity: no sort and no filter left m_order empty, so shown rows equal source rows and no
    // map is needed.
    const bool identity = m_order.empty() && !filtering();
    std::vector<int> position;
    if (!identity) {
        // position maps each source row to its new shown row.
        position.assign(size_t(resultSet().rowCount()), -1); // -1: filtered out
        for (size_t i = 0; i < m_order.size(); ++i)
            position[size_t(m_order[i])] = int(i);
    }
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (qsizetype i = 0; i < persistent.size(); ++i) {
        const int src = sources[size_t(i)];
        const int to = identity ? src : position[size_t(src)];
        // A persistent index whose record is not shown becomes invalid.
        moved << (to < 0 ? QModelIndex() : index(to, persistent[i].column()));
    }
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::optional<double> GridModel::summaryValue(int column) const
{
    if (column < 0 || column >= m_layout.columns.size())
        return std::nullopt;
    const GridColumn &c = m_layout.columns[column];
    if (c.summary == GridColumn::None)
        return std::nullopt;
    // The count of shown rows, so it follows the filters.
    if (c.summary == GridColumn::Count)
        return double(rowCount()); // records, as the footer counts them
    if (c.summary == GridColumn::Max) {
        const ResultSet &rs = resultSet();
        // A summaryField, when set, names another result-set field to aggregate instead of the
        // column's own.
        const int source = c.summaryField.isEmpty() ? m_bound[size_t(column)].source : rs.columnIndex(c.summaryField);
        std::optional<double> largest;
        // Max is recomputed on every call, not cached; nulls are skipped, and with no non-null
        // value the result is nullopt.
        for (int r = 0, n = source >= 0 ? rowCount() : 0; r < n; ++r) {
            if (!rs.isNull(sourceRow(r), source))
                largest = std::max(largest.value_or(rs.toDouble(sourceRow(r), source)), rs.toDouble(sourceRow(r), source));
        }
        return largest;
    }
    // Sums are cached per column until the next rebind; they run over the shown rows, and an
    // unbound source sums to 0.
    if (!m_sumReady[size_t(column)]) {
        double sum = 0;
        const ResultSet &rs = resultSet();
        const int source = c.summaryField.isEmpty() ? m_bound[size_t(column)].source : rs.columnIndex(c.summaryField);
        if (source >= 0) {
            for (int r = 0, n = rowCount(); r < n; ++r)
                sum += rs.toDouble(sourceRow(r), source);
        }
        m_sums[size_t(column)] = sum;
        m_sumReady[size_t(column)] = true;
    }
    return m_sums[size_t(column)];
}

QString GridModel::summaryText(int column) const
{
    const std::optional<double> value = summaryValue(column);
    if (!value)
        return QString();
    const GridColumn &c = m_layout.columns[column];
    QString number;
    // A summaryFormat takes precedence; a count is formatted as an integer, other summaries as a
    // double.
    if (!c.summaryFormat.isEmpty()) {
        number = c.summary == GridColumn::Count
                     ? TurkishNumberFormat::format(c.summaryFormat, qlonglong(*value))
                     : TurkishNumberFormat::format(c.summaryFormat, *value);
    } else if (c.summary == GridColumn::Count) {
        number = TurkishNumberFormat().toString(qlonglong(*value));
    } else {
        // Without one, a sum or maximum uses the column's own number format.
        number = m_bound[size_t(column)].number.toString(*value);
    }
    // A "%1" in summaryText is replaced by the number, so "Total %1 items" becomes "Total 12
    // items"; otherwise the number is appended, as in "Total: 12".
    if (c.summaryText.contains(QLatin1String("%1")))
        return QString(c.summaryText).replace(QLatin1String("%1"), number);
    return c.summaryText + number;
}
