#include "platform/secure_storage.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace scrivo {
namespace {
int operationsInFlight = 0;
}  // namespace

StorageOperation::StorageOperation() { ++operationsInFlight; }

StorageOperation::~StorageOperation() { --operationsInFlight; }

int StorageOperation::inFlight() { return operationsInFlight; }

bool waitForStorageOperations(int limitMs) {
  if (operationsInFlight == 0) return true;
  const QDeadlineTimer deadline(limitMs);
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (operationsInFlight == 0 || deadline.hasExpired()) loop.quit();
  });
  poll.start(10);
  loop.exec();
  return operationsInFlight == 0;
}

}  // namespace scrivo
