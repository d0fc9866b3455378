/*
 * Holds what an embedded procedure receives for one call: the caller's connection, its input
 * Params and a pointer to the caller's output vector, which setOutput fills in place. Parameter
 * names match without regard to case or one leading "@". ProcedureRegistry stores each procedure
 * under its lower-cased name, with its parameter list rewritten to "@NAME" form.
 */
#include "ProcedureRegistry.h"

#include "DbError.h"
#include "SqlValues.h"

#include <QDate>

namespace db {

namespace {

// Drops only one leading "@"; the view points into name, so the caller's string must outlive it.
QStringView withoutAt(const QString &name)
{
    QStringView v(name);
    return v.startsWith(u'@') ? v.mid(1) : v;
}

// So "@Id", "id" and "ID" all name the same parameter.
bool sameParameter(const QString &a, const QString &b)
{
    return withoutAt(a).compare(withoutAt(b), Qt::CaseInsensitive) == 0;
}

} // namespace

ProcedureCall::ProcedureCall(Database db, Params inputs, std::vector<OutParam> *outputs)
    : m_db(std::move(db))
    , m_inputs(std::move(inputs))
    , m_outputs(outputs)
{
}

bool ProcedureCall::has(const QString &name) const
{
    for (const Param &p : m_inputs) {
        if (sameParameter(p.name, name))
            return true;
    }
    return false;
}

QVariant ProcedureCall::arg(const QString &name) const
{
    // With a repeated input name, the first one's value is returned.
    for (const Param &p : m_inputs) {
        if (sameParameter(p.name, name))
            return p.value;
    }
    return QVariant();
}

QString ProcedureCall::str(const QString &name) const
{
    const QVariant v = arg(name);
    return v.isNull() ? QString() : v.toString();
}

qlonglong ProcedureCall::toInt(const QString &name) const
{
    const QVariant v = arg(name);
    if (v.isNull())
        return 0;
    // Text is parsed as UTF-8 by sqlvalues::parseInteger; text that does not parse gives 0 instead
    // of throwing.
    if (v.typeId() == QMetaType::QString) {
        const QByteArray utf8 = v.toString().toUtf8();
        qlonglong out = 0;
        return sqlvalues::parseInteger(std::string_view(utf8.constData(), size_t(utf8.size())), out) ? out : 0;
    }
    // Fractions round to the nearest integer, so 2.5 gives 3.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return qRound64(v.toDouble());
    return v.toLongLong();
}

double ProcedureCall::toDouble(const QString &name) const
{
    const QVariant v = arg(name);
    if (v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::QString) {
        const QByteArray utf8 = v.toString().toUtf8();
        double out = 0;
        return sqlvalues::parseDouble(std::string_view(utf8.constData(), size_t(utf8.size())), out) ? out : 0.0;
    }
    return v.toDouble();
}

bool ProcedureCall::toBool(const QString &name) const { return sqlvalues::variantToBool(arg(name)); }

QDate ProcedureCall::toDate(const QString &name) const
{
    const QVariant v = arg(name);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // Any other value is read as text, and only its first ten characters, the yyyy-MM-dd part, are
    // parsed, so a date-time text keeps its date; a null or unparsable value gives an invalid
    // QDate.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

void ProcedureCall::setOutput(const QString &name, const QVariant &value)
{
    // A call made without an output vector drops every output.
    if (!m_outputs)
        return;
    // Every output with a matching name is set, not only the first.
    for (OutParam &out : *m_outputs) {
        if (sameParameter(out.name, name))
            out.value = value;
    }
}

void ProcedureRegistry::add(const QString &name, const QStringList &parameters, ProcedureFn fn)
{
    QStringList normalised;
    normalised.reserve(parameters.size());
    for (const QString &p : parameters)
        normalised << (p.startsWith(u'@') ? p : QLatin1Char('@') + p);
    // The key ignores case, so adding a name again in any case replaces the earlier entry; the
    // stored name keeps the case of the last add.
    m_entries[name.toLower()] = Entry{name, normalised, std::move(fn)};
}

const ProcedureRegistry::Entry *ProcedureRegistry::find(const QString &name) const
{
    const auto it = m_entries.find(name.toLower());
    return it == m_entries.end() ? nullptr : &it->second;
}

QStringList ProcedureRegistry::names() const
{
    QStringList out;
    // Order follows the lower-cased keys, not the order of the add calls.
    for (const auto &[key, entry] : m_entries)
        out << entry.name;
    return out;
}

} // namespace db
