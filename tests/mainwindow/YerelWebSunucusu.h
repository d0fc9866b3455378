#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// A loopback HTTP server for the embedded web pages: it answers every GET with a small HTML page
// and records the path and query asked for (the browser's own favicon requests left out).
class YerelWebSunucusu : public QObject {
public:
    YerelWebSunucusu()
    {
        m_sunucu.listen(QHostAddress::LocalHost, 0);
        connect(&m_sunucu, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *soket = m_sunucu.nextPendingConnection())
                baglan(soket);
        });
    }

    bool dinliyor() const { return m_sunucu.isListening(); }
    // "http://127.0.0.1:PORT/"
    QString taban() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_sunucu.serverPort()); }

    QStringList istekler;

    // Waits (the event loop running) until `adet` pages were asked for.
    bool bekle(int adet) { return QTest::qWaitFor([&] { return istekler.size() >= adet; }, 60000); }

private:
    void baglan(QTcpSocket *soket)
    {
        connect(soket, &QTcpSocket::disconnected, soket, &QObject::deleteLater);
        connect(soket, &QTcpSocket::readyRead, this, [this, soket] {
            QByteArray &gelen = m_tampon[soket];
            gelen += soket->readAll();
            if (!gelen.contains("\r\n\r\n"))
                return;
            const QList<QByteArray> ilkSatir = gelen.left(gelen.indexOf("\r\n")).split(' ');
            m_tampon.remove(soket);
            const QString yol = ilkSatir.size() >= 2 ? QString::fromLatin1(ilkSatir[1]) : QString();
            if (!yol.startsWith(QLatin1String("/favicon")))
                istekler << yol;
            const QByteArray govde = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Test</title></head>"
                                     "<body><h1>Test sayfası</h1></body></html>";
            soket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                         "Content-Length: " + QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
            soket->disconnectFromHost();
        });
    }

    QTcpServer m_sunucu;
    QHash<QTcpSocket *, QByteArray> m_tampon;
};
