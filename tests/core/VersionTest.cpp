/*
 * Checks VersiyonGetir, which reads a version string from a file's contents. The running test
 * binary and a renamed copy of it must both give LURDA_VERSION. Malformed markers, plain text, a
 * missing path and a folder must all give an empty string.
 */
#include "TestSupport.h"

#include "core/Utilities.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(VersiyonGetirTest, OurExecutablesCarryTheBuildVersion)
{
    EXPECT_EQ(VersiyonGetir(QCoreApplication::applicationFilePath()), LURDA_VERSION);
    // A copy elsewhere (an update waiting beside the program) is read from its file.
    QTemporaryDir dir;
    const QString copy = dir.filePath("guncel");
    // The copy has a new name with no extension, so its version can only come from the bytes
    // inside the file.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    EXPECT_EQ(VersiyonGetir(copy), LURDA_VERSION);
}

TEST(VersiyonGetirTest, OtherFilesHaveNoVersion)
{
    QTemporaryDir dir;
    // The marker is joined at run time, so the whole marker text is not a literal in this binary,
    // whose own version the first test reads.
    const QByteArray marker = QByteArray("LURDA-") + "SURUM:";
    QFile bad(dir.filePath("bozuk"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("xx" + marker + "2.50" + QByteArray(1, '\0') + marker + "1.2.3.x" + QByteArray(1, '\0'));
    bad.close();
    QFile good(dir.filePath("dogru"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    // The version ends at the NUL byte, so the bytes after it do not become part of the result.
    good.write("MZ" + marker + "9.8.7.6" + QByteArray(1, '\0') + "tail");
    good.close();
    writeTextFile(dir.filePath("metin.txt"), "merhaba");

    EXPECT_EQ(VersiyonGetir(bad.fileName()), QString());
    EXPECT_EQ(VersiyonGetir(good.fileName()), "9.8.7.6");
    EXPECT_EQ(VersiyonGetir(dir.filePath("metin.txt")), QString());
    EXPECT_EQ(VersiyonGetir(dir.filePath("yok.exe")), QString());
    EXPECT_EQ(VersiyonGetir(dir.path()), QString());
}

} // namespace
