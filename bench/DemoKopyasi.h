#pragma once

// The benchmarks' working copies of the million-product demo database: the database is generated
// once (bench-search-1m beside bin/), each benchmark that adds rows of its own works on a copy of
// it, and a copy is reused while the marker file in it names the same shape.

#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace bench {

class DemoKopyasi {
public:
    DemoKopyasi(QString dataDir, const QString &markerName, QString shape)
        : m_dataDir(std::move(dataDir))
        , m_marker(QDir(m_dataDir).filePath(markerName))
        , m_shape(std::move(shape))
    {
    }

    // The copy holds the rows of this shape already.
    bool hazir() const
    {
        QFile done(m_marker);
        return done.open(QIODevice::ReadOnly) && QString::fromUtf8(done.readAll()) == m_shape;
    }

    // A fresh copy of sourceDir at the current schema; sourceDir is generated first when empty.
    template <class Say>
    void kopyala(const QString &sourceDir, Say say) const
    {
        if (!QFileInfo::exists(QDir(sourceDir).filePath(companydb::companyFileName()))) {
            say(QStringLiteral("generating 1,000,000 products in %1 ...").arg(sourceDir));
            QDir().mkpath(sourceDir);
            companydb::DemoOptions options;
            options.products = 1000000;
            options.quiet = true;
            companydb::generateDemoData(sourceDir, options);
        }
        QDir(m_dataDir).removeRecursively();
        QDir().mkpath(m_dataDir);
        for (const QString &file : {companydb::companyFileName(), companydb::erpFileName()}) {
            if (!QFile::copy(QDir(sourceDir).filePath(file), QDir(m_dataDir).filePath(file)))
                throw db::DbError(QStringLiteral("kopyalanamadı: %1").arg(QDir(sourceDir).filePath(file)));
        }
        companydb::openFolder(m_dataDir).close(); // the current schema first
    }

    // A fresh demo database of these options in the data folder, at the current schema, for a
    // benchmark that needs no million products.
    void uret(const companydb::DemoOptions &options) const
    {
        QDir(m_dataDir).removeRecursively();
        QDir().mkpath(m_dataDir);
        companydb::generateDemoData(m_dataDir, options);
        companydb::openFolder(m_dataDir).close();
    }

    // The benchmark's rows are in: later runs reuse the copy.
    void tamam() const
    {
        QFile done(m_marker);
        if (done.open(QIODevice::WriteOnly | QIODevice::Truncate))
            done.write(m_shape.toUtf8());
    }

private:
    QString m_dataDir, m_marker, m_shape;
};

} // namespace bench
