// A company file removed or replaced under a running program: SQLite would go on with the old
// copy and every change would vanish with it; the connection reports itself lost instead.
#include "EmbeddedTestDb.h"

#include "db/ConnectionLoss.h"
#include "db/DbError.h"

#include <QFile>

namespace {

class EmbeddedFileLost : public EmbeddedTestDb {
protected:
    void registerProcedures(db::ProcedureRegistry &r) override
    {
        r.add(QStringLiteral("ap_Sil"), {QStringLiteral("@KEY")}, [](db::ProcedureCall &call) {
            call.db().exec(QStringLiteral("DELETE FROM t WHERE k = :K"), {{QStringLiteral("K"), call.toInt(QStringLiteral("@KEY"))}});
            return db::ResultSet();
        });
    }
};

} // namespace

TEST_F(EmbeddedFileLost, EveryKindOfCallAfterTheFileWentReportsALostConnection)
{
    m_db.exec(QStringLiteral("CREATE TABLE t (k INTEGER PRIMARY KEY)"));
    m_db.exec(QStringLiteral("INSERT INTO t VALUES (1), (2)"));
    ASSERT_EQ(count(QStringLiteral("t")), 2);

    struct Vaka {
        const char *ad;
        std::function<void()> cagri;
    };
    const Vaka vakalar[] = {
        {"read", [&] { m_db.query(QStringLiteral("SELECT * FROM t")); }},
        {"write", [&] { m_db.exec(QStringLiteral("DELETE FROM t WHERE k = 1")); }},
        {"EXEC text", [&] { m_db.exec(QStringLiteral("EXEC ap_Sil 1")); }},
        {"stored procedure", [&] { db::StoredProc(m_db, QStringLiteral("ap_Sil")).in(QStringLiteral("@KEY"), 2).execute(); }},
    };
    ASSERT_TRUE(QFile::remove(settings().companyFile));
    for (const bool yerine : {false, true}) {
        if (yerine) { // another file put in its place is not this connection's database either
            QFile baska(settings().companyFile);
            ASSERT_TRUE(baska.open(QIODevice::WriteOnly));
        }
        for (const Vaka &v : vakalar) {
            SCOPED_TRACE(std::string(v.ad) + (yerine ? ", replaced" : ", removed"));
            try {
                v.cagri();
                ADD_FAILURE() << "no error";
            } catch (const db::DbError &e) {
                EXPECT_TRUE(e.isConnectionLost()) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(QStringLiteral("sirket.db"))) << e.message().toStdString();
            }
        }
    }
}
