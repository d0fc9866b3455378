/*
 * Test fixture that gives each test a new embedded database in its own temporary folder. SetUp
 * first lets a subclass fill the procedure registry, then opens the connection whose settings
 * point at that registry, so procedures must be registered before the open.
 */
#pragma once

#include "db/Database.h"
#include "db/ProcedureRegistry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh company file with an attached ERP file in a temporary folder, opened through
// Database::open like the program does.
class EmbeddedTestDb : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_registry = std::make_shared<db::ProcedureRegistry>();
        registerProcedures(*m_registry);
        m_db = db::Database::open(settings());
    }

    db::ConnectionSettings settings() const
    {
        db::ConnectionSettings s;
        s.kind = db::ConnectionSettings::Kind::Embedded;
        s.companyFile = m_dir.filePath(QStringLiteral("sirket.db"));
        s.erpFile = m_dir.filePath(QStringLiteral("erp.db"));
        s.procedures = m_registry;
        return s;
    }

    virtual void registerProcedures(db::ProcedureRegistry &) {}

    int count(const QString &table) const
    {
        // The argument is appended as given, so callers may pass a table name followed by a where
        // clause.
        return int(m_db.scalar(QStringLiteral("select count(*) from ") + table).toLongLong());
    }

    QTemporaryDir m_dir;
    std::shared_ptr<db::ProcedureRegistry> m_registry;
    db::Database m_db;
};
