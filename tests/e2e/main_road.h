#pragma once
// The pieces of the end-to-end runs: the stand-in backend on 127.0.0.2 with a certificate of a local CA
// that the system trusts while the tests run, a signed-in session in the Secret Service, and the real
// `scrivo` program started against them.
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace scrivo::test {

using Json = nlohmann::ordered_json;

// Runs a program to its end; the exit code (-1 when it did not start or run out of time) and its output.
struct ProgramRun {
  int exitCode = -1;
  QByteArray output;
};
ProgramRun runProgram(const QString& program, const QStringList& arguments, int timeoutMs = 30000,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

class StandinBackend {
 public:
  ~StandinBackend();
  // Makes the certificates, trusts the CA, starts the stand-in. An empty text on success, else why not.
  QString start();

  // Stops the stand-in: the backend can no longer be reached.
  void stop();

  QString apiUrl() const;   // https://127.0.0.2:PORT/api
  QString baseUrl() const;  // https://127.0.0.2:PORT
  const QString& spkiPin() const { return pin_; }
  QString caFile() const { return dir_.filePath(QStringLiteral("ca.pem")); }

  // One HTTPS request with the CA as the only trust; the answer's JSON (null when none) and status.
  struct Answer {
    int status = 0;
    Json body;
  };
  Answer request(const QByteArray& method, const QString& path, const Json& body = nullptr,
                 const QString& bearer = {}) const;
  Answer control(const QByteArray& method, const QString& name, const Json& body = nullptr) const {
    return request(method, QStringLiteral("/__control/") + name, body);
  }
  // The request log entries to one path.
  QList<Json> requestsTo(const QString& path) const;

  // What the stand-in wrote to its standard error so far (what it would mail, among others); it is
  // passed on to the test's own standard error as it comes.
  QString errorOutput();

 private:
  void takeErrorOutput();

  QTemporaryDir dir_;
  QString trustedCaName_;
  QString pin_;
  quint16 port_ = 0;
  std::unique_ptr<QProcess> process_;
  QByteArray errorOutput_;
};

// A session created in the stand-in and stored in the Secret Service under the program's names.
struct SignedInUser {
  QString email;
  QString accessToken;
  QString refreshToken;
  Json record;
};
// Creates the user (or a new session of it) and writes the session into the keychain.
// An empty text on success, else why not.
QString signInThroughKeychain(const StandinBackend& backend, const QString& email, SignedInUser& user);
// The same into the keychain of another desktop session (`session` is its environment).
QString signInThroughKeychain(const StandinBackend& backend, const QString& email, SignedInUser& user,
                              const QProcessEnvironment& session);

// Writes `user`'s session into the keychain. An empty text on success, else why not.
QString storeInKeychain(const SignedInUser& user);
// The same into the keychain of another desktop session (its bus), through a program run there.
QString storeInKeychain(const SignedInUser& user, const QProcessEnvironment& session);

// Removes the stored session from the keychain. An empty text on success, else why not.
QString signOutOfKeychain();

// The real program, with a configuration directory and runtime directory of its own.
class ScrivoProgram {
 public:
  ScrivoProgram();
  ~ScrivoProgram();
  // A preference written before the start, into the program's own preference file.
  void setPreference(const QString& key, const QVariant& value);
  // An environment variable set before the start.
  void setEnvironment(const QString& name, const QString& value);
  // The program starts as a client of another desktop session (`session` is that session's
  // environment): its displays, its bus and its desktop's names, with the program's own folders.
  void joinSession(const QProcessEnvironment& session);
  void start(const StandinBackend& backend, const QString& program = {});
  // The environment the program starts with against `backend`, for a start that another process
  // makes (a launcher, the session bus).
  QProcessEnvironment environmentFor(const StandinBackend& backend);
  bool waitForLog(const QString& line, int timeoutMs);
  // Waits until the program's start-up work has ended, as a user's first press would: its log quiet
  // for a second, within `limitMs`. After its first "ready" the program registers its hotkeys again
  // and raises its window anew, and a press then may miss its target.
  void waitUntilQuiet(int limitMs = 15000);
  // The log since the start (its standard error and output).
  QString log();
  qint64 pid() const { return process_.processId(); }
  bool running() const { return process_.state() == QProcess::Running; }
  QProcessEnvironment environment() const { return environment_; }
  const QString& configHome() const { return configHome_; }

 private:
  QTemporaryDir dir_;
  QString configHome_;
  QProcessEnvironment environment_;
  QProcess process_;
  QByteArray log_;
};

// What the program's window shows, written by its test seams into `folder`: the visible texts, the
// named items that can be clicked with their boxes, and the name of the focused item.
class WindowDump {
 public:
  explicit WindowDump(QString folder) : folder_(std::move(folder)) {}
  // Has `program` write the four files.
  void attachTo(ScrivoProgram& program) const;
  QStringList texts() const;
  // Every screen the root page showed since the start, in order ("SignInPage", "BackendHomePage", ...).
  QStringList screens() const;
  // By name (the first item of a name), in window coordinates.
  QHash<QString, QRect> itemBoxes() const;
  // How many shown items carry `name`: while one page slides over another, both pages' items.
  int shownCount(const QString& name) const;
  QString focused() const;

 private:
  QStringList linesOf(const char* name) const;
  QString folder_;
};

// The size of the X window `window` (an xdotool window id).
QSize windowSizeOf(const QString& window);
// A left click of the real pointer in the middle of the named item of the program's window `window`,
// once it is shown and has stopped moving; the wheel scrolls it into the window first when it lies
// below. An empty text on success, else why not.
QString clickItem(const WindowDump& dump, const QString& window, const QString& name);

// The default hotkeys as xdotool presses them (Command = Super, Option = Alt).
struct DefaultHotkey {
  const char* keys;
  const char* transformationType;
  const char* sentiment;  // "" when none
};

}  // namespace scrivo::test
