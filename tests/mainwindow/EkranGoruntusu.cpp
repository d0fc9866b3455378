// Draws the main window after a start-up on the demo database into a PNG:
//   mainwindow_ekran_goruntusu out.png [bayi|plasiyer|destek] [sayfa-dugmesi] [tb_ayarlar için SQL] [arama metni]
#include "AnaPencereFixture.h"
#include "mainwindow/search/AramaSayfasi.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

// Starts the main window on the demo database as a dealer, sales rep or support user, optionally
// runs one SQL statement first, searches for a text and clicks a named tool button, then writes
// the window's picture to the given PNG. The exit code is 1 when start-up fails, with the shown
// messages joined by "|" on stderr, or when the picture cannot be saved; otherwise it is 0.
int main(int argc, char *argv[])
{
    // The style is set before the QApplication exists, so the picture does not depend on the
    // desktop's own style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString cikti = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("anapencere.png");
    const QString tur = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("bayi");
    const QString dugme = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    AnaPencereFixture fx;
    // The SQL runs before the user is set up and before baslat, so start-up already reads the
    // changed data.
    if (argc > 4)
        fx.sql(QString::fromLocal8Bit(argv[4]));
    if (tur == QLatin1String("plasiyer"))
        fx.kurPlasiyer(QStringLiteral("1203"));
    else if (tur == QLatin1String("destek"))
        fx.kurDestek(QStringLiteral("1203"));
    else
        fx.kurBayi();
    if (!fx.baslat()) {
        std::fprintf(stderr, "start-up ended: %s\n", qPrintable(fx.gosterilenMesajlar().join(QLatin1Char('|'))));
        return 1;
    }
    fx.frm->setGeometry(0, 0, 1280, 800);
    fx.frm->show();
    // The search runs only when the window has a search page; otherwise the fifth argument is
    // ignored.
    if (argc > 5 && fx.frm->aramaSayfasi()) {
        fx.frm->aramaSayfasi()->edtHizliArama->setText(QString::fromLocal8Bit(argv[5]));
        fx.frm->aramaSayfasi()->btnBul->click();
    }
    if (!dugme.isEmpty()) {
        // A name that matches no QToolButton is ignored without a message.
        if (auto *b = fx.frm->findChild<QToolButton *>(dugme))
            b->click();
    }
    // A 400 ms local event loop lets the work queued by the search and the click finish before the
    // grab.
    QEventLoop bekle;
    QTimer::singleShot(400, &bekle, &QEventLoop::quit);
    bekle.exec();
    return fx.frm->grab().save(cikti) ? 0 : 1;
}
