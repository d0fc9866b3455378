/*
 * Tests the INI helpers IniOku and IniYaz and the registry helpers RegYaz and RegOku, mostly on
 * files in a temporary folder. Reading matches sections and keys without regard to case, trims
 * spaces and quotes, skips ';' comments, accepts CRLF and reads the Turkish code page. A missing
 * file gives the default silently. An unreadable file gives empty text and one warning per run of
 * failures. Writing replaces only the matching line, keeps line ends, appends new keys and
 * sections, and reports failure by return value alone. Relative names resolve against the program
 * folder.
 */
#include "TestSupport.h"

#include "core/Messages.h"
#include "core/Utilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsFilesTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    RecordingMessageSeam messages;
    ScopedMessageSeam installed{&messages};
};

TEST_F(SettingsFilesTest, ReadsValuesAsWindowsToolsDo)
{
    // The Port line has spaces around the key and the value and quotes around the value.
    // Host_Local is commented out, and [Giris] has no Host, so both lookups get the default.
    writeTextFile(path("Ayarlar.ini"), QStringLiteral("; kurulum\r\n"
                                                      "[Connect]\r\n"
                                                      "Host=T/ZN8ap1UsTJF86zAe48TQ==\r\n"
                                                      "  Port = \"PAesme8lDSGCnFg/LSuz9A==\"  \r\n"
                                                      ";Host_Local=yorum\r\n"
                                                      "[Giris]\r\n"
                                                      "bayi_kodu=Şube 12\r\n"));
    const QString file = path("Ayarlar.ini");
    EXPECT_EQ(IniOku(file, "Connect", "Host"), "T/ZN8ap1UsTJF86zAe48TQ==");
    EXPECT_EQ(IniOku(file, "connect", "HOST"), "T/ZN8ap1UsTJF86zAe48TQ==");
    EXPECT_EQ(IniOku(file, "Connect", "Port"), "PAesme8lDSGCnFg/LSuz9A==");
    EXPECT_EQ(IniOku(file, "Connect", "Host_Local", "yok"), "yok");
    EXPECT_EQ(IniOku(file, "Giris", "bayi_kodu"), QStringLiteral("Şube 12"));
    EXPECT_EQ(IniOku(file, "Giris", "Host", "yok"), "yok");
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SettingsFilesTest, MissingFileReadsTheDefaultWithoutMessage)
{
    // The file is not created by the read.
    EXPECT_EQ(IniOku(path("Yok.ini"), "Connect", "Port", "80"), "80");
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_FALSE(QFile::exists(path("Yok.ini")));
}

TEST_F(SettingsFilesTest, UnreadableFileShowsTheErrorAndReadsEmpty)
{
    // A folder with the file's name exists but cannot be read. The result is empty rather than the
    // default, and one Uyari warning is shown with no question.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Bozuk.ini")); // a folder cannot be read as a file
    EXPECT_EQ(IniOku(path("Bozuk.ini"), "Connect", "Port", "80"), QString());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Ini dosyadan okunamadı"));
    EXPECT_EQ(messages.shown[0].kind, Uyari);
    EXPECT_FALSE(messages.shown[0].question);
}

