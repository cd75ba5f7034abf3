#pragma once
// Starts system tools by absolute path with an argument list; never through a shell string.
#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace scrivo {

struct ProcessResult {
  bool started = false;   // false: the program could not be started (startError says why)
  QString startError;
  int exitCode = -1;
  bool crashed = false;
  bool timedOut = false;
  QByteArray standardOutput;
  QByteArray standardError;
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Runs the program and waits for it, blocking the caller; timeoutMs < 0 waits without limit.
  virtual ProcessResult runSync(const QString& program, const QStringList& arguments, int timeoutMs = -1) = 0;
  // Runs the program without blocking the event loop.
  virtual QCoro::Task<ProcessResult> run(const QString& program, const QStringList& arguments,
                                         int timeoutMs = -1) = 0;
  // Starts the program detached from this process; false when it could not be started.
  virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
  // Whether the macOS system tools and frameworks are there to be tried. Where they are not, the steps
  // that would use them are skipped: the runner's own plug-ins answer the same questions.
  virtual bool hasMacosSystem() const = 0;
};

// The registered runner's answer; false when none is registered.
bool hostHasMacosSystem();

// True for the macOS system tools the application calls (by absolute path or by name). Other systems
// have namesakes that do something else (Debian's /usr/bin/open is xdg-open), so off macOS they are
// never started.
bool isMacosOnlyTool(const QString& program);

// The production runner on QProcess. Off macOS a macOS tool comes back as not started.
class QtProcessRunner : public ProcessRunner {
 public:
  ProcessResult runSync(const QString& program, const QStringList& arguments, int timeoutMs) override;
  QCoro::Task<ProcessResult> run(const QString& program, const QStringList& arguments, int timeoutMs) override;
  bool startDetached(const QString& program, const QStringList& arguments) override;
  bool hasMacosSystem() const override;
};

}  // namespace scrivo
