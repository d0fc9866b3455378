#pragma once

#include "companydb/SqliteApi.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace companydb::demo {

// Drops the indexes and triggers of the given tables and puts them back on restore(): loading
// a million rows and then building each index once is many times faster than keeping every
// index current row by row. Tables are named "schema.table" ("main.TB_STOKSABIT").
class SuspendedIndexes {
public:
    SuspendedIndexes(const sqlite::Connection &db, const QStringList &tables);
    void restore();

private:
    struct Object {
        QString schema;
        QString sql;
    };
    const sqlite::Connection &m_db;
    std::vector<Object> m_objects;
};

} // namespace companydb::demo
