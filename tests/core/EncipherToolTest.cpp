// lurda-encipher is how installers write Ayarlar.ini: what it prints must be what the program reads.

#include "core/DeploymentValues.h"
#include "core/ProtectedValues.h"
#include "core/Utilities.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode;
    QString out;
};

ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QDir(programFolder()).filePath("lurda-encipher"), arguments);
    if (!process.waitForFinished(30000))
        return {-1, QString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).trimmed()};
}

TEST(EncipherToolTest, OutputMatchesTheLibraryUnderTheShippedKey)
{
    const CipherKey key = DeploymentValues::load(QDir(programFolder()).filePath("Dagitim.ini")).cipherKey();
    ASSERT_TRUE(key.isValid());
    const QString host = QStringLiteral("sunucu.lurda.com.tr");

    const ToolRun b = runTool({"--b", host});
    ASSERT_EQ(b.exitCode, 0);
    EXPECT_EQ(cipherBDecrypt(b.out, key), host);
    const ToolRun a = runTool({"--a", QStringLiteral("şifre")});
    ASSERT_EQ(a.exitCode, 0);
    EXPECT_EQ(cipherADecrypt(a.out, key), QStringLiteral("şifre"));
    EXPECT_EQ(runTool({"--coz-b", cipherBEncrypt("2500", key)}).out, "2500");
    EXPECT_EQ(runTool({"--kodla", "Lurda"}).out, "FCJWi0D");
    EXPECT_EQ(runTool({"--kodcoz", "FCJWi0D"}).out, "Lurda");
}

TEST(EncipherToolTest, RefusesBadInput)
{
    EXPECT_EQ(runTool({"--coz-a", "bozuk!"}).exitCode, 1);
    EXPECT_EQ(runTool({"--dagitim", "/yok/Dagitim.ini", "--a", "x"}).exitCode, 1);
    EXPECT_EQ(runTool({"--x", "y"}).exitCode, 2);
    EXPECT_EQ(runTool({"--a"}).exitCode, 2);
}

} // namespace
