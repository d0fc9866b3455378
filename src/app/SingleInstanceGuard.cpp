/*
 * Limits how many copies of the program run from one executable path, and lets a refused copy
 * bring a running one forward. A shared-memory block named from the path holds the last window id
 * and the count of copies holding a slot. A system semaphore serialises every read and write of
 * that block. checkPrevious either takes a slot and opens a local socket server under the same
 * name, or sends ACTIVATE to that server. The destructor gives the slot back.
 */
#include "SingleInstanceGuard.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSystemSemaphore>
#include <cstring>
#include <stdexcept>

namespace {

// Raw layout that every copy copies in and out with memcpy: windowId of the copy that last took a
// slot, and count of slot holders. It must stay 8 bytes.
struct Block {
    qint32 windowId;
    qint32 count;
};
static_assert(sizeof(Block) == 8, "the instance block is 8 bytes");

// Serialises create/attach/update of the block between copies starting at the same moment.
class BlockLock {
public:
    explicit BlockLock(const QString &name) : m_sem(name + QStringLiteral(".lock"), 1) { m_sem.acquire(); }
    ~BlockLock() { m_sem.release(); }

private:
    QSystemSemaphore m_sem;
};

Block readBlock(QSharedMemory &mem)
{
    Block b{};
    std::memcpy(&b, mem.constData(), sizeof b);
    return b;
}

void writeBlock(QSharedMemory &mem, const Block &b)
{
    std::memcpy(mem.data(), &b, sizeof b);
}

} // namespace

// For example, "C:\App\X.exe" becomes "c:appx.exe" before hashing. The name is "lurda-" plus the
// first 24 hex digits of its SHA-1.
QString SingleInstanceGuard::blockNameFor(const QString &executablePath)
{
    // The path without backslashes, case ignored; hashed because shared-memory and socket names
    // are short on some systems.
    QString path = executablePath;
    path.remove(QLatin1Char('\\'));
    const QByteArray digest = QCryptographicHash::hash(path.toLower().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("lurda-") + QString::fromLatin1(digest.toHex().left(24));
}

SingleInstanceGuard::SingleInstanceGuard(const QString &executablePath, QObject *parent)
    : QObject(parent), m_blockName(blockNameFor(executablePath)), m_block(m_blockName)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    releaseSlot();
}

bool SingleInstanceGuard::checkPrevious(quint32 windowId, int maximum)
{
    bool running = false;
    {
        BlockLock lock(m_blockName);
        // The lock is scoped so that it is released before the socket calls below, each of which
        // can wait up to a second.
        running = !takeSlot(windowId, maximum);
    }
    if (running)
        requestActivation();
    else
        startActivationServer();
    return running;
}

bool SingleInstanceGuard::takeSlot(quint32 windowId, int maximum)
{
    // Only the first copy to arrive creates the block, so it starts the count at 1.
    if (m_block.create(sizeof(Block))) {
        writeBlock(m_block, {qint32(windowId), 1});
        m_holdsSlot = true;
        return true;
    }
    if (m_block.error() != QSharedMemory::AlreadyExists)
        throw std::runtime_error(m_block.errorString().toStdString());
    if (!m_block.attach())
        return false; // exists but cannot be opened: treat as running

    Block b = readBlock(m_block);
    // A copy that crashed never gave its slot back; when nobody answers on the block's socket,
    // the recorded copies are gone and the count starts again.
    if (b.count >= maximum && !holderAnswers())
        b.count = 0;
    if (b.count < maximum) {
        writeBlock(m_block, {qint32(windowId), b.count + 1});
        m_holdsSlot = true;
        return true;
    }
    // A refused copy keeps no attachment to the block.
    m_block.detach();
    return false;
}

bool SingleInstanceGuard::holderAnswers() const
{
    QLocalSocket probe;
    probe.connectToServer(m_blockName);
    const bool answers = probe.waitForConnected(1000);
    probe.abort();
    return answers;
}

void SingleInstanceGuard::startActivationServer()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_blockName)) {
        // A socket file left by a crashed copy blocks the name; nobody answered on it above.
        QLocalServer::removeServer(m_blockName);
        m_server->listen(m_blockName);
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().contains("ACTIVATE"))
                    emit activationRequested();
            });
        }
    });
}

void SingleInstanceGuard::requestActivation() const
{
    QLocalSocket socket;
    socket.connectToServer(m_blockName);
    if (!socket.waitForConnected(1000))
        return;
    socket.write("ACTIVATE\n");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
}

int SingleInstanceGuard::recordedCount()
{
    BlockLock lock(m_blockName);
    QSharedMemory probe(m_blockName);
    // With no block, no copy holds a slot, so the count is 0.
    if (!probe.attach(QSharedMemory::ReadOnly))
        return 0;
    return readBlock(probe).count;
}

void SingleInstanceGuard::releaseSlot()
{
    if (!m_holdsSlot)
        return;
    m_holdsSlot = false;
    m_server.reset();
    BlockLock lock(m_blockName);
    if (!m_block.isAttached() && !m_block.attach())
        return;
    Block b = readBlock(m_block);
    // Keeps the count from going negative when a reset already zeroed it while this copy still
    // held its slot.
    if (b.count > 0)
        --b.count;
    writeBlock(m_block, b);
    m_block.detach();
}
