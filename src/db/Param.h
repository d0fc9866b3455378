#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace db {

enum class DbType { String, Integer, Boolean, Float, Date, DateTime };

// A named value for a ":NAME" placeholder. The name is given without the colon and is matched
// without regard to case.
struct Param {
    QString name;
    QVariant value;
};
using Params = std::vector<Param>;

} // namespace db
