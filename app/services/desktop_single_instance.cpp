#include "services/desktop_single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/app_info.h"
#include "platform/clock.h"
#include "utils/debug_log.h"
#include "utils/errors.h"

namespace scrivo {

std::function<void(const QString&)> DesktopSingleInstance::onSecondaryInstanceMessage;
std::function<void()> DesktopSingleInstance::onPrimary;

namespace {

constexpr int kForwardAttempts = 24;
constexpr qint64 kConnectLimitMs = 400;
constexpr qint64 kForwardPauseMs = 80;
constexpr int kBindAttempts = 12;
constexpr qint64 kBindPauseMs = 60;
const QString kLockName = QStringLiteral("scrivo_single_instance.lock");
const QString kSocketName = QStringLiteral("scrivo_single_instance.sock");

// The listening server of the primary; kept for the life of the process.
QLocalServer* primaryServer = nullptr;

QString fileSystemError(const QString& operation, const QString& path, int error) {
  return QStringLiteral("FileSystemException: %1, path = '%2' (OS Error: %3, errno = %4)")
      .arg(operation, path, QString::fromLocal8Bit(std::strerror(error)))
      .arg(error);
}

QString socketError(QLocalSocket::LocalSocketError error, const QString& description, const QString& path) {
  QString message;
  switch (error) {
    case QLocalSocket::ConnectionRefusedError:
      message = QStringLiteral("Connection refused");
      break;
    case QLocalSocket::ServerNotFoundError:
      message = QStringLiteral("Connection failed: no server");
      break;
    case QLocalSocket::SocketTimeoutError:
      message = QStringLiteral("Connection timed out");
      break;
    case QLocalSocket::PeerClosedError:
      message = QStringLiteral("Connection closed by peer");
      break;
    default:
      message = QStringLiteral("Socket operation failed");
      break;
  }
  return SocketException(message, description, std::nullopt, path).toString();
}

// The hand-off files live in the runtime directory only when it is this user's alone: a directory
// that someone else owns or can write to would let them receive or forge the line.
bool runtimeDirectoryIsPrivate(const QString& directory) {
  if (!QDir().mkpath(directory)) return false;
  struct stat info {};
  if (::lstat(QFile::encodeName(directory).constData(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    // Our own directory with loose rights: tighten it rather than give up.
    if (::chmod(QFile::encodeName(directory).constData(), S_IRWXU) != 0) return false;
  }
  return true;
}

// Awaits the first of: the socket connected, a socket error, the time limit.
class ConnectAwaiter {
 public:
  ConnectAwaiter(QLocalSocket* socket, QString path, qint64 limitMs)
      : socket_(socket), path_(std::move(path)), limitMs_(limitMs), state_(std::make_shared<State>()) {}

  bool await_ready() const noexcept { return false; }

  bool await_suspend(std::coroutine_handle<> handle) {
    auto state = state_;
    auto finish = [state](bool connected, QString error) {
      if (state->done) return;
      state->done = true;
      state->connected = connected;
      state->error = std::move(error);
      QObject::disconnect(state->onConnected);
      QObject::disconnect(state->onError);
      if (state->timer) state->timer->cancel();
      if (state->handle) {
        auto resume = std::exchange(state->handle, {});
        // Resume from the event loop, never inside the socket's own signal.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [resume] { resume.resume(); }, Qt::QueuedConnection);
      }
    };
    const QString path = path_;
    QLocalSocket* socket = socket_;
    state->onConnected = QObject::connect(socket, &QLocalSocket::connected, [finish] { finish(true, {}); });
    state->onError = QObject::connect(socket, &QLocalSocket::errorOccurred, [finish, socket, path](QLocalSocket::LocalSocketError e) {
      finish(false, socketError(e, socket->errorString(), path));
    });
    socket->connectToServer(path);
    if (!state->done && socket->state() == QLocalSocket::ConnectedState) finish(true, {});
    if (state->done) return false;
    state->handle = handle;
    state->timer = clock().singleShot(limitMs_, [finish, path] {
      finish(false, SocketException(QStringLiteral("Connection timed out"), {}, std::nullopt, path).toString());
    });
    return true;
  }

  // Empty on success, else the error's text form.
  QString await_resume() {
    state_->timer.reset();
    return state_->connected ? QString() : state_->error;
  }

 private:
  struct State {
    bool done = false;
    bool connected = false;
    QString error;
    std::coroutine_handle<> handle;
    std::unique_ptr<Timer> timer;
    QMetaObject::Connection onConnected;
    QMetaObject::Connection onError;
  };
  QLocalSocket* socket_;
  QString path_;
  qint64 limitMs_;
  std::shared_ptr<State> state_;
};

// Awaits the socket's close (the written bytes go out first), within a limit.
class CloseAwaiter {
 public:
  CloseAwaiter(QLocalSocket* socket, qint64 limitMs) : socket_(socket), limitMs_(limitMs), state_(std::make_shared<State>()) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> handle) {
    auto state = state_;
    auto finish = [state] {
      if (state->done) return;
      state->done = true;
      QObject::disconnect(state->onDisconnected);
      if (state->timer) state->timer->cancel();
      if (state->handle) {
        auto resume = std::exchange(state->handle, {});
        QMetaObject::invokeMethod(QCoreApplication::instance(), [resume] { resume.resume(); }, Qt::QueuedConnection);
      }
    };
    state->onDisconnected = QObject::connect(socket_, &QLocalSocket::disconnected, finish);
    socket_->disconnectFromServer();
    if (socket_->state() == QLocalSocket::UnconnectedState) finish();
    if (state->done) return false;
    state->handle = handle;
    state->timer = clock().singleShot(limitMs_, finish);
    return true;
  }
  void await_resume() { state_->timer.reset(); }

 private:
  struct State {
    bool done = false;
    std::coroutine_handle<> handle;
    std::unique_ptr<Timer> timer;
    QMetaObject::Connection onDisconnected;
  };
  QLocalSocket* socket_;
  qint64 limitMs_;
  std::shared_ptr<State> state_;
};

struct SocketDeleter {
  void operator()(QLocalSocket* socket) const {
    socket->abort();
    socket->deleteLater();
  }
};
using SocketPtr = std::unique_ptr<QLocalSocket, SocketDeleter>;

// The descriptor that holds this process's lock; the kernel drops the lock when the process ends,
// however it ends, so a crashed primary leaves nothing that holds up the next start.
int lockDescriptor = -1;

bool tryAcquireInstanceLock() {
  const QString path = DesktopSingleInstance::lockPath();
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    const int error = errno;
    debugLog(QStringLiteral("Scrivo instance lock not acquired: ") + fileSystemError(QStringLiteral("Cannot open file"), path, error));
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    debugLog(QStringLiteral("Scrivo instance lock not acquired: ") + fileSystemError(QStringLiteral("Cannot lock file"), path, error));
    return false;
  }
  lockDescriptor = fd;
  return true;
}

void releaseInstanceLock() {
  if (lockDescriptor < 0) return;
  ::close(lockDescriptor);
  lockDescriptor = -1;
}

QCoro::Task<bool> forwardToPrimary(QString line) {
  const QString path = DesktopSingleInstance::socketPath();
  bool firstFailureLogged = false;
  for (int attempt = 1; attempt <= kForwardAttempts; ++attempt) {
    SocketPtr socket(new QLocalSocket);
    QString error = co_await ConnectAwaiter(socket.get(), path, kConnectLimitMs);
    if (error.isEmpty()) {
      const QByteArray bytes = line.toUtf8() + '\n';
      bool written = socket->write(bytes) == bytes.size();
      if (written) {
        socket->flush();
        co_await CloseAwaiter(socket.get(), kConnectLimitMs);
        written = socket->bytesToWrite() == 0 &&
                  (socket->error() == QLocalSocket::UnknownSocketError || socket->error() == QLocalSocket::PeerClosedError);
      }
      if (written) {
        debugLog(QStringLiteral("Forwarded to existing Scrivo instance: ") + DesktopSingleInstance::loggableLine(line));
        co_return true;
      }
      error = socketError(socket->error(), socket->errorString(), path);
    }
    if (!firstFailureLogged) {
      firstFailureLogged = true;
      debugLog(QStringLiteral("Single-instance forward (primary may still be starting): ") + error);
    }
    socket.reset();
    co_await delay(kForwardPauseMs);
  }
  debugLog(QStringLiteral("Scrivo: could not reach primary IPC; will try stale lock cleanup."));
  co_return false;
}

// Reads one connection: lines as they arrive, each handed to the handler; a line longer than the
// cap, bytes that are not UTF-8 or a peer of another user end the connection. Other connections go
// on meanwhile: nothing here blocks.
class IncomingConnection : public QObject {
 public:
  explicit IncomingConnection(QLocalSocket* socket) : QObject(socket), socket_(socket) {
    connect(socket, &QLocalSocket::readyRead, this, [this] { read(false); });
    connect(socket, &QLocalSocket::disconnected, this, [this] {
      read(true);
      socket_->deleteLater();
    });
  }

