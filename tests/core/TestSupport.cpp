/*
 * Provides helpers for test files and a small HTTP server. writeTextFile aborts the process if it
 * cannot write, so no test runs on a missing fixture; readTextFile returns empty text on failure.
 * The server listens on the loopback interface from its own thread: the constructor waits until
 * that thread publishes its port. The thread then serves one connection at a time, recording each
 * request under the mutex for requests(), until the destructor sets m_stop and joins it.
 */
#include "TestSupport.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

void writeTextFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text.toUtf8());
}

QString readTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

LoopbackHttpServer::LoopbackHttpServer()
{
    // -1 marks "not yet listening". The constructor yields until run stores the real port, so
    // url() never sees port 0.
    std::atomic<int> port{-1};
    m_thread = std::thread([this, &port] { run(&port); });
    while (port.load() < 0)
        std::this_thread::yield();
    m_port = quint16(port.load());
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // run checks m_stop after each 50 ms wait, so the join also waits for any connection still
    // being served.
    m_stop = true;
    m_thread.join();
}

QString LoopbackHttpServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QList<QByteArray> LoopbackHttpServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

QByteArray LoopbackHttpServer::answer(const QByteArray &request)
{
    // The path is the second space-separated token of the request line. For example, "GET
    // /status/404 HTTP/1.1" gives status 404 with body "ok", and "/text/a%20b" gives 200 with body
    // "a b".
    const QByteArray path = request.split(' ').value(1);
    QByteArray status = "200";
    QByteArray body = "ok";
    if (path.startsWith("/status/")) {
        status = path.mid(8);
    } else if (path.startsWith("/text/")) {
        body = QByteArray::fromPercentEncoding(path.mid(6));
    }
    QByteArray reply = "HTTP/1.1 " + status + " Durum\r\n";
    // A 3xx answer points to /status/200, so a client that follows redirects ends on a 200.
    if (status.startsWith('3'))
        reply += "Location: /status/200\r\n";
    reply += "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size())
             + "\r\n\r\n" + body;
    return reply;
}

void LoopbackHttpServer::run(std::atomic<int> *port)
{
    QTcpServer server;
    // Port 0 lets the system choose a free port.
    if (!server.listen(QHostAddress::LocalHost, 0))
        qFatal("loopback server cannot listen");
    port->store(server.serverPort());
    while (!m_stop) {
        if (!server.waitForNewConnection(50))
            continue;
        QTcpSocket *socket = server.nextPendingConnection();
        QByteArray request;
        // Reading stops at the blank line that ends the headers, or after 2 s of silence. The
        // request is recorded before it is answered.
        while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(2000))
            request += socket->readAll();
        {
            std::lock_guard lock(m_mutex);
            m_requests.append(request);
        }
        socket->write(answer(request));
        socket->waitForBytesWritten(2000);
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(2000);
        delete socket;
    }
}
