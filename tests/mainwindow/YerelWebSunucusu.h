#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// An HTTP server on the loopback interface, served by the test's own event loop: it records the
// target (path and query) of every page asked for and answers each with the same HTML page; the
// browser's own favicon requests get a 404 and are not recorded.
class YerelWebSunucusu : public QObject {
public:
    explicit YerelWebSunucusu(const QByteArray &sayfa = QByteArrayLiteral(
                                  "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Test</title></head>"
                                  "<body><h1>Test sayfası</h1></body></html>"))
        : m_sayfa(sayfa)
    {
        m_sunucu.listen(QHostAddress::LocalHost, 0);
        connect(&m_sunucu, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_sunucu.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { oku(s); });
        });
    }

    bool dinliyor() const { return m_sunucu.isListening(); }
    // "http://127.0.0.1:PORT" and the same with the closing slash.
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_sunucu.serverPort()); }
    QString taban() const { return adres() + QLatin1Char('/'); }
    QStringList istekler;

    // Runs the event loop until `adet` pages were asked for.
    bool bekle(int adet) { return bekle([&] { return istekler.size() >= adet; }); }

    // Runs the event loop until kosul holds; false when it did not within the time given.
    static bool bekle(const std::function<bool()> &kosul, int ms = 60000)
    {
        QDeadlineTimer son(ms);
        while (!kosul()) {
            if (son.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return true;
    }

private:
    void oku(QTcpSocket *s)
    {
        QByteArray &istek = m_tamponlar[s];
        istek += s->readAll();
        if (!istek.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> ilkSatir = istek.left(istek.indexOf("\r\n")).split(' ');
        m_tamponlar.remove(s);
        const bool sayfaIstegi = !ilkSatir.value(1).startsWith("/favicon");
        if (sayfaIstegi && ilkSatir.size() >= 2)
            istekler << QString::fromLatin1(ilkSatir.at(1));
        const QByteArray govde = sayfaIstegi ? m_sayfa : QByteArray();
        s->write(QByteArray(sayfaIstegi ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                 + "Content-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(govde.size())
                 + "\r\nConnection: close\r\n\r\n" + govde);
        s->disconnectFromHost();
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

    QByteArray m_sayfa;
    QTcpServer m_sunucu;
    QHash<QTcpSocket *, QByteArray> m_tamponlar;
};
