#pragma once

#include <QPlainTextEdit>

class QKeyEvent;

namespace db {
class Database;
}

// The product information memo of the search area (mmBilgi): read-only, without a context menu,
// and its text cannot be copied: Ctrl+C is swallowed, a selection gives no data to copy or drag,
// and every key release in it empties a clipboard that holds text.
class TBilgiMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TBilgiMemo(QWidget *parent = nullptr);

    // Shows the product's information text; the code is compared in the ERP's letter forms
    // (HarfDuzelt). Empty when the product has none. Throws db::DbError.
    void BilgiYukle(const db::Database &db, const QString &stokKodu);

    // The key-release handler; true when the key was Ctrl+C and is swallowed.
    bool mmBilgiKeyUp(QKeyEvent *event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
};
