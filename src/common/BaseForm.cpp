/*
 * Holds two parts. TKayitSorgusu keeps a query's rows in memory as a table model, with a state
 * (Kapali, Gozat, Duzenle, Ekle, AnahtarAra) and one edit buffer for the current row. It writes
 * inserts, updates and deletes as SQL to tabloAdi, keyed by anahtarAlan. TBaseForm is a maximised
 * window with a side bar of four data buttons that call Insert, Delete, Post and Cancel. It
 * enables the buttons from the query's state through durumDegisti, shows database errors, and
 * turns Enter into a move to the next field.
 */
#include "BaseForm.h"

#include "common/HataYakalayici.h"
#include "db/DbError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------------------------
// TKayitSorgusu

TKayitSorgusu::TKayitSorgusu(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// AnahtarAra counts as an edit state too, so FieldByName and data read the buffer while it is set.
bool TKayitSorgusu::duzenleniyor() const
{
    return m_durum == Durum::Duzenle || m_durum == Durum::Ekle || m_durum == Durum::AnahtarAra;
}

// Emits only on a real change. yeniden and Delete set m_durum to Kapali first so that a return to
// Gozat is still announced.
void TKayitSorgusu::setDurum(Durum durum)
{
    if (m_durum == durum)
        return;
    m_durum = durum;
    emit durumDegisti(durum);
}

// The field search is linear and case-insensitive; an unknown name throws DbError, which the
// button handlers catch and show.
int TKayitSorgusu::alanNo(const QString &alan) const
{
    for (int i = 0; i < m_alanlar.size(); ++i) {
        if (m_alanlar[i].compare(alan, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw db::DbError(QStringLiteral("Alan bulunamadı: %1").arg(alan));
}

// With no list, every field but the key is written; with a list, only the listed fields are. With
// an empty list and key "ID", "AD" is writable and "id" is not.
bool TKayitSorgusu::yazilir(const QString &alan) const
{
    if (yazilanAlanlar.isEmpty())
        return alan.compare(anahtarAlan, Qt::CaseInsensitive) != 0;
    return yazilanAlanlar.contains(alan, Qt::CaseInsensitive);
}

// Reloads with no target, so the first row becomes current.
void TKayitSorgusu::Open()
{
    yeniden({});
}

// Reads the rows again and moves to the first row the predicate accepts (the first row without one).
void TKayitSorgusu::yeniden(const std::function<bool(const QVariantList &)> &bulunacak)
{
    // The query runs before the reset, so a failing query throws and leaves the model and its rows
    // as they were.
    const db::ResultSet rs = veritabani.query(sql, parametreler);
    beginResetModel();
    m_alanlar = rs.columnNames();
    m_satirlar.clear();
    m_satirlar.reserve(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r) {
        QVariantList row;
        row.reserve(rs.columnCount());
        for (int c = 0; c < rs.columnCount(); ++c)
            row << rs.value(r, c);
        m_satirlar << row;
    }
    // Any unsaved buffer is dropped with the old rows.
    m_tampon.clear();
    m_satir = m_satirlar.isEmpty() ? -1 : 0;
    if (bulunacak) {
        // The search runs from the last row back, so among equal matches the last one wins. Post
        // relies on this to land on a new row, which was appended last.
        for (int r = m_satirlar.size() - 1; r >= 0; --r) {
            if (bulunacak(m_satirlar[r])) {
                m_satir = r;
                break;
            }
        }
    }
    endResetModel();
    m_durum = Durum::Kapali; // a reopen from an edit state reports browse
    setDurum(Durum::Gozat);
    emit satirDegisti(m_satir);
}

// Empties the model and sets Kapali, which disables all four buttons of TBaseForm.
void TKayitSorgusu::Close()
{
    beginResetModel();
    m_alanlar.clear();
    m_satirlar.clear();
    m_tampon.clear();
    m_satir = -1;
    endResetModel();
    setDurum(Durum::Kapali);
}

// Out-of-range rows and the current row are ignored. A pending edit is posted before the move; if
// Post throws, the current row does not change.
void TKayitSorgusu::setRecNo(int row)
{
    if (row < 0 || row >= m_satirlar.size() || row == m_satir)
        return;
    if (duzenleniyor())
        Post();
    m_satir = row;
    emit satirDegisti(row);
}

// In an edit state the buffer is read, so typed values are seen before Post; with no current row
// the result is an invalid QVariant.
QVariant TKayitSorgusu::FieldByName(const QString &alan) const
{
    const int c = alanNo(alan);
    if (duzenleniyor())
        return m_tampon.value(c);
    if (m_satir < 0)
        return QVariant();
    return m_satirlar[m_satir][c];
}

// Starts an edit on its own. Edit works only from Gozat with a current row, so on a closed query
// or with no row the value is dropped.
void TKayitSorgusu::setFieldByName(const QString &alan, const QVariant &deger)
{
    const int c = alanNo(alan);
    if (!duzenleniyor())
        Edit();
    if (!duzenleniyor())
        return;
    m_tampon[c] = deger;
    emit dataChanged(index(m_satir, c), index(m_satir, c));
}

// Posts a pending edit first. The new row takes its defaults from varsayilanlar matched
// case-insensitively, is appended at the end, and remembers the previous row for Cancel.
void TKayitSorgusu::Insert()
{
    if (!Active())
        return;
    if (duzenleniyor())
        Post();
    QVariantList row;
    for (const QString &alan : std::as_const(m_alanlar)) {
        QVariant value;
        for (auto it = varsayilanlar.cbegin(); it != varsayilanlar.cend(); ++it) {
            if (it.key().compare(alan, Qt::CaseInsensitive) == 0)
                value = it.value();
        }
        row << value;
    }
    const int at = m_satirlar.size();
    beginInsertRows(QModelIndex(), at, at);
    m_satirlar << row;
    endInsertRows();
    m_tampon = row;
    m_eklemeOncesi = m_satir;
    m_satir = at;
    setDurum(Durum::Ekle);
    emit satirDegisti(at);
}

// Works only when browsing with a current row; the buffer starts as a copy of that row.
void TKayitSorgusu::Edit()
{
    if (m_durum != Durum::Gozat || m_satir < 0)
        return;
    m_tampon = m_satirlar[m_satir];
    setDurum(Durum::Duzenle);
}

// Parameters are named after the column index, so column 3 becomes :D3. The key is written only
// when the buffer gives one. With nothing to write, the statement falls back to DEFAULT VALUES.
void TKayitSorgusu::insertYaz()
{
    QStringList columns;
    QStringList values;
    db::Params params;
    for (int c = 0; c < m_alanlar.size(); ++c) {
        const QString &alan = m_alanlar[c];
        const bool key = alan.compare(anahtarAlan, Qt::CaseInsensitive) == 0;
        // A key left empty is the database's to give (an identity column).
        if (key ? m_tampon[c].isNull() : !yazilir(alan))
            continue;
        const QString param = QStringLiteral("D%1").arg(c);
        columns << alan;
        values << QLatin1Char(':') + param;
        params.push_back({param, m_tampon[c]});
    }
    if (columns.isEmpty())
        veritabani.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabloAdi));
    else
        veritabani.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tabloAdi, columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))),
                        params);
}

