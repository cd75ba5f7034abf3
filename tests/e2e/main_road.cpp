#include "main_road.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "linux_secure_storage.h"
#include "services/auth_service.h"
#include "support/async.h"
#include "support/test_paths.h"

namespace scrivo::test {
namespace {
// The program's own keychain plug-in, as the runner registers it, under the session service's item keys.
QString keychainWrite(const QString& key, const QString& value) {
  try {
    linux_platform::SecretServiceStorage storage;
    await(storage.write(key, value));
  } catch (const std::exception& error) {
    return QStringLiteral("the Secret Service refused %1: %2").arg(key, QString::fromUtf8(error.what()));
  } catch (...) {
    return QStringLiteral("the Secret Service refused ") + key;
  }
  return {};
}
}  // namespace

QString signOutOfKeychain() {
  for (const char* key : {AuthService::kAccessTokenKey, AuthService::kRefreshTokenKey, AuthService::kUserDataKey}) {
    try {
      linux_platform::SecretServiceStorage storage;
      await(storage.remove(QString::fromLatin1(key)));
    } catch (...) {
      return QStringLiteral("the Secret Service kept ") + QString::fromLatin1(key);
    }
  }
  return {};
}

ProgramRun runProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                      const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  ProgramRun run;
  if (!process.waitForStarted(5000)) return run;
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished(2000);
    run.output = process.readAll();
    return run;
  }
  run.output = process.readAll();
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return run;
}

namespace {
ProgramRun trustCa(const QStringList& arguments) {
  return runProgram(sourceDir() + QStringLiteral("/scripts/lib/trust-ca"), arguments, 60000);
}
}  // namespace

void StandinBackend::stop() {
  if (!process_) return;
  process_->terminate();
  if (!process_->waitForFinished(3000)) process_->kill();
  process_->waitForFinished(2000);
  takeErrorOutput();
  process_.reset();
}

void StandinBackend::takeErrorOutput() {
  if (!process_) return;
  const QByteArray bytes = process_->readAllStandardError();
  if (bytes.isEmpty()) return;
  errorOutput_ += bytes;
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
  std::fflush(stderr);
}

QString StandinBackend::errorOutput() {
  takeErrorOutput();
  return QString::fromUtf8(errorOutput_);
}

StandinBackend::~StandinBackend() {
  stop();
  if (!trustedCaName_.isEmpty()) trustCa({QStringLiteral("remove"), trustedCaName_});
}

QString StandinBackend::start() {
  if (geteuid() != 0)
    return QStringLiteral("needs root: the test CA goes into the system trust store while the tests run");
  const ProgramRun made =
      runProgram(sourceDir() + QStringLiteral("/scripts/lib/make-certificates"), {dir_.path()}, 60000);
  if (made.exitCode != 0) return QStringLiteral("make-certificates failed: ") + QString::fromUtf8(made.output);
  pin_ = QString::fromUtf8(made.output).trimmed();

  // The start-up check trusts the platform alone, so the CA joins the system store for the run.
  static int instances = 0;
  const QString name = QStringLiteral("scrivo-e2e-%1-%2").arg(getpid()).arg(++instances);
  const ProgramRun trusted = trustCa({QStringLiteral("add"), name, dir_.filePath(QStringLiteral("ca.pem"))});
  if (trusted.exitCode != 0) return QStringLiteral("trust-ca failed: ") + QString::fromUtf8(trusted.output);
  trustedCaName_ = name;

  const QString portFile = dir_.filePath(QStringLiteral("port"));
  process_ = std::make_unique<QProcess>();
  QObject::connect(process_.get(), &QProcess::readyReadStandardError, [this] { takeErrorOutput(); });
  process_->start(standinProgram(),
                  {QStringLiteral("--address"), QStringLiteral("127.0.0.2"), QStringLiteral("--port"), QStringLiteral("0"),
                   QStringLiteral("--cert"), dir_.filePath(QStringLiteral("server.pem")), QStringLiteral("--key"),
                   dir_.filePath(QStringLiteral("server.key")), QStringLiteral("--chain"),
                   dir_.filePath(QStringLiteral("ca.pem")), QStringLiteral("--port-file"), portFile});
  if (!process_->waitForStarted(5000)) return QStringLiteral("scrivo-backend-standin did not start");
  if (!waitUntil([&] { return QFile(portFile).size() > 0; }, WaitClock::Stopped, 15000))
    return QStringLiteral("scrivo-backend-standin wrote no port");
  QFile file(portFile);
  file.open(QIODevice::ReadOnly);
  port_ = static_cast<quint16>(file.readAll().trimmed().toUInt());
  return port_ ? QString() : QStringLiteral("scrivo-backend-standin wrote no port");
}

