/*
 * Carries the link's bytes over a TCP connection to the host and port given at construction. open
 * connects while blocking, then wires the socket so that incoming data is emitted as received, an
 * emptied send buffer as drained, and a disconnect or socket error as a single lost. close unhooks
 * and deletes the socket, so open and the destructor can both call it.
 */
#include "TcpTransport.h"

#include "Timing.h"

#include <QTcpSocket>

namespace kxlink {

namespace {

// How long OpenComPort may wait for the connection to be made: a device
// server or simulator that can be reached answers well within it.
constexpr int kConnectTimeoutMs = 3000;

} // namespace

TcpTransport::TcpTransport(const QString &host, quint16 port, QObject *parent)
    : Transport(parent), m_host(host), m_port(port)
{
}

TcpTransport::~TcpTransport()
{
    close();
}

bool TcpTransport::open(const LineSettings &)
{
    close();
    // Cleared for the new connection so that write accepts bytes and a later failure reports lost
    // again.
    m_lost = false;
    m_socket = new QTcpSocket(this);
    m_socket->connectToHost(m_host, m_port);
    if (!m_socket->waitForConnected(platform::scaledInterval(kConnectTimeoutMs))) {
        // A timeout is reported with the time waited; any other failure uses the socket's own
        // text.
        const QString reason = m_socket->error() == QAbstractSocket::SocketTimeoutError
            ? QStringLiteral("no answer within %1 ms").arg(platform::scaledInterval(kConnectTimeoutMs))
            : m_socket->errorString();
        m_error = QStringLiteral("cannot connect to %1:%2: %3").arg(m_host).arg(m_port).arg(reason);
        close();
        return false;
    }
    // Frames are small and acknowledged one by one: send each at once.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, [this] {
        if (m_socket && m_socket->bytesAvailable() > 0)
            emit received(m_socket->readAll());
    });
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_socket && m_socket->bytesToWrite() == 0)
            emit drained();
    });
    auto gone = [this] {
        // disconnected and errorOccurred can both fire for one failure; the flag makes lost go out
        // only once and makes write refuse from then on.
        if (!m_lost) {
            m_lost = true;
            emit lost();
        }
    };
    connect(m_socket, &QTcpSocket::disconnected, this, gone, Qt::QueuedConnection);
    connect(m_socket, &QTcpSocket::errorOccurred, this, gone, Qt::QueuedConnection);
    return true;
}

void TcpTransport::close()
{
    if (m_socket) {
        // The socket is unhooked first so that abort() does not run the handlers above.
        m_socket->disconnect(this);
        m_socket->abort();
        delete m_socket;
        m_socket = nullptr;
    }
}

bool TcpTransport::write(const QByteArray &bytes)
{
    if (!m_socket || m_lost)
        return false;
    // A partial write counts as failure.
    return m_socket->write(bytes) == bytes.size();
}

qint64 TcpTransport::pendingBytes() const
{
    return m_socket ? m_socket->bytesToWrite() : 0;
}

} // namespace kxlink
