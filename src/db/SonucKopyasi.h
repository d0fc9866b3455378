#pragma once

#include "db/ResultSet.h"

#include <QList>

namespace db {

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
            out.setValue(c, kaynak.value(r, c));
    }
    return out;
}

} // namespace db