QString StandinBackend::baseUrl() const { return QStringLiteral("https://127.0.0.2:%1").arg(port_); }
QString StandinBackend::apiUrl() const { return baseUrl() + QStringLiteral("/api"); }

StandinBackend::Answer StandinBackend::request(const QByteArray& method, const QString& path, const Json& body,
                                               const QString& bearer) const {
  QStringList arguments{QStringLiteral("-sS"), QStringLiteral("--max-time"), QStringLiteral("20"),
                        QStringLiteral("--cacert"), dir_.filePath(QStringLiteral("ca.pem")),
                        QStringLiteral("-X"), QString::fromLatin1(method),
                        QStringLiteral("-w"), QStringLiteral("\n%{http_code}")};
  if (!bearer.isEmpty()) arguments << QStringLiteral("-H") << QStringLiteral("Authorization: Bearer ") + bearer;
  if (!body.is_null())
    arguments << QStringLiteral("-H") << QStringLiteral("Content-Type: application/json") << QStringLiteral("--data-binary")
              << QString::fromStdString(body.dump());
  arguments << baseUrl() + path;
  const ProgramRun run = runProgram(QStringLiteral("/usr/bin/curl"), arguments, 30000);
  Answer answer;
  const qsizetype split = run.output.lastIndexOf('\n');
  if (run.exitCode != 0 || split < 0) return answer;
  answer.status = run.output.mid(split + 1).trimmed().toInt();
  answer.body = Json::parse(run.output.left(split).toStdString(), nullptr, false);
  if (answer.body.is_discarded()) answer.body = nullptr;
  return answer;
}

QList<Json> StandinBackend::requestsTo(const QString& path) const {
  QList<Json> matching;
  const Answer log = control("GET", QStringLiteral("log"));
  if (!log.body.is_object() || !log.body.contains("data")) return matching;
  for (const Json& entry : log.body["data"])
    if (QString::fromStdString(entry.value("path", "")) == path) matching.append(entry);
  return matching;
}

namespace {
// A user (or a new session of it) created in the stand-in.
QString createSignedInUser(const StandinBackend& backend, const QString& email, SignedInUser& user) {
  const auto answer =
      backend.control("POST", QStringLiteral("signed-in-user"), Json{{"email", email.toStdString()}, {"password", "E2e-passw0rd!"}});
  if (answer.status != 200 || !answer.body.contains("data"))
    return QStringLiteral("the stand-in created no signed-in user (status %1: %2)")
        .arg(answer.status)
        .arg(QString::fromStdString(answer.body.dump()));
  const Json& data = answer.body["data"];
  user.email = email;
  user.accessToken = QString::fromStdString(data.value("accessToken", ""));
  user.refreshToken = QString::fromStdString(data.value("refreshToken", ""));
  user.record = data.value("user", Json::object());
  return {};
}
}  // namespace

QString signInThroughKeychain(const StandinBackend& backend, const QString& email, SignedInUser& user) {
  if (QString failure = createSignedInUser(backend, email, user); !failure.isEmpty()) return failure;
  return storeInKeychain(user);
}

QString signInThroughKeychain(const StandinBackend& backend, const QString& email, SignedInUser& user,
                              const QProcessEnvironment& session) {
  if (QString failure = createSignedInUser(backend, email, user); !failure.isEmpty()) return failure;
  return storeInKeychain(user, session);
}

QString storeInKeychain(const SignedInUser& user) {
  for (const auto& [key, value] : {std::pair{QString::fromLatin1(AuthService::kAccessTokenKey), user.accessToken},
                                   std::pair{QString::fromLatin1(AuthService::kRefreshTokenKey), user.refreshToken},
                                   std::pair{QString::fromLatin1(AuthService::kUserDataKey), QString::fromStdString(user.record.dump())}}) {
    if (QString error = keychainWrite(key, value); !error.isEmpty()) return error;
  }
  return {};
}

QString storeInKeychain(const SignedInUser& user, const QProcessEnvironment& session) {
  const Json items{{AuthService::kAccessTokenKey, user.accessToken.toStdString()},
                   {AuthService::kRefreshTokenKey, user.refreshToken.toStdString()},
                   {AuthService::kUserDataKey, user.record.dump()}};
  QProcess tool;
  tool.setProcessEnvironment(session);
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(keychainProgram(), {QStringLiteral("store")});
  if (!tool.waitForStarted(5000)) return QStringLiteral("scrivo-test-keychain did not start");
  tool.write(QByteArray::fromStdString(items.dump()));
  tool.closeWriteChannel();
  if (!tool.waitForFinished(90000)) {
    tool.kill();
    tool.waitForFinished(2000);
    return QStringLiteral("scrivo-test-keychain did not end: ") + QString::fromUtf8(tool.readAll());
  }
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
    return QStringLiteral("scrivo-test-keychain failed: ") + QString::fromUtf8(tool.readAll());
  return {};
}