// Only writable fields whose buffer value differs from the row as read are set; with no change, no
// statement runs. The key field must exist, or alanNo throws.
void TKayitSorgusu::updateYaz()
{
    const int key = alanNo(anahtarAlan);
    const QVariantList &original = m_satirlar[m_satir];
    QStringList sets;
    db::Params params;
    for (int c = 0; c < m_alanlar.size(); ++c) {
        if (!yazilir(m_alanlar[c]) || m_tampon[c] == original[c])
            continue;
        const QString param = QStringLiteral("D%1").arg(c);
        sets << m_alanlar[c] + QStringLiteral("=:") + param;
        params.push_back({param, m_tampon[c]});
    }
    if (sets.isEmpty())
        return;
    // The row is found by the key it was read with, so a changed key is written too.
    params.push_back({QStringLiteral("ANAHTAR"), original[key]});
    veritabani.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3=:ANAHTAR")
                        .arg(tabloAdi, sets.join(QLatin1Char(',')), anahtarAlan),
                    params);
}

// kaydetmedenOnce runs before anything is written. If a write throws, the state and the buffer
// stay as they were, so the user can correct the values or cancel.
void TKayitSorgusu::Post()
{
    if (!duzenleniyor())
        return;
    if (kaydetmedenOnce)
        kaydetmedenOnce();
    if (m_durum == Durum::Ekle) {
        insertYaz();
        // Read again so that values the database gives (an identity key, defaults) are shown;
        // the new row stays current.
        const QVariantList written = m_tampon;
        // A written key finds the row by key. Without one, every non-null written value must match
        // as text: written {null, "A", 5} matches a row whose second field is "A" and third is
        // "5".
        const int key = anahtarAlan.isEmpty() ? -1 : alanNo(anahtarAlan);
        yeniden([&](const QVariantList &row) {
            if (key >= 0 && !written[key].isNull())
                return row[key].toString() == written[key].toString();
            for (int c = 0; c < written.size(); ++c) {
                if (c != key && !written[c].isNull() && row.value(c).toString() != written[c].toString())
                    return false;
            }
            return true;
        });
        return;
    }
    // The update is not followed by a reload: the local row takes the buffer, so values the
    // database computes show only after Open.
    updateYaz();
    m_satirlar[m_satir] = m_tampon;
    m_tampon.clear();
    setDurum(Durum::Gozat);
    emit dataChanged(index(m_satir, 0), index(m_satir, columnCount() - 1));
}

