#pragma once

#include "db/ResultSet.h"

#include <QList>

namespace db {

// One cell copied as it is stored into the row begun last of out, without the detour through a
// QVariant that large copies notice.
inline void hucreyiKopyala(ResultSet &out, int hedef, const ResultSet &kaynak, int satir, int kolon)
{
    switch (kaynak.cellType(satir, kolon)) {
    case ResultSet::CellType::Null:
        break;
    case ResultSet::CellType::Integer:
        out.setInt(hedef, kaynak.toInt(satir, kolon));
        break;
    case ResultSet::CellType::Float:
        out.setFloat(hedef, kaynak.toDouble(satir, kolon));
        break;
    case ResultSet::CellType::Text:
        out.setText(hedef, kaynak.str(satir, kolon));
        break;
    case ResultSet::CellType::Blob:
        out.setValue(hedef, kaynak.value(satir, kolon));
        break;
    }
}

// Some rows of a result copied out in the order given, under the same columns: the lines of one
// master row out of the lines of all, read once for every master row.
inline ResultSet satirlarinKopyasi(const ResultSet &kaynak, const QList<int> &satirlar)
{
    ResultSet out;
    out.setColumns(kaynak.columnNames());
    out.reserveRows(int(satirlar.size()));
    for (const int r : satirlar) {
        out.beginRow();
        for (int c = 0; c < kaynak.columnCount(); ++c)
            hucreyiKopyala(out, c, kaynak, r, c);
    }
    return out;
}

} // namespace db
