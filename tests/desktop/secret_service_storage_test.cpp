// The keychain plug-in against a real Secret Service (gnome-keyring in the test session's D-Bus).
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QUuid>
#include <gtest/gtest.h>

#include "linux_secure_storage.h"
#include "platform/platform.h"
#include "support/auth_fixture.h"
#include "utils/errors.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

bool secretServiceRunning() {
  QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  return bus && bus->isServiceRegistered(QStringLiteral("org.freedesktop.secrets"));
}

// Outside scripts/test there may be no Secret Service; inside it its absence is a failure.
#define REQUIRE_SECRET_SERVICE()                                                        \
  do {                                                                                  \
    if (!secretServiceRunning()) {                                                      \
      if (qEnvironmentVariableIsSet("SCRIVO_BUILD_DIR")) FAIL() << "no Secret Service"; \
      GTEST_SKIP() << "no Secret Service on the session bus";                           \
    }                                                                                   \
  } while (false)

QString freshServiceName() {
  return QStringLiteral("com.scrivo.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TEST(SecretServiceStorage, ReadsWritesAndDeletesTextValues) {
  REQUIRE_SECRET_SERVICE();
  linux_platform::SecretServiceStorage storage(freshServiceName());
  EXPECT_EQ(await(storage.read("user_data")), std::nullopt);
  const QString record = QStringLiteral(R"({"id":7,"email_verified":1.0,"first_name":"Zoë 李"})");
  await(storage.write("user_data", record));
  EXPECT_EQ(await(storage.read("user_data")), record);
  await(storage.write("user_data", "{}"));
  EXPECT_EQ(await(storage.read("user_data")), "{}");
  await(storage.remove("user_data"));
  EXPECT_EQ(await(storage.read("user_data")), std::nullopt);
  // Deleting an absent item is no failure.
  EXPECT_NO_THROW(await(storage.remove("user_data")));
}

// Without a Secret Service every operation raises; nothing reads as empty and nothing falls back
// to a plain file. Runs in a child process whose session bus has no Secret Service.
TEST(SecretServiceStorage, AnAbsentStoreRaisesKeychainException) {
  if (qEnvironmentVariableIsSet("SCRIVO_KEYCHAIN_CHILD")) {
    linux_platform::SecretServiceStorage storage(freshServiceName(), std::chrono::seconds(3));
    // The failure as text: QCoro::waitFor cannot carry an exception raised after a suspension.
    auto failureOf = [](QCoro::Task<> task) -> QCoro::Task<QString> {
      try {
        co_await std::move(task);
      } catch (const KeychainException& error) {
        co_return error.toString();
      } catch (...) {
        co_return QStringLiteral("another error");
      }
      co_return QStringLiteral("no exception");
    };
    auto readTask = [](linux_platform::SecretServiceStorage& s) -> QCoro::Task<> { (void)co_await s.read("access_token"); };
    const QString failures[] = {
        await(failureOf(readTask(storage))),
        await(failureOf(storage.write("access_token", "a-token"))),
        await(failureOf(storage.remove("access_token"))),
    };
    for (const QString& failure : failures) {
      EXPECT_TRUE(failure.startsWith("KeychainException: Could not ")) << failure.toStdString();
      EXPECT_FALSE(failure.contains("a-token"));
    }
    return;
  }
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("SCRIVO_KEYCHAIN_CHILD", "1");
  environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/scrivo-no-bus");
  environment.insert("HOME", QDir::tempPath() + "/scrivo-keychain-child-home");
  environment.remove("KDE_FULL_SESSION");
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=SecretServiceStorage.AnAbsentStoreRaisesKeychainException"});
  ASSERT_TRUE(child.waitForFinished(120000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString()
                                 << child.readAllStandardError().toStdString();
  EXPECT_FALSE(QFile::exists(QDir::tempPath() + "/scrivo-keychain-child-home/.config"))
      << "a plain-text fallback wrote files";
}

// The session service over the real keychain: items written at sign-in, read back by a new
// service, deleted at sign-out except "device_id".
class SessionInTheKeychain : public AuthFixture {
 protected:
  void SetUp() override {
    AuthFixture::SetUp();
    service = freshServiceName();
    Platform::provide<SecureStorage>(std::make_shared<linux_platform::SecretServiceStorage>(service));
  }
  std::optional<QString> item(const char* key) {
    linux_platform::SecretServiceStorage storage(service);
    return await(storage.read(QString::fromLatin1(key)));
  }
  QString service;
};

TEST_F(SessionInTheKeychain, SurvivesARestartAndSignOutKeepsOnlyTheDeviceId) {
  REQUIRE_SECRET_SERVICE();
  auto& user = state().addUser("ada@example.com", "correct horse 1");
  user.record["email_verified"] = 1;
  user.record["score"] = AuthService::Json::parse("1.0");
  signIn("ada@example.com", "correct horse 1");

  ASSERT_TRUE(item("access_token").has_value());
  ASSERT_TRUE(item("refresh_token").has_value());
  ASSERT_TRUE(item("user_data").has_value());
  EXPECT_TRUE(item("user_data")->contains("\"email_verified\":1,"));
  EXPECT_TRUE(item("user_data")->contains("\"score\":1.0"));
  const auto deviceId = item("device_id");
  ASSERT_TRUE(deviceId.has_value());
  EXPECT_TRUE(deviceId->startsWith("machine_"));

  AuthService restarted;
  await(restarted.initialize());
  EXPECT_TRUE(restarted.isAuthenticated());
  EXPECT_TRUE(restarted.isEmailVerified());
  EXPECT_EQ(await(restarted.getAccessToken()), item("access_token"));
  ASSERT_TRUE(restarted.user().has_value());
  EXPECT_EQ((*restarted.user())["score"].dump(), "1.0");

  await(restarted.signOut());
  EXPECT_EQ(item("access_token"), std::nullopt);
  EXPECT_EQ(item("refresh_token"), std::nullopt);
  EXPECT_EQ(item("user_data"), std::nullopt);
  EXPECT_EQ(item("device_id"), deviceId);

  AuthService afterSignOut;
  await(afterSignOut.initialize());
  EXPECT_FALSE(afterSignOut.isAuthenticated());
  linux_platform::SecretServiceStorage cleanup(service);
  await(cleanup.remove("device_id"));
}

}  // namespace