// A start reads the settings file many times; an unreadable file is told once, and again only
// after it has been readable in between.
TEST_F(SettingsFilesTest, UnreadableFileIsToldOnceNotPerRead)
{
    // Five failing reads show one message. The successful read in between re-arms the warning, so
    // the next two failures add exactly one more.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Ayarlar.ini"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(IniOku(path("Ayarlar.ini"), "Kurulum", "TerminalNo", "1"), QString());
    EXPECT_EQ(messages.shown.size(), 1);

    ASSERT_TRUE(QDir(dir.path()).rmdir("Ayarlar.ini"));
    writeTextFile(path("Ayarlar.ini"), QStringLiteral("[Kurulum]\nTerminalNo=3\n"));
    EXPECT_EQ(IniOku(path("Ayarlar.ini"), "Kurulum", "TerminalNo"), "3");
    ASSERT_TRUE(QFile::remove(path("Ayarlar.ini")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Ayarlar.ini"));
    IniOku(path("Ayarlar.ini"), "Kurulum", "TerminalNo");
    IniOku(path("Ayarlar.ini"), "Kurulum", "KullaniciKodu");
    EXPECT_EQ(messages.shown.size(), 2);
}

TEST_F(SettingsFilesTest, RelativeNamesAreTakenFromTheProgramFolder)
{
    // The process id keeps parallel runs from sharing the file in the program folder. A new file
    // is written with '\n' line ends.
    const QString name = QStringLiteral("core-test-%1.ini").arg(QCoreApplication::applicationPid());
    const QString full = QDir(programFolder()).filePath(name);
    ASSERT_TRUE(IniYaz(name, "Giris", "Terminal", "3"));
    EXPECT_EQ(readTextFile(full), "[Giris]\nTerminal=3\n");
    EXPECT_EQ(IniOku(name, "Giris", "Terminal"), "3");
    QFile::remove(full);
}

TEST_F(SettingsFilesTest, WritingReplacesOnlyItsOwnLine)
{
    const QString file = path("Ayarlar.ini");
    writeTextFile(file, "; elle yazildi\n[Connect]\nHost=eski\nPort=p\n\n[Giris]\nlocal=0\n");
    // The key is matched without regard to case, and the line is rewritten with the caller's
    // spelling and a value containing '='. A new key goes after the last entry of its section,
    // before the blank line. A new section is appended after a blank line.
    ASSERT_TRUE(IniYaz(file, "connect", "HOST", "yeni=="));
    ASSERT_TRUE(IniYaz(file, "Connect", "Host_Local", "yerel"));
    ASSERT_TRUE(IniYaz(file, "Kurulum", "TerminalNo", "4"));
    EXPECT_EQ(readTextFile(file), "; elle yazildi\n[Connect]\nHOST=yeni==\nPort=p\nHost_Local=yerel\n\n"
                                  "[Giris]\nlocal=0\n\n[Kurulum]\nTerminalNo=4\n");
}

TEST_F(SettingsFilesTest, WindowsLineEndsAreKept)
{
    const QString file = path("Ayarlar.ini");
    writeTextFile(file, "[Giris]\r\nlocal=0\r\n");
    // A file written with CRLF keeps CRLF on the rewritten line.
    ASSERT_TRUE(IniYaz(file, "Giris", "local", "-1"));
    EXPECT_EQ(readTextFile(file), "[Giris]\r\nlocal=-1\r\n");
}

TEST_F(SettingsFilesTest, ReadsAFileInTheTurkishCodePage)
{
    QFile file(path("Eski.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These bytes are not valid UTF-8, so the read must take them as Windows-1254.
    file.write("[Giris]\r\nbayi_kodu=\xDE\x44\xFD\r\n"); // "ŞDı" in Windows-1254
    file.close();
    EXPECT_EQ(IniOku(file.fileName(), "Giris", "bayi_kodu"), QStringLiteral("ŞDı"));
}

TEST_F(SettingsFilesTest, WriteFailuresReturnFalseSilently)
{
    // A folder in place of the file and a missing parent folder both return false. Unlike a failed
    // read, neither shows a message.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Klasor.ini"));
    EXPECT_FALSE(IniYaz(path("Klasor.ini"), "Giris", "local", "0"));
    EXPECT_FALSE(IniYaz(path("olmayan/Ayarlar.ini"), "Giris", "local", "0"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SettingsFilesTest, RegistryValuesRoundTrip)
{
    const QString key = QStringLiteral("\\Lurda\\Test\\Kayit");
    ASSERT_TRUE(RegYaz(key, "sql.lurda.com.tr,2500", "DBMSSOCN,sql.lurda.com.tr,2500"));
    EXPECT_EQ(RegOku(key, "sql.lurda.com.tr,2500"), "DBMSSOCN,sql.lurda.com.tr,2500");
    // A name never written under the key reads empty.
    EXPECT_EQ(RegOku(key, "yok"), QString());
}

} // namespace
