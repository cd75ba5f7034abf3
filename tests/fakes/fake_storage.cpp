#include "fakes/fake_storage.h"

#include <QDir>
#include <QTemporaryDir>

#include "utils/errors.h"

namespace scrivo::test {

std::optional<bool> MemoryPreferences::getBool(const QString& key) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->typeId() != QMetaType::Bool) return std::nullopt;
  return it->toBool();
}

std::optional<QString> MemoryPreferences::getString(const QString& key) const {
  auto it = values_.find(key);
  if (it == values_.end() || it->typeId() != QMetaType::QString) return std::nullopt;
  return it->toString();
}

QCoro::Task<std::optional<QString>> MemorySecureStorage::read(QString key) {
  if (failing_) throw KeychainException(QStringLiteral("The keychain is locked"));
  auto it = values_.find(key);
  if (it == values_.end()) co_return std::nullopt;
  // A copy: co_return would move the stored value out (GCC 12).
  std::optional<QString> value = *it;
  co_return value;
}

QCoro::Task<> MemorySecureStorage::write(QString key, QString value) {
  if (failing_) throw KeychainException(QStringLiteral("The keychain is locked"));
  ++writes_;
  if (writesBeforeLoss_) {
    if (*writesBeforeLoss_ == 0) co_return;
    --*writesBeforeLoss_;
  }
  values_[key] = value;
  co_return;
}

QCoro::Task<> MemorySecureStorage::remove(QString key) {
  if (failing_) throw KeychainException(QStringLiteral("The keychain is locked"));
  if (refusingRemoval_) throw KeychainException(QStringLiteral("The keychain refused to delete ") + key);
  values_.remove(key);
  co_return;
}

namespace {
// One scratch directory per test program; each test gets fresh subdirectories.
QString scratchRoot() {
  static QTemporaryDir root;
  return root.path();
}
QString freshDir(const QString& name) {
  static int counter = 0;
  const QString path = scratchRoot() + QStringLiteral("/%1-%2").arg(name).arg(++counter);
  QDir().mkpath(path);
  return path;
}
}  // namespace

FakeAppInfo::FakeAppInfo()
    : supportDir_(freshDir(QStringLiteral("support"))),
      tempDir_(freshDir(QStringLiteral("tmp"))),
      runtimeDir_(freshDir(QStringLiteral("run"))) {}

}  // namespace scrivo::test
