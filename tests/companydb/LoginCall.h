#pragma once

#include "companydb/Passwords.h"
#include "db/Database.h"

#include <QString>

// One call of the login procedure exactly as the client sends it.
struct LoginCall {
    QString code;
    QString password;           // in clear; sent as its digest
    int terminal = 1;
    bool rep = false;
    bool check = false;
    QString hddId = QStringLiteral("WD-WCC4N7KX1234");
    QString cpuId = QStringLiteral("GenuineIntel-000906EA");
    QString productId = QStringLiteral("00330-80000-00000-AA123");
    QString wanIp = QStringLiteral("88.247.10.20");
    QString lanIp = QStringLiteral("192.168.1.34");

    db::ResultSet run(const db::Database &db) const
    {
        return db.query(QStringLiteral("EXEC ap_LoginKontrolNew :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,"
                                       ":ISKONTROL,:HDDID,:CPUID,:PRODUCTID,:WANIP,:LANIP"),
                        {{QStringLiteral("GIRISKODU"), code},
                         {QStringLiteral("PASS"), companydb::passwordDigest(password)},
                         {QStringLiteral("TERMINALNO"), terminal},
                         {QStringLiteral("ISPLASIYER"), rep},
                         {QStringLiteral("ISKONTROL"), check},
                         {QStringLiteral("HDDID"), hddId},
                         {QStringLiteral("CPUID"), cpuId},
                         {QStringLiteral("PRODUCTID"), productId},
                         {QStringLiteral("WANIP"), wanIp},
                         {QStringLiteral("LANIP"), lanIp}});
    }
};

// The client's reading of the answer: no row means 8, "terminal settings not found".
inline int resultCode(const db::ResultSet &answer)
{
    return answer.isEmpty() ? 8 : int(answer.toInt(0, QStringLiteral("SONUC")));
}
