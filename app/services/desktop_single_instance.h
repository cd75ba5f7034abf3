#pragma once
// One running copy per user. The first copy holds an flock on a lock file and listens on a local
// socket in the user's runtime directory (only this user can reach either); a later launch sends the
// running copy one line ("scrivo://..." or "ACTIVATE") and ends.
#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>

namespace scrivo {

class DesktopSingleInstance {
 public:
  DesktopSingleInstance() = delete;

  // Handler of one line received from a later launch; set before acquireOrForward runs.
  static std::function<void(const QString&)> onSecondaryInstanceMessage;
  // Called once this process has become the primary: where the runner opens the other roads in
  // (D-Bus activation), so that only the primary takes links.
  static std::function<void()> onPrimary;

  // True: this process is the primary and goes on starting. False: the line reached a running
  // primary; the caller ends the process with exit code 0.
  static QCoro::Task<bool> acquireOrForward(QStringList arguments);

  // The first trimmed argument that begins "scrivo://", else "ACTIVATE".
  static QString lineToSendToPrimary(const QStringList& arguments);
  // A forwarded line as the log shows it: a scheme link keeps its scheme and host; its path, query
  // and fragment, which may carry a reset token or a sign-in code, are redacted.
  static QString loggableLine(const QString& line);

  static QString lockPath();
  static QString socketPath();

  // Limits of the receiving end.
  static constexpr int kMaxLineBytes = 16 * 1024;

  // Closes this primary's server (its socket file goes) and gives the lock back; runs when the
  // application quits.
  static void release();

  // Closes the server of this process so a test can start another primary.
  static void resetForTesting();
};

// The receiving end's framing of one connection: lines end at "\n", "\r\n" or "\r" (or at the end
// of the connection), each is UTF-8 of at most kMaxLineBytes bytes.
class InstanceLineReader {
 public:
  // Takes the bytes that arrived (`atEnd`: the peer is gone) and hands each complete line, trimmed,
  // to `onLine` unless it is blank; stops when `onLine` answers false. Answers the error that ends the
  // connection, or an empty text.
  QString read(const QByteArray& bytes, bool atEnd, const std::function<bool(const QString&)>& onLine);

 private:
  QByteArray buffer_;
  qsizetype scanned_ = 0;
};

}  // namespace scrivo
