/*
 * Tests a guard that limits how many copies started from one executable path may run at once,
 * using a shared-memory block whose name comes from that path. A copy over the limit is refused
 * and makes an existing copy emit activationRequested. Block names ignore backslashes and letter
 * case but still tell drives apart, so a copy in another folder runs freely. Ending a copy gives
 * its slot back, and a block left behind with a count and nobody listening does not keep the next
 * start out.
 */
#include "app/SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QSharedMemory>
#include <QUuid>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Creates one QCoreApplication only when none exists yet, so that QSignalSpy::wait has an event
// loop to deliver the signal. argc and argv are static because Qt keeps referring to them for the
// application's whole life.
QCoreApplication &app()
{
    static int argc = 1;
    static char name[] = "test_app";
    static char *argv[] = {name, nullptr};
    // When another application object already exists, this stays null and the existing instance is
    // returned below.
    static QCoreApplication *instance = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return instance ? *instance : *QCoreApplication::instance();
}

// A fresh UUID file name gives each test its own block name, so slots counted in one test or run
// never spill into another.
QString uniqueExecutable(const QString &folder = QStringLiteral("C:\\Program Files\\Lurda"))
{
    return folder + QStringLiteral("\\") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".exe");
}

} // namespace

TEST(SingleInstanceGuard, SecondCopyIsRefusedAndAsksTheFirstToComeForward)
{
    app();
    const QString exe = uniqueExecutable();
    SingleInstanceGuard first(exe);
    // false means this copy may run. The second argument is the number of copies allowed, as the
    // maximum test below shows.
    ASSERT_FALSE(first.checkPrevious(111, 1));
    EXPECT_EQ(first.recordedCount(), 1);
    QSignalSpy activation(&first, &SingleInstanceGuard::activationRequested);

    SingleInstanceGuard second(exe);
    EXPECT_TRUE(second.checkPrevious(222, 1));
    EXPECT_FALSE(second.holdsSlot());
    // The request reaches the first guard through the event loop, so the spy waits up to three
    // seconds for it instead of checking at once.
    EXPECT_TRUE(activation.wait(3000));
    EXPECT_EQ(first.recordedCount(), 1) << "a refused copy must not count itself";
}

TEST(SingleInstanceGuard, BlockNameIgnoresBackslashesAndCase)
{
    // The two paths differ only in backslashes and case, so they must give the same block name. A
    // different drive letter must give a different one.
    EXPECT_EQ(SingleInstanceGuard::blockNameFor(QStringLiteral("C:\\Lurda\\Bayi.exe")),
              SingleInstanceGuard::blockNameFor(QStringLiteral("c:lurdabayi.EXE")));
    EXPECT_NE(SingleInstanceGuard::blockNameFor(QStringLiteral("C:\\Lurda\\Bayi.exe")),
              SingleInstanceGuard::blockNameFor(QStringLiteral("D:\\Lurda\\Bayi.exe")));
}

TEST(SingleInstanceGuard, CopyFromAnotherFolderRuns)
{
    app();
    const QString name = QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".exe");
    SingleInstanceGuard first(QStringLiteral("C:\\A\\") + name);
    SingleInstanceGuard other(QStringLiteral("C:\\B\\") + name);
    EXPECT_FALSE(first.checkPrevious(1, 1));
    EXPECT_FALSE(other.checkPrevious(2, 1));
}

TEST(SingleInstanceGuard, SlotIsGivenBackWhenTheFirstCopyEnds)
{
    app();
    const QString exe = uniqueExecutable();
    // A second holder keeps the block alive, as a stale block would be, while the first ends.
    SingleInstanceGuard keeper(exe);
    // With a limit of two, keeper takes one slot and first takes the other, giving a count of 2.
    // When first leaves its scope the count falls to 1, so next fits again.
    ASSERT_FALSE(keeper.checkPrevious(1, 2));
    {
        SingleInstanceGuard first(exe);
        ASSERT_FALSE(first.checkPrevious(2, 2));
        EXPECT_EQ(keeper.recordedCount(), 2);
    }
    EXPECT_EQ(keeper.recordedCount(), 1);
    SingleInstanceGuard next(exe);
    EXPECT_FALSE(next.checkPrevious(3, 2));
}

TEST(SingleInstanceGuard, MaximumAllowsSeveralCopies)
{
    app();
    const QString exe = uniqueExecutable();
    SingleInstanceGuard a(exe), b(exe), c(exe);
    EXPECT_FALSE(a.checkPrevious(1, 2));
    EXPECT_FALSE(b.checkPrevious(2, 2));
    EXPECT_TRUE(c.checkPrevious(3, 2));
    // c was refused, so the count stays at the two copies that were let in.
    EXPECT_EQ(a.recordedCount(), 2);
}

TEST(SingleInstanceGuard, BlockLeftByACrashedCopyDoesNotLockOutTheNextStart)
{
    app();
    const QString exe = uniqueExecutable();
    // What a crashed copy leaves: the block with its count, and nobody listening.
    QSharedMemory stale(SingleInstanceGuard::blockNameFor(exe));
    // Eight bytes hold two 32-bit values. The second is a count of 1, which would fill a limit of
    // 1 if nobody checked whether its holder still answers.
    ASSERT_TRUE(stale.create(8));
    const qint32 block[2] = {999, 1};
    std::memcpy(stale.data(), block, sizeof block);

    SingleInstanceGuard next(exe);
    EXPECT_FALSE(next.checkPrevious(5, 1));
    EXPECT_EQ(next.recordedCount(), 1);
}