  bool peerIsThisUser() const {
#ifdef SO_PEERCRED
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(socket_->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
      return false;
    return credentials.uid == ::getuid();
#else
    return true;
#endif
  }

  void fail(const QString& error) {
    if (finished_) return;
    finished_ = true;
    debugLog(QStringLiteral("Single-instance client read error: ") + error);
    socket_->abort();
    socket_->deleteLater();
  }

  void readAvailable() { read(false); }

 private:
  void read(bool atEnd) {
    if (finished_) return;
    const QByteArray bytes = socket_->isOpen() ? socket_->readAll() : QByteArray();
    QPointer<QLocalSocket> alive(socket_);
    const QString error = reader_.read(bytes, atEnd, [this, &alive](const QString& line) {
      if (!DesktopSingleInstance::onSecondaryInstanceMessage) return true;
      try {
        DesktopSingleInstance::onSecondaryInstanceMessage(line);
      } catch (...) {
        debugLog(QStringLiteral("onSecondaryInstanceMessage failed: ") + currentError());
      }
      return !alive.isNull() && !finished_;
    });
    if (!alive || finished_) return;
    if (!error.isEmpty()) {
      fail(error);
      return;
    }
    if (atEnd) finished_ = true;
  }

  QLocalSocket* socket_;
  InstanceLineReader reader_;
  bool finished_ = false;
};

void onIncomingSocket(QLocalSocket* socket) {
  auto* connection = new IncomingConnection(socket);
  if (!connection->peerIsThisUser()) {
    connection->fail(QStringLiteral("peer is not this user"));
    return;
  }
  // Bytes may already be waiting.
  QMetaObject::invokeMethod(connection, [connection] { connection->readAvailable(); }, Qt::QueuedConnection);
}

// Probes whether a live primary answers on the socket path (a file left by a crash does not).
QCoro::Task<bool> serverAnswers(QString path) {
  SocketPtr probe(new QLocalSocket);
  const QString error = co_await ConnectAwaiter(probe.get(), path, kConnectLimitMs);
  co_return error.isEmpty();
}

QCoro::Task<bool> bindPrimaryServer() {
  const QString path = DesktopSingleInstance::socketPath();
  for (int attempt = 1; attempt <= kBindAttempts; ++attempt) {
    // No socket options: with them Qt renames its socket over an existing one, which would take
    // the path from a live primary. The private directory keeps other users out.
    auto server = std::make_unique<QLocalServer>();
    if (server->listen(path)) {
      primaryServer = server.release();
      // A normal quit (signals included) gives the socket path and the lock back at once.
      static bool releaseOnQuit = false;
      if (!std::exchange(releaseOnQuit, true))
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { DesktopSingleInstance::release(); });
      QObject::connect(primaryServer, &QLocalServer::newConnection, primaryServer, [] {
        while (QLocalSocket* socket = primaryServer->nextPendingConnection()) onIncomingSocket(socket);
      });
      debugLog(QStringLiteral("Scrivo single-instance server listening on ") + path);
      co_return true;
    }
    const auto error = server->serverError();
    const QString text =
        SocketException(error == QAbstractSocket::AddressInUseError ? QStringLiteral("address already in use")
                                                                   : QStringLiteral("Failed to create server socket"),
                        server->errorString(), std::nullopt, path)
            .toString();
    if (error == QAbstractSocket::AddressInUseError) {
      // A socket file without a listener is what a crashed primary leaves: ours to replace.
      const bool answers = co_await serverAnswers(path);
      if (!answers) {
        QLocalServer::removeServer(path);
        continue;
      }
      co_await delay(kBindPauseMs);
      continue;
    }
    debugLog(QStringLiteral("Single-instance bind failed: ") + text);
    co_return true;
  }
  debugLog(QStringLiteral("Scrivo: IPC bind failed after retries; continuing without single-instance server."));
  co_return true;
}

}  // namespace

QString InstanceLineReader::read(const QByteArray& bytes, bool atEnd, const std::function<bool(const QString&)>& onLine) {
  const auto lineTooLong = [] {
    return QStringLiteral("FormatException: line longer than %1 bytes").arg(DesktopSingleInstance::kMaxLineBytes);
  };
  // The handler may end the connection, and this reader with it: after a stop nothing is touched.
  enum class Step { Next, Stop, Error };
  QString error;
  const auto takeLine = [&](const QByteArray& line) {
    if (line.size() > DesktopSingleInstance::kMaxLineBytes) {
      error = lineTooLong();
      return Step::Error;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(line);
    if (decoder.hasError()) {
      error = QStringLiteral("FormatException: Invalid UTF-8 byte sequence");
      return Step::Error;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return Step::Next;
    return onLine(trimmed) ? Step::Next : Step::Stop;
  };

  buffer_ += bytes;
  qsizetype start = 0;
  // The bytes held from earlier chunks hold no line end: a line sent a byte at a time costs no more
  // than one sent at once.
  qsizetype end = scanned_;
  for (;;) {
    while (end < buffer_.size() && buffer_[end] != '\n' && buffer_[end] != '\r') ++end;
    if (end == buffer_.size()) break;
    qsizetype next = end + 1;
    if (buffer_[end] == '\r') {
      if (next == buffer_.size() && !atEnd) break;  // a line feed may follow in the next chunk
      if (next < buffer_.size() && buffer_[next] == '\n') ++next;
    }
    const QByteArray line = buffer_.mid(start, end - start);
    const Step step = takeLine(line);
    if (step == Step::Stop) return {};
    if (step == Step::Error) return error;
    start = next;
    end = next;
  }
  buffer_.remove(0, start);
  scanned_ = end - start;
  // A carriage return that waits for its line feed is no part of the line.
  const qsizetype pending = buffer_.endsWith('\r') ? buffer_.size() - 1 : buffer_.size();
  if (pending > DesktopSingleInstance::kMaxLineBytes) return lineTooLong();
  if (atEnd) {
    const QByteArray rest = std::exchange(buffer_, QByteArray());
    scanned_ = 0;
    if (!rest.isEmpty()) {
      const Step step = takeLine(rest);
      if (step == Step::Error) return error;
    }
  }
  return {};
}

QString DesktopSingleInstance::loggableLine(const QString& line) {
  const qsizetype schemeEnd = line.indexOf(QStringLiteral("://"));
  if (schemeEnd < 0) return line;
  const qsizetype fragment = line.indexOf(QLatin1Char('#'), schemeEnd);
  const QString beforeFragment = fragment < 0 ? line : line.left(fragment);
  const qsizetype query = beforeFragment.indexOf(QLatin1Char('?'), schemeEnd);
  const QString beforeQuery = query < 0 ? beforeFragment : beforeFragment.left(query);
  const qsizetype path = beforeQuery.indexOf(QLatin1Char('/'), schemeEnd + 3);
  QString shown = path < 0 ? beforeQuery : beforeQuery.left(path + 1) + redacted(beforeQuery.mid(path + 1));
  if (query >= 0) shown += QLatin1Char('?') + redacted(beforeFragment.mid(query + 1));
  if (fragment >= 0) shown += QLatin1Char('#') + redacted(line.mid(fragment + 1));
  return shown;
}

QString DesktopSingleInstance::lineToSendToPrimary(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    const QString trimmed = argument.trimmed();
    if (trimmed.startsWith(QLatin1String("scrivo://"))) return trimmed;
  }
  return QStringLiteral("ACTIVATE");
}

QString DesktopSingleInstance::lockPath() { return appInfo().runtimeDirectory() + QLatin1Char('/') + kLockName; }

QString DesktopSingleInstance::socketPath() { return appInfo().runtimeDirectory() + QLatin1Char('/') + kSocketName; }

namespace {

QCoro::Task<bool> becomePrimaryOrForward(QStringList arguments) {
  const QString line = DesktopSingleInstance::lineToSendToPrimary(arguments);
  if (!runtimeDirectoryIsPrivate(appInfo().runtimeDirectory())) {
    debugLog(QStringLiteral("Scrivo instance lock error, continuing: the runtime directory ") +
             appInfo().runtimeDirectory() + QStringLiteral(" is not private to this user"));
    co_return true;
  }
  if (tryAcquireInstanceLock()) co_return co_await bindPrimaryServer();
  // The lock is held by a live process (a dead one's lock is gone with it): a primary that may still
  // be starting, or one that no longer answers.
  const bool delivered = co_await forwardToPrimary(line);
  if (delivered) co_return false;
  if (tryAcquireInstanceLock()) {
    debugLog(QStringLiteral("Scrivo: acquired single-instance lock after stale cleanup"));
  } else {
    debugLog(QStringLiteral("Scrivo: lock still held by another process; continuing and binding IPC."));
  }
  co_return co_await bindPrimaryServer();
}

}  // namespace

QCoro::Task<bool> DesktopSingleInstance::acquireOrForward(QStringList arguments) {
  const bool primary = co_await becomePrimaryOrForward(std::move(arguments));
  if (primary && onPrimary) onPrimary();
  co_return primary;
}

void DesktopSingleInstance::release() {
  if (primaryServer) {
    // Closing removes the socket file of this server.
    primaryServer->close();
    delete primaryServer;
    primaryServer = nullptr;
  }
  releaseInstanceLock();
}

#ifdef SCRIVO_TEST_SEAMS
void DesktopSingleInstance::resetForTesting() {
  release();
  onSecondaryInstanceMessage = nullptr;
  onPrimary = nullptr;
}
#endif

}  // namespace scrivo
