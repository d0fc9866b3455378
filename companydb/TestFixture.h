#pragma once

#include "companydb/CompanyDatabase.h"
#include "companydb/DemoData.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace companydb {

// A throw-away demo company database for tests: the demo data at a small scale in a temporary
// folder, open through the database layer as the client opens it. The data of each option set is
// generated once per test process and copied for every fixture, so fixtures stay cheap and every
// test starts from the same rows.
class TemporaryCompanyDatabase {
public:
    static DemoOptions smallOptions()
    {
        DemoOptions options;
        options.products = 300;
        options.dealers = 12;
        options.reps = 2;
        options.quiet = true;
        return options;
    }

    explicit TemporaryCompanyDatabase(const DemoOptions &options = smallOptions())
    {
        if (!m_dir.isValid())
            throw db::DbError(QStringLiteral("Geçici klasör oluşturulamadı"));
        const Template &source = templateFor(options);
        for (const QString &file : {companyFileName(), erpFileName()}) {
            if (!QFile::copy(QDir(source.dir.path()).filePath(file), QDir(m_dir.path()).filePath(file)))
                throw db::DbError(QStringLiteral("Demo veritabanı kopyalanamadı: %1").arg(file));
        }
        m_logins = source.logins;
        m_db = openFolder(m_dir.path());
    }

    const db::Database &db() const { return m_db; }
    const QList<DemoLogin> &logins() const { return m_logins; }
    QString dir() const { return m_dir.path(); }

    // The first login of a kind ("bayi", "plasiyer", "destek"), or of a dealer code and terminal.
    DemoLogin login(const QString &kind) const
    {
        for (const DemoLogin &l : m_logins) {
            if (l.kind == kind)
                return l;
        }
        throw db::DbError(QStringLiteral("Demo verisinde bu türde giriş yok: %1").arg(kind));
    }
    DemoLogin dealerLogin(const QString &code, int terminal) const
    {
        for (const DemoLogin &l : m_logins) {
            if (l.kind == QLatin1String("bayi") && l.code == code && l.terminal == terminal)
                return l;
        }
        throw db::DbError(QStringLiteral("Demo verisinde bu bayi girişi yok: %1/%2").arg(code).arg(terminal));
    }

    // Closes the connection and opens the files again, as a second start of the program would.
    const db::Database &reopen()
    {
        m_db.close();
        m_db = openFolder(m_dir.path());
        return m_db;
    }

private:
    struct Template {
        QTemporaryDir dir;
        QList<DemoLogin> logins;
    };

    static const Template &templateFor(const DemoOptions &options)
    {
        static std::mutex mutex;
        static std::map<std::tuple<quint32, int, int, int>, std::unique_ptr<Template>> templates;
        const std::lock_guard<std::mutex> lock(mutex);
        auto &slot = templates[{options.seed, options.products, options.dealers, options.reps}];
        if (!slot) {
            auto t = std::make_unique<Template>();
            if (!t->dir.isValid())
                throw db::DbError(QStringLiteral("Geçici klasör oluşturulamadı"));
            t->logins = generateDemoData(t->dir.path(), options);
            slot = std::move(t);
        }
        return *slot;
    }

    QTemporaryDir m_dir;
    QList<DemoLogin> m_logins;
    db::Database m_db;
};

} // namespace companydb
