#pragma once

#include "Database.h"
#include "Param.h"
#include "ResultSet.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace db {

// What an embedded procedure sees of its call: the connection it runs on (the caller's, so it
// shares the caller's transaction), its inputs by name and its output parameters.
class ProcedureCall {
public:
    ProcedureCall(Database db, Params inputs, std::vector<OutParam> *outputs);

    const Database &db() const { return m_db; }
    bool has(const QString &name) const;         // name with or without "@"
    QVariant arg(const QString &name) const;      // null QVariant when not given
    QString str(const QString &name) const;
    qlonglong toInt(const QString &name) const;
    double toDouble(const QString &name) const;
    bool toBool(const QString &name) const;
    QDate toDate(const QString &name) const;     // a date, date-time or ISO text; invalid otherwise
    void setOutput(const QString &name, const QVariant &value); // ignored when not asked for

private:
    Database m_db;
    Params m_inputs;
    std::vector<OutParam> *m_outputs;
};

using ProcedureFn = std::function<ResultSet(ProcedureCall &)>;

// The embedded company database's stored procedures, by name (case ignored). Each procedure
// declares its parameter names in order, so "EXEC ap_X :A,:B" maps positional arguments.
class ProcedureRegistry {
public:
    struct Entry {
        QString name;
        QStringList parameters; // "@NAME", in call order
        ProcedureFn fn;
    };

    void add(const QString &name, const QStringList &parameters, ProcedureFn fn);
    const Entry *find(const QString &name) const;
    QStringList names() const;

private:
    std::map<QString, Entry> m_entries; // key: lower-cased name
};

} // namespace db
