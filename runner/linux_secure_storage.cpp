#include "linux_secure_storage.h"

#include <QCoreApplication>
#include <QTimer>
#include <coroutine>
#include <qt6keychain/keychain.h>

#include <memory>

#include "utils/errors.h"

namespace scrivo::linux_platform {
namespace {

QString describe(QKeychain::Error error) {
  switch (error) {
    case QKeychain::NoError: return QStringLiteral("no error");
    case QKeychain::EntryNotFound: return QStringLiteral("entry not found");
    case QKeychain::CouldNotDeleteEntry: return QStringLiteral("could not delete the entry");
    case QKeychain::AccessDeniedByUser: return QStringLiteral("access denied by the user");
    case QKeychain::AccessDenied: return QStringLiteral("access denied");
    case QKeychain::NoBackendAvailable: return QStringLiteral("no Secret Service available");
    case QKeychain::NotImplemented: return QStringLiteral("not implemented");
    case QKeychain::OtherError: break;
  }
  return QStringLiteral("keychain error");
}

// Jobs run to their end owned here, not deleted by themselves. A store that does not answer within
// the limit (a bus without a working Secret Service can leave a job pending for ever) is a failure,
// so a session load never hangs on it.
// The wait for one job: resumes the coroutine when the job finishes or the limit passes, whichever
// comes first, always from the event loop (a job can finish inside start()).
struct JobWait {
  QKeychain::Job* job = nullptr;
  std::chrono::milliseconds limit{0};
  bool resumed = false;
  bool finished = false;
  QTimer timer;
  QMetaObject::Connection connection;

  void resumeLater(std::coroutine_handle<> handle, bool jobFinished) {
    if (resumed) return;
    resumed = true;
    finished = jobFinished;
    QObject::disconnect(connection);
    timer.stop();
    QTimer::singleShot(0, QCoreApplication::instance(), [handle] { handle.resume(); });
  }

  // Trivial on purpose: the state lives in JobWait, which the coroutine keeps in a local.
  struct Awaiter {
    JobWait* wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
      JobWait* w = wait;
      w->connection =
          QObject::connect(w->job, &QKeychain::Job::finished, w->job, [w, handle](QKeychain::Job*) { w->resumeLater(handle, true); });
      w->timer.setSingleShot(true);
      QObject::connect(&w->timer, &QTimer::timeout, [w, handle] { w->resumeLater(handle, false); });
      w->timer.start(w->limit);
      w->job->start();
    }
    bool await_resume() const noexcept { return wait->finished; }
  };
};

template <typename JobType>
QCoro::Task<std::unique_ptr<JobType>> runJob(std::unique_ptr<JobType> job, std::chrono::milliseconds limit,
                                             QString action, QString key) {
  job->setAutoDelete(false);
  job->setInsecureFallback(false);
  auto wait = std::make_unique<JobWait>();
  wait->job = job.get();
  wait->limit = limit;
  const bool done = co_await JobWait::Awaiter{wait.get()};
  if (!done) {
    // The job may still finish later; it then deletes itself.
    job->setAutoDelete(true);
    job.release();
    throw KeychainException(QStringLiteral("Could not %1 keychain item \"%2\": the Secret Service did not answer")
                                .arg(action, key));
  }
  co_return job;
}

[[noreturn]] void raise(const QKeychain::Job& job, const QString& action, const QString& key) {
  // The message names the item, never its value.
  QString detail = describe(job.error());
  if (!job.errorString().isEmpty()) detail += QStringLiteral(" (") + job.errorString() + QLatin1Char(')');
  throw KeychainException(QStringLiteral("Could not %1 keychain item \"%2\": %3").arg(action, key, detail));
}

}  // namespace

SecretServiceStorage::SecretServiceStorage(QString service, std::chrono::milliseconds limit)
    : service_(std::move(service)), limit_(limit) {}

QCoro::Task<std::optional<QString>> SecretServiceStorage::read(QString key) {
  const StorageOperation inFlight;
  auto job = std::make_unique<QKeychain::ReadPasswordJob>(service_);
  job->setKey(key);
  job = co_await runJob(std::move(job), limit_, QStringLiteral("read"), key);
  if (job->error() == QKeychain::EntryNotFound) co_return std::nullopt;
  if (job->error() != QKeychain::NoError) raise(*job, QStringLiteral("read"), key);
  co_return job->textData();
}

QCoro::Task<> SecretServiceStorage::write(QString key, QString value) {
  const StorageOperation inFlight;
  auto job = std::make_unique<QKeychain::WritePasswordJob>(service_);
  job->setKey(key);
  job->setTextData(value);
  job = co_await runJob(std::move(job), limit_, QStringLiteral("write"), key);
  if (job->error() != QKeychain::NoError) raise(*job, QStringLiteral("write"), key);
}

QCoro::Task<> SecretServiceStorage::remove(QString key) {
  const StorageOperation inFlight;
  auto job = std::make_unique<QKeychain::DeletePasswordJob>(service_);
  job->setKey(key);
  job = co_await runJob(std::move(job), limit_, QStringLiteral("delete"), key);
  // Deleting what is not there leaves the store as asked.
  if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
    raise(*job, QStringLiteral("delete"), key);
}

}  // namespace scrivo::linux_platform
