/*
 * Picture delegate for the catalogue grid. `paint` lets the style draw the cell background and
 * selection without text or icon. It then draws the cell's raw bytes, decoded through a 400-entry
 * cache keyed by their hash, scaled to fit and centred. `temizle` empties that cache when the rows
 * change.
 */
#include "ResimHucresi.h"

#include <QApplication>
#include <QPainter>

ResimHucresi::ResimHucresi(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_resimler(400)
{
}

void ResimHucresi::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Text and icon are cleared so the style paints only the background, focus and selection, and
    // not the raw bytes as text.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.icon = QIcon();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    // Keyed by the picture's bytes: products that share a picture decode it once.
    const QVariant ham = index.data(Qt::EditRole);
    if (ham.typeId() != QMetaType::QByteArray)
        return;
    const QByteArray veri = ham.toByteArray();
    if (veri.isEmpty())
        return;
    // The key is the hash of the bytes, so rows holding identical bytes reuse one decoded pixmap.
    const qint64 anahtar = qHash(veri);
    QPixmap *resim = m_resimler.object(anahtar);
    if (!resim) {
        auto *yeni = new QPixmap;
        // JPEG is tried first, then Qt's format detection. A pixmap that fails both is still
        // cached, as a null pixmap, so bad data is not decoded again on every paint; the null
        // check below skips it.
        yeni->loadFromData(veri, "JPG") || yeni->loadFromData(veri);
        // The cache takes ownership of the pixmap. With the default cost of 1 per entry, it keeps
        // at most 400 pictures and drops the least recently used.
        m_resimler.insert(anahtar, yeni);
        resim = yeni;
    }
    if (resim->isNull())
        return;
    const QRect alan = option.rect.adjusted(3, 3, -3, -3);
    // The picture is fitted inside the area keeping its aspect ratio, but never enlarged past
    // twice its own size. In a 200x124 cell the area is 194x118; a 50x40 picture would fit at
    // 147x118 but is capped at 100x80.
    const QSize boyut = resim->size().scaled(alan.size(), Qt::KeepAspectRatio).boundedTo(resim->size() * 2);
    const QRect hedef(alan.x() + (alan.width() - boyut.width()) / 2, alan.y() + (alan.height() - boyut.height()) / 2,
                      boyut.width(), boyut.height());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(hedef, *resim);
    painter->restore();
}

QSize ResimHucresi::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Every row asks for the same 200x124 size, whatever the picture.
    return QSize(200, 124);
}
