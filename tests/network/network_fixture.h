#pragma once
// A signed-in user against the pinned stand-in, a second stand-in on another port (another origin
// that a redirect may point at), and a way to watch a task while the manual clock moves.
#include <QHostAddress>
#include <gtest/gtest.h>

#include "support/auth_fixture.h"
#include "utils/errors.h"

namespace scrivo::test {

// What became of a task started and left running.
struct Outcome {
  bool done = false;
  QString failure;  // the error's text form, or "" when it succeeded
};

template <typename T>
QCoro::Task<> track(QCoro::Task<T> task, Outcome& outcome) {
  try {
    co_await std::move(task);
  } catch (const std::exception& error) {
    outcome.failure = describeError(error);
  }
  outcome.done = true;
}

class NetworkFixture : public AuthFixture {
 public:
  void SetUp() override {
    AuthFixture::SetUp();
    if (otherPort != 0) return;  // SetUpFresh: the other origin stays
    otherPort = other.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0, servingCertificate().certificate,
                             servingCertificate().key);
    ASSERT_NE(otherPort, 0);
  }

  QUrl apiUrl(const QString& path) const { return QUrl(AppConfig::apiBaseUrl() + path); }
  QByteArray otherUrl(const QString& path) const {
    return QStringLiteral("https://127.0.0.2:%1%2").arg(otherPort).arg(path).toUtf8();
  }

  standin::Server other;
  quint16 otherPort = 0;
};

}  // namespace scrivo::test