// For an insert, the appended row is removed and the row from before the insert becomes current
// again, or the last row if that one no longer exists. For an edit, dataChanged repaints the row
// with its stored values.
void TKayitSorgusu::Cancel()
{
    if (!duzenleniyor())
        return;
    m_tampon.clear();
    if (m_durum == Durum::Ekle) {
        const int at = m_satir;
        beginRemoveRows(QModelIndex(), at, at);
        m_satirlar.removeAt(at);
        endRemoveRows();
        m_satir = m_eklemeOncesi >= 0 && m_eklemeOncesi < m_satirlar.size() ? m_eklemeOncesi
                                                                           : int(m_satirlar.size()) - 1;
        setDurum(Durum::Gozat);
        emit satirDegisti(m_satir);
        return;
    }
    setDurum(Durum::Gozat);
    emit dataChanged(index(m_satir, 0), index(m_satir, columnCount() - 1));
}

// A row being inserted is only dropped. silmedenOnce can stop the delete by returning false. The
// row is deleted by the key as read, and the same index stays current, or the new last row:
// deleting index 4 of 5 rows leaves index 3, and an emptied table leaves -1.
void TKayitSorgusu::Delete()
{
    if (!Active() || m_satir < 0)
        return;
    if (m_durum == Durum::Ekle) { // a row not yet written is only dropped
        Cancel();
        return;
    }
    if (silmedenOnce && !silmedenOnce())
        return;
    const int key = alanNo(anahtarAlan);
    const QVariant anahtar = m_satirlar[m_satir][key];
    veritabani.exec(QStringLiteral("DELETE FROM %1 WHERE %2=:ANAHTAR").arg(tabloAdi, anahtarAlan),
                    {{QStringLiteral("ANAHTAR"), anahtar}});
    m_tampon.clear();
    const int at = m_satir;
    beginRemoveRows(QModelIndex(), at, at);
    m_satirlar.removeAt(at);
    endRemoveRows();
    m_satir = qMin(at, int(m_satirlar.size()) - 1);
    // Resetting to Kapali makes setDurum emit even from Gozat, so listeners hear of the change.
    m_durum = Durum::Kapali;
    setDurum(Durum::Gozat);
    emit satirDegisti(m_satir);
}

int TKayitSorgusu::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_satirlar.size();
}

int TKayitSorgusu::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_alanlar.size();
}

// The current row in an edit shows the buffer, so a view shows typed values before Post.
QVariant TKayitSorgusu::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_satirlar.size() || index.column() >= m_alanlar.size())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (duzenleniyor() && index.row() == m_satir)
        return m_tampon.value(index.column());
    return m_satirlar[index.row()][index.column()];
}

// Moves to the row first, which posts any pending edit; if the move did not happen the call fails
// without writing.
bool TKayitSorgusu::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    setRecNo(index.row());
    if (m_satir != index.row())
        return false;
    setFieldByName(m_alanlar[index.column()], value);
    return true;
}

// Captions set with setBaslik are found by column index; other columns show their field name.
QVariant TKayitSorgusu::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_alanlar.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_basliklar.value(section, m_alanlar[section]);
}

