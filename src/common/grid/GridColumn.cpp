/*
 * Looks up grid columns by field name and fills grid colours from the appearance settings. indexOf
 * is a linear, case-insensitive search that returns the first match, and both column overloads
 * build on it. The pointers they return point into columns.
 */
#include "common/grid/GridColumn.h"

#include "core/Properties.h"

int GridLayout::indexOf(const QString &field) const
{
    // An empty field never matches, so columns that carry no data cannot be found by name.
    if (field.isEmpty())
        return -1;
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

GridColumn *GridLayout::column(const QString &field)
{
    const int i = indexOf(field);
    return i < 0 ? nullptr : &columns[i];
}

const GridColumn *GridLayout::column(const QString &field) const
{
    const int i = indexOf(field);
    return i < 0 ? nullptr : &columns[i];
}

GridColors GridColors::fromProperties(const TProperties &properties)
{
    GridColors c;
    c.first = properties.P_GridFirstColor();
    c.next = properties.P_GridNextColor();
    c.cost = properties.P_GridCostCoulmn();
    c.active = properties.P_GridActiveColor();
    c.activeText = properties.P_GridActiveTextColor();
    c.headerText = properties.P_HeaderTextColor();
    return c;
}
