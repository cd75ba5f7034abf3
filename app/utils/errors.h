#pragma once
// Error types of the application. Several callers choose messages or retries by searching an
// error's text form, so each type renders exactly the form the callers look for.
#include <QString>
#include <exception>
#include <optional>
#include <string>

namespace scrivo {

class ScrivoError : public std::exception {
 public:
  explicit ScrivoError(QString message) : message_(std::move(message)) {}
  const QString& message() const { return message_; }
  // The text form that logs and screens show, and that callers search.
  virtual QString toString() const = 0;
  const char* what() const noexcept override;

 private:
  QString message_;
  mutable std::string whatCache_;
};

// "Exception: <message>"
class Exception : public ScrivoError {
 public:
  using ScrivoError::ScrivoError;
  QString toString() const override { return QStringLiteral("Exception: ") + message(); }
};

// "Bad state: <message>"
class StateError : public ScrivoError {
 public:
  using ScrivoError::ScrivoError;
  QString toString() const override { return QStringLiteral("Bad state: ") + message(); }
};

// "Unsupported operation: <message>"
class UnsupportedError : public ScrivoError {
 public:
  using ScrivoError::ScrivoError;
  QString toString() const override { return QStringLiteral("Unsupported operation: ") + message(); }
};

// "SocketException: <message>[ (OS Error: <osMessage>, errno = <n>)][, address = <host>, port = <port>]"
class SocketException : public ScrivoError {
 public:
  SocketException(QString message, QString osMessage = {}, std::optional<int> errorNumber = {},
                  QString address = {}, std::optional<int> port = {});
  QString toString() const override;
  const QString& osMessage() const { return osMessage_; }
  std::optional<int> errorNumber() const { return errorNumber_; }

 private:
  QString osMessage_;
  std::optional<int> errorNumber_;
  QString address_;
  std::optional<int> port_;
};

// "HandshakeException: <message>"
class HandshakeException : public ScrivoError {
 public:
  using ScrivoError::ScrivoError;
  QString toString() const override { return QStringLiteral("HandshakeException: ") + message(); }
};

// "CertificateException: <message>"
class CertificateException : public ScrivoError {
 public:
  using ScrivoError::ScrivoError;
  QString toString() const override { return QStringLiteral("CertificateException: ") + message(); }
};

// "TimeoutException after 0:00:15.000000: Future not completed"
class TimeoutException : public ScrivoError {
 public:
  explicit TimeoutException(qint64 limitMs, QString message = QStringLiteral("Future not completed"));
  QString toString() const override;
  qint64 limitMs() const { return limitMs_; }

 private:
  qint64 limitMs_;
};

// "FormatException: <message>": text that does not decode (JSON, Base64, ...).
class FormatException : public ScrivoError {
 public:
  using ScrivoError::ScrivoError;
  QString toString() const override { return QStringLiteral("FormatException: ") + message(); }
};

// A value of the wrong type in decoded data: "Expected a text, got a whole number".
class TypeError : public ScrivoError {
 public:
  TypeError(QString actualType, QString expectedType);
  QString toString() const override { return message(); }
};

// A keychain (secure storage) failure; never an empty result.
class KeychainException : public ScrivoError {
 public:
  using ScrivoError::ScrivoError;
  QString toString() const override { return QStringLiteral("KeychainException: ") + message(); }
};

// An HTTP-level failure reported by the backend: "ApiException(<status>): <message>".
class ApiException : public ScrivoError {
 public:
  ApiException(int statusCode, QString message) : ScrivoError(std::move(message)), statusCode_(statusCode) {}
  int statusCode() const { return statusCode_; }
  QString toString() const override {
    return QStringLiteral("ApiException(%1): %2").arg(statusCode_).arg(message());
  }

 private:
  int statusCode_;
};

// A reply whose announced or received size passes the request's limit; the transfer was stopped.
class ReplyTooLargeException : public ScrivoError {
 public:
  explicit ReplyTooLargeException(qint64 limitBytes);
  QString toString() const override { return QStringLiteral("ReplyTooLargeException: ") + message(); }
  qint64 limitBytes() const { return limitBytes_; }

 private:
  qint64 limitBytes_;
};

// The text form of any exception, for logs and for wrapping into other messages.
QString describeError(const std::exception& error);
QString describeCurrentException(std::exception_ptr error);
// The text form of the exception being handled; call it inside a catch block only.
QString currentError();

}  // namespace scrivo