ScrivoProgram::ScrivoProgram() {
  configHome_ = dir_.filePath(QStringLiteral("config"));
  const QString runtime = dir_.filePath(QStringLiteral("run"));
  QDir().mkpath(configHome_);
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  environment_ = QProcessEnvironment::systemEnvironment();
  environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome_);
  // The program writes its desktop entry there when none is installed: one data home per program.
  environment_.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("data")));
  environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  // A program that ends at the test's end is no leak report.
  environment_.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  process_.setProcessChannelMode(QProcess::MergedChannels);
  // A test that crashes never reaches the destructor: the program ends with it all the same.
  process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  QObject::connect(&process_, &QProcess::readyRead, [this] { log_ += process_.readAll(); });
}

namespace {
// Every process started with this runtime directory in its environment: the program, and whatever it
// or the test started in its name (a second launch, a program that strace let go when it was ended).
QList<pid_t> processesOfRuntime(const QString& runtime) {
  const QByteArray marker = "XDG_RUNTIME_DIR=" + runtime.toUtf8();
  QList<pid_t> found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool isPid = false;
    const pid_t pid = static_cast<pid_t>(entry.toLongLong(&isPid));
    if (!isPid || pid == getpid()) continue;
    QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
    if (!environ.open(QIODevice::ReadOnly)) continue;
    if (environ.readAll().split('\0').contains(marker)) found.append(pid);
  }
  return found;
}
}  // namespace

ScrivoProgram::~ScrivoProgram() {
  process_.terminate();
  if (!process_.waitForFinished(5000)) process_.kill();
  process_.waitForFinished(2000);
  // Nothing of this program outlives its test: a leftover instance keeps its key grabs, and the next
  // test's program then registers no hotkey.
  const QString runtime = environment_.value(QStringLiteral("XDG_RUNTIME_DIR"));
  for (const pid_t pid : processesOfRuntime(runtime)) ::kill(pid, SIGTERM);
  QElapsedTimer waited;
  waited.start();
  while (!processesOfRuntime(runtime).isEmpty() && waited.elapsed() < 5000) QThread::msleep(50);
  for (const pid_t pid : processesOfRuntime(runtime)) ::kill(pid, SIGKILL);
}

void ScrivoProgram::setPreference(const QString& key, const QVariant& value) {
  QSettings settings(configHome_ + QStringLiteral("/Scrivo/Scrivo.conf"), QSettings::IniFormat);
  settings.setValue(key, value);
  settings.sync();
}

void ScrivoProgram::setEnvironment(const QString& name, const QString& value) { environment_.insert(name, value); }

