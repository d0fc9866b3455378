#pragma once

#include <QObject>
#include <QSharedMemory>
#include <QString>
#include <memory>

class QLocalServer;

// Refuses a second copy of the same executable. An 8-byte shared block named after the
// executable's path holds the first copy's window id (bytes 0-3) and the number of running copies
// (bytes 4-7); copies started from another folder use another block and do not see each other.
// A refused copy asks the running one, through a local socket of the same name, to restore and
// raise its window, since one process cannot raise another's window by its id on every platform.
class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    explicit SingleInstanceGuard(const QString &executablePath, QObject *parent = nullptr);
    ~SingleInstanceGuard() override; // gives the slot back while this copy holds one

    // True when another copy already runs (this copy must end). windowId is stored for the
    // running copy's record; maximum is the number of copies allowed.
    bool checkPrevious(quint32 windowId, int maximum = 1);

    bool holdsSlot() const { return m_holdsSlot; }
    QString blockName() const { return m_blockName; }
    static QString blockNameFor(const QString &executablePath);

    // Number of running copies recorded in the block (for tests and diagnostics).
    int recordedCount();

signals:
    // Another copy was refused and asked this one to come to the front.
    void activationRequested();

private:
    bool takeSlot(quint32 windowId, int maximum);
    bool holderAnswers() const;
    void startActivationServer();
    void requestActivation() const;
    void releaseSlot();

    QString m_blockName;
    QSharedMemory m_block;
    std::unique_ptr<QLocalServer> m_server;
    bool m_holdsSlot = false;
};
