/*
 * Reads machine facts from Linux system files. firstFixedDiskSerial goes through the block devices
 * in name order and skips virtual and removable ones. It takes a serial from sysfs, or else from
 * the tail of a /dev/disk/by-id link name. processorId prefers the x86 CPUID signature and falls
 * back to /proc/cpuinfo. productId reads the systemd or D-Bus machine id. Every path returns empty
 * text when nothing can be read.
 */
#include "core/platform/MachineInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace platform {
namespace {

QString readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // At most 4096 bytes are read, as Latin-1, with surrounding whitespace removed. A file that
    // cannot be opened gives empty text.
    return QString::fromLatin1(file.read(4096)).trimmed();
}

bool isVirtualOrRemovable(const QString &device)
{
    // These name prefixes mark kernel-made devices with no physical disk behind them.
    static const char *const virtualPrefixes[] = {"loop", "ram", "zram", "sr", "dm-", "md", "nbd", "fd"};
    for (const char *prefix : virtualPrefixes)
        if (device.startsWith(QLatin1String(prefix)))
            return true;
    // A device counts as removable only when its flag file reads exactly "1". A missing flag file
    // reads as fixed.
    return readTrimmed(QStringLiteral("/sys/block/%1/removable").arg(device)) == QLatin1String("1");
}

// /dev/disk/by-id names end in the serial: "ata-Model_Name_SERIAL", "nvme-Model_SERIAL".
QString serialFromDiskIds(const QString &device)
{
    const QDir byId(QStringLiteral("/dev/disk/by-id"));
    const QStringList names = byId.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        // Skips partition links and the link kinds whose names do not end in a disk serial, so
        // only whole-disk model/serial names remain.
        if (name.contains(QLatin1String("-part")) || name.startsWith(QLatin1String("wwn-"))
            || name.startsWith(QLatin1String("usb-")) || name.startsWith(QLatin1String("nvme-eui.")))
            continue;
        // Resolves the symlink, so only links pointing at this exact device count.
        if (QFileInfo(byId.filePath(name)).canonicalFilePath() != QLatin1String("/dev/") + device)
            continue;
        // Takes the text after the last underscore. A name without one is skipped.
        const int underscore = name.lastIndexOf(QLatin1Char('_'));
        if (underscore > 0)
            return name.mid(underscore + 1);
    }
    return QString();
}

} // namespace

QString firstFixedDiskSerial()
{
    // Sorted by name, so "nvme0n1" is tried before "sda".
    const QStringList devices =
        QDir(QStringLiteral("/sys/block")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &device : devices) {
        if (isVirtualOrRemovable(device))
            continue;
        // Different drivers put the serial in one of these two files. The first non-empty one
        // wins.
        for (const QString &path : {QStringLiteral("/sys/block/%1/device/serial"), QStringLiteral("/sys/block/%1/serial")}) {
            const QString serial = readTrimmed(path.arg(device));
            if (!serial.isEmpty())
                return serial;
        }
        const QString serial = serialFromDiskIds(device);
        if (!serial.isEmpty())
            return serial;
    }
    return QString();
}

QString processorId()
{
#if defined(__x86_64__) || defined(__i386__)
    // Signature and feature bits of leaf 1, in the order Windows reports them as the processor id.
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    // EDX then EAX, each as 8 zero-padded hex digits in upper case. EDX 0x178BFBFF and EAX
    // 0x00A20F12 give "178BFBFF00A20F12".
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return QStringLiteral("%1%2").arg(edx, 8, 16, QLatin1Char('0')).arg(eax, 8, 16, QLatin1Char('0')).toUpper();
#endif
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuinfo.open(QIODevice::ReadOnly))
        return QString();
    QString fallback;
    for (const QByteArray &line : cpuinfo.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        const QString value = QString::fromLatin1(line.mid(colon + 1)).trimmed();
        // A "Serial" line wins wherever it appears. Otherwise the first model-like line is kept as
        // the answer.
        if (key == "Serial" && !value.isEmpty())
            return value;
        if (fallback.isEmpty() && (key == "model name" || key == "Hardware" || key == "cpu model"))
            fallback = value;
    }
    return fallback;
}

QString productId()
{
    // The first file with non-empty content wins.
    for (const char *path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const QString id = readTrimmed(QString::fromLatin1(path));
        if (!id.isEmpty())
            return id;
    }
    return QString();
}

} // namespace platform
