#pragma once

#include <QCache>
#include <QPixmap>
#include <QStyledItemDelegate>

// The catalogue view's picture cell: the JPEG held in the cell (its raw value) drawn to fit the
// cell, centred, over the cell's background. Pictures are decoded when first drawn and the last
// few hundred are kept, so scrolling back is cheap and a large result costs nothing up front.
class ResimHucresi : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ResimHucresi(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Forgets the decoded pictures (the rows were replaced).
    void temizle() { m_resimler.clear(); }

private:
    mutable QCache<qint64, QPixmap> m_resimler;
};
