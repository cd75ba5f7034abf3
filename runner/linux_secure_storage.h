#pragma once
// The keychain on Linux: QtKeychain over the Secret Service (gnome-keyring, KWallet's service).
// Never the plain-text fallback; a store that is locked, absent or refuses access raises
// KeychainException, so it is never taken for an empty store.
#include <QString>
#include <chrono>

#include "platform/secure_storage.h"

namespace scrivo::linux_platform {

class SecretServiceStorage : public SecureStorage {
 public:
  // `limit`: how long an operation may wait for the store, unlock prompt included.
  explicit SecretServiceStorage(QString service = QStringLiteral("com.scrivo.app"),
                                std::chrono::milliseconds limit = std::chrono::seconds(60));

  QCoro::Task<std::optional<QString>> read(QString key) override;
  QCoro::Task<> write(QString key, QString value) override;
  QCoro::Task<> remove(QString key) override;

 private:
  QString service_;
  std::chrono::milliseconds limit_;
};

}  // namespace scrivo::linux_platform
