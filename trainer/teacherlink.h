#pragma once

#include "application.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <optional>

class QSocketNotifier;
class QTcpSocket;

namespace veritabula {

// The port field held no whole number; text() is what the pupil sees.
class PortConversionError : public common::TextError
{
public:
    explicit PortConversionError(const QString& portText);
};

// Reads a port field the way the trainer always has: optional leading spaces,
// an optional sign, decimal digits and nothing after them, within 32 bits.
std::optional<int> convertPort(const QString& text);

// The address of a dotted IPv4 text: four decimal numbers 0..255 between dots,
// leading zeros allowed and still decimal. Nothing else is one (no octal, hex
// or short forms, no spaces or signs).
std::optional<QHostAddress> dottedAddress(const QString& text);

// The result line sent for one check, in Windows-1251, without a line end.
QByteArray resultLine(const QString& name, const QString& expression, int errors);

// The non-blocking link to the teacher's server, owned by the expression window.
// It never blocks and never shows a failure to the pupil: without a connection
// a result line is dropped.
class TeacherLink : public QObject
{
    Q_OBJECT

public:
    explicit TeacherLink(QObject* parent = nullptr);
    ~TeacherLink() override;

    // Starts a connection attempt to `address` (dotted IPv4, no name lookup)
    // unless one is established. Throws PortConversionError when `portText` is
    // no whole number; any other address, or a number outside 1..65535,
    // attempts nothing.
    void open(const QString& address, const QString& portText);

    // Sends one result line: the pupil's name, the expression as shown above
    // the grid, and the number of errors.
    void sendResult(const QString& name, const QString& expression, int errors);
    // Closes the connection, if any.
    void close();

    bool isConnected() const;
    // Everything that has arrived from the server and not been read yet.
    QByteArray readAvailable();

    // The socket of an established connection, for the window to hear what
    // arrives.
    QTcpSocket* socket() const { return socket_; }

signals:
    // An attempt has made a connection.
    void connected();
    // An attempt has failed, or the connection was lost; the link is idle.
    void failed();

private:
    void startAttempt(const QHostAddress& host, quint16 port);
    void finishAttempt();
    void cancelAttempt();
    void dropConnection();

    QTcpSocket* socket_ = nullptr;
    // The descriptor of the attempt under way, -1 when there is none, and the
    // notifier that tells when it has an outcome.
    int attempt_ = -1;
    QSocketNotifier* attemptDone_ = nullptr;
};

} // namespace veritabula
