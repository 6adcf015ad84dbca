#include "teacherlink.h"

#include "text.h"

#include <QSocketNotifier>
#include <QTcpSocket>

#include <cerrno>
#include <limits>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace veritabula {

PortConversionError::PortConversionError(const QString& portText)
    : common::TextError(QStringLiteral("'%1' is not a valid integer value").arg(portText))
{
}

std::optional<int> convertPort(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<QHostAddress> dottedAddress(const QString& text)
{
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 address = 0;
    for (const QStringView part : parts) {
        if (part.isEmpty())
            return std::nullopt;
        unsigned number = 0;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            number = number * 10 + (c.unicode() - u'0');
            if (number > 255)
                return std::nullopt;
        }
        address = address << 8 | number;
    }
    return QHostAddress(address);
}

QByteArray resultLine(const QString& name, const QString& expression, int errors)
{
    return common::toCp1251(QStringLiteral("Имя: ") + name + QStringLiteral(", Выражение: ") +
                            expression + QStringLiteral(", Количество ошибок: ") +
                            QString::number(errors));
}

TeacherLink::TeacherLink(QObject* parent)
    : QObject(parent), socket_(new QTcpSocket(this)),
      attemptDone_(new QSocketNotifier(QSocketNotifier::Write, this))
{
    connect(attemptDone_, &QSocketNotifier::activated, this, &TeacherLink::finishAttempt);
    // Every error ends the connection at once, so the next opening makes a new one.
    connect(socket_, &QTcpSocket::errorOccurred, this, &TeacherLink::dropConnection);
}

TeacherLink::~TeacherLink()
{
    cancelAttempt();
}

void TeacherLink::open(const QString& address, const QString& portText)
{
    const std::optional<int> port = convertPort(portText);
    if (!port)
        throw PortConversionError(portText);
    if (socket_->state() == QAbstractSocket::ConnectedState)
        return;
    // A pending or half-dead attempt makes way for a new one.
    cancelAttempt();
    socket_->abort();
    // The port is a 16-bit number: anything else would reach some other
    // server, so it is treated like a server that is not there.
    if (*port < 1 || *port > 65535)
        return;
    const std::optional<QHostAddress> host = dottedAddress(address);
    if (!host)
        return;
    startAttempt(*host, static_cast<quint16>(*port));
}

// The attempt is made here rather than by the socket: while connecting, the
// socket tests the connection by calling connect() again, and when the server
// has reset it in between, that call dials the server anew, again and again,
// without telling anyone. One call here, and the outcome read with SO_ERROR,
// make one connection per opening.
void TeacherLink::startAttempt(const QHostAddress& host, quint16 port)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        emit failed();
        return;
    }
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    server.sin_addr.s_addr = htonl(host.toIPv4Address());
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
        errno != EINPROGRESS && errno != EINTR) {
        ::close(descriptor);
        emit failed();
        return;
    }
    // Even a connection made at once is taken over when the socket can be
    // written, so that its outcome always arrives later.
    attempt_ = descriptor;
    attemptDone_->setSocket(descriptor);
    attemptDone_->setEnabled(true);
}

void TeacherLink::finishAttempt()
{
    if (attempt_ < 0)
        return;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(attempt_, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        error = errno;
    // A socket still connecting is not writable: one that is, and has no
    // peer, is done for.
    sockaddr_in peer{};
    socklen_t peerSize = sizeof peer;
    if (error == 0 && ::getpeername(attempt_, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
        error = errno;
    const int descriptor = attempt_;
    attempt_ = -1;
    attemptDone_->setEnabled(false);
    if (error == 0 && socket_->setSocketDescriptor(descriptor)) {
        emit connected();
        return;
    }
    ::close(descriptor);
    emit failed();
}

void TeacherLink::cancelAttempt()
{
    if (attempt_ < 0)
        return;
    attemptDone_->setEnabled(false);
    ::close(attempt_);
    attempt_ = -1;
}

void TeacherLink::dropConnection()
{
    socket_->abort();
    emit failed();
}

void TeacherLink::sendResult(const QString& name, const QString& expression, int errors)
{
    if (!isConnected())
        return;
    // The socket keeps whatever the system does not take at once and sends it
    // later, so the line goes out whole.
    socket_->write(resultLine(name, expression, errors));
}

void TeacherLink::close()
{
    cancelAttempt();
    if (socket_->state() == QAbstractSocket::ConnectedState) {
        socket_->flush();
        socket_->disconnectFromHost();
    } else {
        socket_->abort();
    }
}

bool TeacherLink::isConnected() const
{
    return socket_->state() == QAbstractSocket::ConnectedState;
}

QByteArray TeacherLink::readAvailable()
{
    return socket_->readAll();
}

} // namespace veritabula