void ScrivoProgram::joinSession(const QProcessEnvironment& session) {
  for (const char* name : {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                           "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "DESKTOP_SESSION", "HOME", "XDG_CACHE_HOME"}) {
    const QString key = QString::fromLatin1(name);
    if (session.contains(key))
      environment_.insert(key, session.value(key));
    else
      environment_.remove(key);
  }
  // The runtime folder stays the program's own (what it started ends with it), so the compositor's
  // socket is named by its full path.
  const QString socket = session.value(QStringLiteral("WAYLAND_DISPLAY"));
  if (!socket.isEmpty() && !socket.startsWith(u'/'))
    environment_.insert(QStringLiteral("WAYLAND_DISPLAY"), session.value(QStringLiteral("XDG_RUNTIME_DIR")) + u'/' + socket);
}

QProcessEnvironment ScrivoProgram::environmentFor(const StandinBackend& backend) {
  environment_.insert(QStringLiteral("SCRIVO_TEST_BACKEND_URL"), backend.apiUrl());
  environment_.insert(QStringLiteral("SCRIVO_TEST_BACKEND_BASE_URL"), backend.baseUrl());
  environment_.insert(QStringLiteral("SCRIVO_TEST_BACKEND_CERT_SPKI_PINS"), backend.spkiPin());
  environment_.insert(QStringLiteral("SCRIVO_TEST_BACKEND_CERT_PINS"), QString());
  return environment_;
}

void ScrivoProgram::start(const StandinBackend& backend, const QString& program) {
  process_.setProcessEnvironment(environmentFor(backend));
  process_.start(program.isEmpty() ? runnerProgram() : program, {});
  process_.waitForStarted(5000);
}

bool ScrivoProgram::waitForLog(const QString& line, int timeoutMs) {
  return waitUntil([&] { return log().contains(line); }, WaitClock::Stopped, timeoutMs);
}

void ScrivoProgram::waitUntilQuiet(int limitMs) {
  constexpr int kQuietMs = 1000;
  constexpr int kLookMs = 100;
  qsizetype size = log().size();
  int quietFor = 0;
  for (int waited = 0; quietFor < kQuietMs && waited < limitMs; waited += kLookMs) {
    processEvents(kLookMs);
    const qsizetype now = log().size();
    quietFor = now == size ? quietFor + kLookMs : 0;
    size = now;
  }
}

QString ScrivoProgram::log() {
  log_ += process_.readAll();
  return QString::fromUtf8(log_);
}

void WindowDump::attachTo(ScrivoProgram& program) const {
  program.setEnvironment(QStringLiteral("SCRIVO_TEST_DUMP_TEXTS"), QDir(folder_).filePath(QStringLiteral("texts")));
  program.setEnvironment(QStringLiteral("SCRIVO_TEST_DUMP_ITEMS"), QDir(folder_).filePath(QStringLiteral("items")));
  program.setEnvironment(QStringLiteral("SCRIVO_TEST_DUMP_FOCUS"), QDir(folder_).filePath(QStringLiteral("focus")));
  program.setEnvironment(QStringLiteral("SCRIVO_TEST_DUMP_SCREENS"), QDir(folder_).filePath(QStringLiteral("screens")));
}

QStringList WindowDump::linesOf(const char* name) const {
  QFile file(QDir(folder_).filePath(QString::fromLatin1(name)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList WindowDump::texts() const { return linesOf("texts"); }

QStringList WindowDump::screens() const { return linesOf("screens"); }

QHash<QString, QRect> WindowDump::itemBoxes() const {
  QHash<QString, QRect> boxes;
  for (const QString& line : linesOf("items")) {
    const QStringList fields = line.split(QLatin1Char(' '));
    if (fields.size() == 5 && !boxes.contains(fields[0]))
      boxes.insert(fields[0], QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt()));
  }
  return boxes;
}

int WindowDump::shownCount(const QString& name) const {
  int count = 0;
  for (const QString& line : linesOf("items"))
    if (line.section(QLatin1Char(' '), 0, 0) == name) ++count;
  return count;
}

QString WindowDump::focused() const { return linesOf("focus").value(0).trimmed(); }

QSize windowSizeOf(const QString& window) {
  QSize size;
  const ProgramRun run =
      runProgram(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
  for (const QString& line : QString::fromUtf8(run.output).split(u'\n')) {
    if (line.startsWith(QLatin1String("WIDTH="))) size.setWidth(line.mid(6).toInt());
    if (line.startsWith(QLatin1String("HEIGHT="))) size.setHeight(line.mid(7).toInt());
  }
  return size;
}

QString clickItem(const WindowDump& dump, const QString& window, const QString& name) {
  const auto xdotool = [](const QStringList& arguments) { return runProgram(QStringLiteral("/usr/bin/xdotool"), arguments); };
  QRect box;
  if (!waitUntil([&] { return (box = dump.itemBoxes().value(name)).isValid(); }, WaitClock::Stopped, 10000)) return name + QStringLiteral(" not shown");
  const QSize size = windowSizeOf(window);
  if (!size.isValid()) return QStringLiteral("no size of the window ") + window;
  for (int turn = 0; box.bottom() >= size.height() && turn < 30; ++turn) {
    const QRect before = box;
    const ProgramRun run = xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(size.width() / 2),
                                    QString::number(size.height() / 2), QStringLiteral("click"), QStringLiteral("5")});
    if (run.exitCode != 0) return QString::fromUtf8(run.output);
    waitUntil([&] { return (box = dump.itemBoxes().value(name)) != before; }, WaitClock::Stopped, 2000);
  }
  if (box.bottom() >= size.height()) return name + QStringLiteral(" stays below the window");
  // A press on a list still moving only stops it: the box first stays put for half a second.
  QElapsedTimer still;
  still.start();
  const bool settled = waitUntil([&] {
    const QRect now = dump.itemBoxes().value(name);
    if (now != box) {
      box = now;
      still.restart();
    }
    return box.isValid() && still.elapsed() >= 500;
  }, WaitClock::Stopped, 10000);
  if (!settled) return name + QStringLiteral(" keeps moving");
  const ProgramRun run = xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(box.center().x()),
                                  QString::number(box.center().y()), QStringLiteral("click"), QStringLiteral("1")});
  return run.exitCode == 0 ? QString() : QString::fromUtf8(run.output);
}

}  // namespace scrivo::test