// Editability follows yazilir, so the key column is read-only unless yazilanAlanlar lists it.
Qt::ItemFlags TKayitSorgusu::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    if (index.column() < m_alanlar.size() && yazilir(m_alanlar[index.column()]))
        f |= Qt::ItemIsEditable;
    return f;
}

// Captions are stored by column index and are not cleared on reload or Close, so they stay with
// that position.
void TKayitSorgusu::setBaslik(const QString &alan, const QString &baslik)
{
    m_basliklar.insert(alanNo(alan), baslik);
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// ---------------------------------------------------------------------------------------------
// TBaseForm

namespace {

// The order of the values indexes the colour table in tusResmi.
enum class Tus { Ekle, Sil, Kaydet, Vazgec };

// The data buttons' pictures: a white sign on a coloured disc, readable on the dark bar.
QIcon tusResmi(Tus tus)
{
    const int size = 32;
    // Drawn at the device pixel ratio so the icon stays sharp on high-density screens; with no
    // QGuiApplication the ratio is 1.
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor colours[] = {QColor(0x43, 0xA0, 0x47), QColor(0xE5, 0x39, 0x35),
                                     QColor(0x1E, 0x88, 0xE5), QColor(0xFB, 0x8C, 0x00)};
    const QColor colour = colours[int(tus)];
    QLinearGradient g(0, 2, 0, 30);
    g.setColorAt(0, colour.lighter(120));
    g.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (tus) {
    case Tus::Ekle:
        p.drawLine(QPointF(16, 9), QPointF(16, 23));
        p.drawLine(QPointF(9, 16), QPointF(23, 16));
        break;
    case Tus::Sil:
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        break;
    case Tus::Kaydet: {
        QPainterPath tick;
        tick.moveTo(9.5, 16.5);
        tick.lineTo(14, 21);
        tick.lineTo(22.5, 11.5);
        p.drawPath(tick);
        break;
    }
    case Tus::Vazgec: {
        QPainterPath back;
        back.moveTo(11, 13);
        back.lineTo(19, 13);
        back.cubicTo(24, 13, 24, 22, 19, 22);
        back.lineTo(13, 22);
        p.drawPath(back);
        QPainterPath head;
        head.moveTo(14.5, 9);
        head.lineTo(10, 13);
        head.lineTo(14.5, 17);
        p.drawPath(head);
        break;
    }
    }
    return QIcon(pixmap);
}

// A fixed 62x60 button fits the 64-pixel bar with its one-pixel margins, and auto-raise leaves the
// hover look to the style sheet.
QToolButton *veriTusu(QWidget *parent, const QString &name, const QString &text, Tus tus)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(tusResmi(tus));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(62, 60);
    button->setAutoRaise(true);
    return button;
}

// The selectors rely on the object names pnlTuslar and lblIslemler given in the constructor;
// renaming those widgets drops their styling.
const char *kBaseFormStyle =
    "QWidget#pnlTuslar { background: #737373; }"
    "QLabel#lblIslemler { background: #5E5E5E; color: white; font-size: 11px; padding: 5px 0; }"
    "QWidget#pnlTuslar QToolButton { color: white; background: #737373; border: 1px solid transparent; font-size: 11px;"
    "  border-radius: 3px; }"
    "QWidget#pnlTuslar QToolButton:hover { background: #858585; border-color: #9A9A9A; }"
    "QWidget#pnlTuslar QToolButton:pressed { background: #626262; }"
    "QWidget#pnlTuslar QToolButton:disabled { color: #B4B4B4; }";

} // namespace

