// lurda-encipher [--dagitim PATH] (--a | --b | --kodla | --coz-a | --coz-b | --kodcoz) TEXT
//
// Installers and maintainers use it to write the enciphered entries of Ayarlar.ini and Dagitim.ini
// and to check what an entry holds. The result goes to stdout alone, so it can be captured.

#include "core/DeploymentValues.h"
#include "core/ProtectedValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <map>

namespace {

// Prints to stderr and returns 2, so main can return its result directly as the exit code.
int usage()
{
    std::fputs("Kullanım: lurda-encipher [--dagitim DOSYA] (--a | --b | --kodla | --coz-a | --coz-b | --kodcoz) METİN\n"
               "  --a / --coz-a     veritabanı değerleri (kullanıcı, şifre, veritabanı adı)\n"
               "  --b / --coz-b     Ayarlar.ini [Connect] değerleri (Host, Host_Local, Port)\n"
               "  --kodla / --kodcoz 6 bitlik metin biçimi\n"
               "Anahtar değerleri Dagitim.ini dosyasından okunur (varsayılan: aracın yanındaki).\n",
               stderr);
    return 2;
}

void fail(const QString &message)
{
    std::fprintf(stderr, "lurda-encipher: %s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);

    // By default the key file is the one next to the executable.
    QString dagitim = QDir(QCoreApplication::applicationDirPath()).filePath(DeploymentValues::fileName());
    // --dagitim is honoured only as the first two arguments. Anywhere else it counts toward the
    // argument total and leads to usage.
    if (args.size() >= 2 && args.first() == QLatin1String("--dagitim")) {
        dagitim = args.at(1);
        args = args.mid(2);
    }
    // Exactly an operation and one text must remain, so a text containing spaces has to be quoted.
    if (args.size() != 2)
        return usage();
    const QString operation = args.at(0);
    const QString text = args.at(1);

    using Keyed = std::function<QString(const QString &, const CipherKey &)>;
    // The four keyed operations share one signature, so a single path loads and validates the key
    // for all of them.
    const std::map<QString, Keyed> keyed = {
        {QStringLiteral("--a"), cipherAEncrypt},
        {QStringLiteral("--coz-a"), cipherADecrypt},
        {QStringLiteral("--b"), cipherBEncrypt},
        {QStringLiteral("--coz-b"), cipherBDecrypt},
    };

    QString result;
    // --kodla and --kodcoz need no key, so they work even when the key file is missing.
    if (operation == QLatin1String("--kodla")) {
        result = Kodla(text);
    } else if (operation == QLatin1String("--kodcoz")) {
        result = KodCoz(text);
    } else if (const auto it = keyed.find(operation); it != keyed.end()) {
        if (!QFileInfo::exists(dagitim)) {
            fail(QStringLiteral("%1 bulunamadı").arg(dagitim));
            return 1;
        }
        const CipherKey key = DeploymentValues::load(dagitim).cipherKey();
        if (!key.isValid()) {
            fail(QStringLiteral("%1 içindeki [Anahtar] değerleri eksik ya da bozuk").arg(dagitim));
            return 1;
        }
        // A CipherError from the chosen operation becomes a message on stderr and exit code 1.
        try {
            result = it->second(text, key);
        } catch (const core::CipherError &error) {
            fail(error.message());
            return 1;
        }
    } else {
        return usage();
    }
    // Only the result and a newline reach stdout. Every error goes to stderr, so captured output
    // holds just the value.
    std::fputs(result.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
