#pragma once
// In-memory preference store and keychain. The keychain can be made to fail like a locked store.
#include <QMap>
#include <QVariant>
#include <optional>

#include "platform/app_info.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"

namespace scrivo::test {

class MemoryPreferences : public Preferences {
 public:
  std::optional<bool> getBool(const QString& key) const override;
  std::optional<QString> getString(const QString& key) const override;
  void setBool(const QString& key, bool value) override { values_[key] = value; }
  void setString(const QString& key, const QString& value) override { values_[key] = value; }
  void remove(const QString& key) override { values_.remove(key); }
  const QMap<QString, QVariant>& values() const { return values_; }

 private:
  QMap<QString, QVariant> values_;
};

class MemorySecureStorage : public SecureStorage {
 public:
  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

  // While set, every operation raises KeychainException (a locked or absent store).
  void setFailing(bool failing) { failing_ = failing; }
  // While set, deleting raises KeychainException; reads and writes work.
  void setRefusingRemoval(bool refusing) { refusingRemoval_ = refusing; }
  // After `writes` more writes, the following ones are lost, as after the process ended between them.
  void loseWritesAfter(std::optional<int> writes) { writesBeforeLoss_ = writes; }
  QMap<QString, QString>& values() { return values_; }
  int writes() const { return writes_; }

 private:
  bool failing_ = false;
  bool refusingRemoval_ = false;
  int writes_ = 0;
  std::optional<int> writesBeforeLoss_;
  QMap<QString, QString> values_;
};

class FakeAppInfo : public AppInfo {
 public:
  FakeAppInfo();
  QString version() const override { return version_; }
  QString buildNumber() const override { return buildNumber_; }
  QString applicationSupportDirectory() const override { return supportDir_; }
  QString temporaryDirectory() const override { return tempDir_; }
  QString runtimeDirectory() const override { return runtimeDir_; }
  QString executablePath() const override { return executable_; }

  QString version_ = QStringLiteral("1.4.2");
  QString buildNumber_ = QStringLiteral("57");
  QString supportDir_;
  QString tempDir_;
  QString runtimeDir_;
  QString executable_ = QStringLiteral("/opt/scrivo/bin/scrivo");
};

class FakePlatformUuid : public PlatformUuid {
 public:
  std::optional<QString> read() override { return uuid; }
  std::optional<QString> uuid = QStringLiteral("0f2c7c3a9d7b4e1f8a6b5c4d3e2f1a0b");
};

}  // namespace scrivo::test