// The window deletes itself when closed. FormCreate runs last because TuslariAyarla needs the
// buttons to exist.
TBaseForm::TBaseForm(const db::Database &db, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("BaseForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowState(Qt::WindowMaximized);
    setStyleSheet(QLatin1String(kBaseFormStyle));

    qryKayit = new TKayitSorgusu(this);
    qryKayit->setObjectName(QStringLiteral("qryKayit"));
    qryKayit->veritabani = db;

    pnlTuslar = new QWidget(this);
    pnlTuslar->setObjectName(QStringLiteral("pnlTuslar"));
    // A plain QWidget paints a style sheet background only with WA_StyledBackground set.
    pnlTuslar->setAttribute(Qt::WA_StyledBackground);
    pnlTuslar->setFixedWidth(64);
    lblIslemler = new QLabel(QStringLiteral("İşlemler"), pnlTuslar);
    lblIslemler->setObjectName(QStringLiteral("lblIslemler"));
    lblIslemler->setAlignment(Qt::AlignCenter);
    btnEkle = veriTusu(pnlTuslar, QStringLiteral("btnEkle"), QStringLiteral("Kayıt Ekle"), Tus::Ekle);
    btnSIL = veriTusu(pnlTuslar, QStringLiteral("btnSIL"), QStringLiteral("Kayıt Sil"), Tus::Sil);
    btnKAYDET = veriTusu(pnlTuslar, QStringLiteral("btnKAYDET"), QStringLiteral("Kaydet"), Tus::Kaydet);
    btnVAZGEC = veriTusu(pnlTuslar, QStringLiteral("btnVAZGEC"), QStringLiteral("Vazgeç"), Tus::Vazgec);
    auto *bar = new QVBoxLayout(pnlTuslar);
    bar->setContentsMargins(1, 0, 1, 4);
    bar->setSpacing(2);
    bar->addWidget(lblIslemler);
    for (QToolButton *b : {btnEkle, btnSIL, btnKAYDET, btnVAZGEC})
        bar->addWidget(b, 0, Qt::AlignHCenter);
    bar->addStretch();

    pnlBase = new QWidget(this);
    pnlBase->setObjectName(QStringLiteral("pnlBase"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTuslar);
    layout->addWidget(pnlBase, 1);

    connect(btnEkle, &QToolButton::clicked, this, &TBaseForm::btnEkleClick);
    connect(btnSIL, &QToolButton::clicked, this, &TBaseForm::btnSILClick);
    connect(btnKAYDET, &QToolButton::clicked, this, &TBaseForm::btnKAYDETClick);
    connect(btnVAZGEC, &QToolButton::clicked, this, &TBaseForm::btnVAZGECClick);
    // The buttons follow every state change of the query, whichever code caused it.
    connect(qryKayit, &TKayitSorgusu::durumDegisti, this, [this] { TuslariAyarla(*qryKayit); });
    FormCreate();
}

TBaseForm::~TBaseForm()
{
    // Removes the application-wide filter that FormCreate installed, so no key event reaches a
    // deleted form.
    qApp->removeEventFilter(this);
}

void TBaseForm::FormCreate()
{
    // Keys are seen before the focused control gets them, as the window's key preview did.
    qApp->installEventFilter(this);
    // The query is not active yet, so all four buttons start disabled.
    TuslariAyarla(*qryKayit);
}

// Save and Cancel are enabled only while editing, Add and Delete only while browsing, and none of
// them while the query is closed.
void TBaseForm::TuslariAyarla(const TKayitSorgusu &query)
{
    const bool open = query.Active();
    const bool editing = query.duzenleniyor();
    btnKAYDET->setEnabled(open && editing);
    btnVAZGEC->setEnabled(open && editing);
    btnEkle->setEnabled(open && !editing);
    btnSIL->setEnabled(open && !editing);
}

// Only DbError is caught; any other exception leaves the handler.
template <typename Fn> void TBaseForm::hataGoster(Fn &&fn)
{
    try {
        fn();
    } catch (const db::DbError &e) {
        if (!hata::BaglantiKopmasiniBildir(e)) // a lost connection is the program-wide handler's
            hata::HataGoster(e);
    }
}

void TBaseForm::btnEkleClick()
{
    hataGoster([this] { qryKayit->Insert(); });
}

void TBaseForm::btnSILClick()
{
    hataGoster([this] { qryKayit->Delete(); });
}

void TBaseForm::btnKAYDETClick()
{
    hataGoster([this] { qryKayit->Post(); });
}

void TBaseForm::btnVAZGECClick()
{
    // Cancel runs no SQL, so it is not wrapped in the error handler.
    qryKayit->Cancel();
}

// Return and Enter move the focus to the next field and are consumed; every other key goes on to
// its target.
bool TBaseForm::FormKeyPress(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    focusNextChild();
    return true;
}

bool TBaseForm::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the whole application's events, so only keys aimed at a widget of this
    // form's window are handled.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        if (FormKeyPress(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TBaseForm::FormClose()
{
    // Changes not saved are dropped with the window.
    qryKayit->Cancel();
}

void TBaseForm::closeEvent(QCloseEvent *event)
{
    // Runs on every close, before the base class handles the event.
    FormClose();
    QWidget::closeEvent(event);
}
