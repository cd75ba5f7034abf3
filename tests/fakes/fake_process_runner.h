#pragma once
// Records every command line and answers with scripted results (by default: the program is absent).
#include <QList>
#include <QPromise>
#include <functional>
#include <memory>

#include "platform/process_runner.h"

namespace scrivo::test {

struct RecordedCommand {
  QString program;
  QStringList arguments;
  bool detached = false;
};

class FakeProcessRunner : public ProcessRunner {
 public:
  using Responder = std::function<ProcessResult(const QString& program, const QStringList& arguments)>;

  ProcessResult runSync(const QString& program, const QStringList& arguments, int timeoutMs) override;
  QCoro::Task<ProcessResult> run(const QString& program, const QStringList& arguments, int timeoutMs) override;
  bool startDetached(const QString& program, const QStringList& arguments) override;
  // By default the program's macOS steps are tried, as on a Mac (their tools then come back as
  // absent); false stands for this desktop, where they are skipped.
  bool hasMacosSystem() const override { return macosSystem; }
  bool macosSystem = true;

  // Answers for a program; without one the start fails as for a missing tool.
  void respond(const QString& program, Responder responder) { responders_[program] = std::move(responder); }
  void respondWith(const QString& program, int exitCode, QByteArray out = {}, QByteArray err = {});

  // From now on run() answers only at releaseHeld(), on a later turn of the event loop, as a tool
  // that takes its time does; the answer is the one the responder gave when the run started.
  void holdAnswers();
  void releaseHeld();

  const QList<RecordedCommand>& commands() const { return commands_; }
  QList<RecordedCommand> commandsOf(const QString& program) const;

  static ProcessResult notFound(const QString& program);

 private:
  ProcessResult answer(const QString& program, const QStringList& arguments);
  QMap<QString, Responder> responders_;
  std::shared_ptr<QPromise<void>> held_;
  QList<RecordedCommand> commands_;
};

}  // namespace scrivo::test
