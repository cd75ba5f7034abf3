#pragma once
// The one place where Qt's socket, TLS and network-reply errors become the application's error
// types (utils/errors.h). Qt's own texts differ from the forms callers search, so the decision is
// made on the error enums and the texts are written here.
#include <QAbstractSocket>
#include <QList>
#include <QNetworkReply>
#include <QSslError>
#include <QString>
#include <exception>

namespace scrivo {

struct ConnectionTarget {
  QString host;
  int port = 0;
};

// A failure of a socket (the start-up certificate check's connection). `sslErrors` are the
// certificate errors of the handshake, when there were any.
std::exception_ptr socketFailure(QAbstractSocket::SocketError error, const QString& qtText,
                                 const ConnectionTarget& target, const QList<QSslError>& sslErrors);

// A transport failure of a reply of the shared client (not an HTTP status). `encrypted` says whether
// the TLS handshake had completed when it failed, `statusReceived` whether the status line had
// arrived (a reply cut off in its body is a failure all the same).
std::exception_ptr replyFailure(QNetworkReply::NetworkError error, const QString& qtText,
                                const ConnectionTarget& target, const QList<QSslError>& sslErrors,
                                bool encrypted, bool statusReceived = false);

// Whether a reply's error is a transport failure rather than Qt's reading of an HTTP error status.
bool isTransportFailure(QNetworkReply::NetworkError error, int httpStatus);

}  // namespace scrivo
