#include "BilgiMemo.h"

#include "core/Utilities.h"
#include "db/Database.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace {

bool kopyalamaTusu(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy))
        return true;
    // Ctrl+C in either case, whatever the keyboard layout reports as the key
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    return ctrl && (event->key() == Qt::Key_C || event->text().compare(QLatin1String("c"), Qt::CaseInsensitive) == 0
                    || event->text() == QLatin1String("\x03"));
}

} // namespace

TBilgiMemo::TBilgiMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("mmBilgi"));
    setReadOnly(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setUndoRedoEnabled(false);
}

void TBilgiMemo::BilgiYukle(const db::Database &db, const QString &stokKodu)
{
    const db::ResultSet rs = db.query(QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU"),
                                      {{QStringLiteral("STOKKODU"), HarfDuzelt(stokKodu)}});
    setPlainText(rs.isEmpty() ? QString() : rs.str(0, QStringLiteral("BILGI")));
}

bool TBilgiMemo::mmBilgiKeyUp(QKeyEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->text().isEmpty())
        clipboard->clear();
    return kopyalamaTusu(event);
}

void TBilgiMemo::keyPressEvent(QKeyEvent *event)
{
    // The copy itself happens on the key press, so the shortcut is swallowed here as well.
    if (kopyalamaTusu(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TBilgiMemo::keyReleaseEvent(QKeyEvent *event)
{
    if (mmBilgiKeyUp(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyReleaseEvent(event);
}

QMimeData *TBilgiMemo::createMimeDataFromSelection() const
{
    // Nothing to copy, drag or put into the X11 selection, whichever way the text is selected.
    return new QMimeData;
}
