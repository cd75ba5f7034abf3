#include "services/network_errors.h"

#include <cerrno>

#include "utils/errors.h"

namespace scrivo {
namespace {

enum class Failure { Refused, Closed, HostNotFound, TimedOut, Unreachable, Tls, Other };

std::exception_ptr make(Failure failure, const QString& qtText, const ConnectionTarget& target,
                        const QList<QSslError>& sslErrors, bool handshakeDone, bool statusReceived = false) {
  switch (failure) {
    case Failure::Refused:
      return std::make_exception_ptr(SocketException(QStringLiteral("Connection refused"),
                                                     QStringLiteral("Connection refused"), ECONNREFUSED,
                                                     target.host, target.port));
    case Failure::TimedOut:
      return std::make_exception_ptr(SocketException(QStringLiteral("Connection timed out"),
                                                     QStringLiteral("Connection timed out"), ETIMEDOUT,
                                                     target.host, target.port));
    case Failure::Unreachable:
      return std::make_exception_ptr(SocketException(QStringLiteral("Network is unreachable"),
                                                     QStringLiteral("Network is unreachable"), ENETUNREACH,
                                                     target.host, target.port));
    case Failure::HostNotFound:
      return std::make_exception_ptr(
          SocketException(QStringLiteral("Failed host lookup: '") + target.host + QLatin1Char('\''), qtText));
    case Failure::Closed:
      if (!handshakeDone)
        return std::make_exception_ptr(HandshakeException(QStringLiteral("Connection terminated during handshake")));
      if (statusReceived)
        return std::make_exception_ptr(SocketException(QStringLiteral("Connection closed while receiving data"), {},
                                                       {}, target.host, target.port));
      return std::make_exception_ptr(SocketException(QStringLiteral("Connection closed before full header was received"),
                                                     {}, {}, target.host, target.port));
    case Failure::Tls: {
      QString detail = qtText;
      if (!sslErrors.isEmpty()) detail = QStringLiteral("CERTIFICATE_VERIFY_FAILED: ") + sslErrors.first().errorString();
      return std::make_exception_ptr(
          HandshakeException(QStringLiteral("Handshake error in client (OS Error: ") + detail + QLatin1Char(')')));
    }
    case Failure::Other:
      break;
  }
  return std::make_exception_ptr(SocketException(qtText, {}, {}, target.host, target.port));
}

}  // namespace

std::exception_ptr socketFailure(QAbstractSocket::SocketError error, const QString& qtText,
                                 const ConnectionTarget& target, const QList<QSslError>& sslErrors) {
  Failure failure = Failure::Other;
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: failure = Failure::Refused; break;
    case QAbstractSocket::RemoteHostClosedError: failure = Failure::Closed; break;
    case QAbstractSocket::HostNotFoundError: failure = Failure::HostNotFound; break;
    case QAbstractSocket::SocketTimeoutError: failure = Failure::TimedOut; break;
    case QAbstractSocket::NetworkError: failure = Failure::Unreachable; break;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError: failure = Failure::Tls; break;
    default: break;
  }
  // The start-up check fails before it has a session, so a close is always during the handshake.
  return make(failure, qtText, target, sslErrors, false);
}

std::exception_ptr replyFailure(QNetworkReply::NetworkError error, const QString& qtText,
                                const ConnectionTarget& target, const QList<QSslError>& sslErrors,
                                bool encrypted, bool statusReceived) {
  Failure failure = Failure::Other;
  switch (error) {
    case QNetworkReply::ConnectionRefusedError: failure = Failure::Refused; break;
    case QNetworkReply::RemoteHostClosedError: failure = Failure::Closed; break;
    case QNetworkReply::HostNotFoundError: failure = Failure::HostNotFound; break;
    case QNetworkReply::TimeoutError: failure = Failure::TimedOut; break;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError: failure = Failure::Unreachable; break;
    case QNetworkReply::SslHandshakeFailedError: failure = Failure::Tls; break;
    default: break;
  }
  return make(failure, qtText, target, sslErrors, encrypted, statusReceived);
}

bool isTransportFailure(QNetworkReply::NetworkError error, int httpStatus) {
  if (error == QNetworkReply::NoError) return false;
  // Qt turns statuses of 400 and above into these errors; the reply itself is then complete.
  if (httpStatus >= 400) {
    switch (error) {
      case QNetworkReply::ProtocolInvalidOperationError:
      case QNetworkReply::AuthenticationRequiredError:
      case QNetworkReply::ProxyAuthenticationRequiredError:
      case QNetworkReply::ContentAccessDenied:
      case QNetworkReply::ContentNotFoundError:
      case QNetworkReply::ContentOperationNotPermittedError:
      case QNetworkReply::ContentConflictError:
      case QNetworkReply::ContentGoneError:
      case QNetworkReply::UnknownContentError:
      case QNetworkReply::InternalServerError:
      case QNetworkReply::OperationNotImplementedError:
      case QNetworkReply::ServiceUnavailableError:
      case QNetworkReply::UnknownServerError: return false;
      default: break;
    }
  }
  return true;
}

}  // namespace scrivo
