#pragma once

#include "companydb/Passwords.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace companydb {

struct DemoOptions {
    quint32 seed = 20261212;
    int products = 2000;
    int dealers = 40;  // at least 8 are made: some codes have fixed roles
    int reps = 4;      // at least 1
    bool quiet = false; // for the command-line tool: print nothing but errors
    // Dates are placed relative to this day, so a seed and a day give the same rows. Tests keep the
    // fixed day; the demo tool passes the day it runs on, so "today" pages have rows.
    QDate today = QDate(2026, 12, 12);
};

// One account the demo data can log in with. kind: "bayi" (dealer), "plasiyer" (sales rep) or
// "destek" (sales support). Reps and support log in on any terminal; 1 is given.
struct DemoLogin {
    QString code;
    QString password;
    int terminal = 1;
    QString kind;
    QString name;
};

// The dealer every demo has: code 1203 on terminal 2 with a fixed password.
inline const QString kDemoDealerCode = QStringLiteral("1203");
inline constexpr int kDemoDealerTerminal = 2;
inline const QString kDemoDealerPassword = QStringLiteral("demo1203");
// The dealer whose terminal 1 still has the initial password kIlkSifre.
inline const QString kDemoFirstLoginCode = QStringLiteral("1202");

// Creates a fresh demo company database (the two files of openFolder) in dir, replacing any
// there, deterministically from options.seed: the same options give the same rows. Prints
// nothing; returns every login it created (dealers on each of their terminals, reps, support).
// Throws db::DbError.
QList<DemoLogin> generateDemoData(const QString &dir, const DemoOptions &options = {});

} // namespace companydb
