#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <ostream>

#include <atomic>
#include <mutex>
#include <thread>

// Readable texts in failure messages and test names.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '"' << bytes.toStdString() << '"';
}

// Writes text (UTF-8) to a file, creating or replacing it.
void writeTextFile(const QString &path, const QString &text);
QString readTextFile(const QString &path);

// A tiny HTTP server on 127.0.0.1 running on its own thread, so that blocking clients in the test's
// thread can reach it. "/status/NNN" answers with status NNN; "/text/BODY" answers 200 with BODY.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    QString url(const QString &path) const;
    quint16 port() const { return m_port; }
    QList<QByteArray> requests() const;

private:
    void run(std::atomic<int> *port);
    QByteArray answer(const QByteArray &request);

    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_requests;
    std::thread m_thread;
};
