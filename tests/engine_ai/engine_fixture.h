#pragma once
// The engine's services against the stand-in on 127.0.0.2, with a user signed in through the real
// session service, and a way to run their tasks while the manual clock moves.

#include "support/auth_fixture.h"
#include "routes_engine.h"
#include "services/backend_ai_service.h"
#include "services/email_reply_settings_service.h"
#include "services/sound_service.h"

namespace scrivo::test {

class EngineFixture : public AuthFixture {
 public:
  using Json = nlohmann::ordered_json;

  void SetUp() override {
    AuthFixture::SetUp();
    signIn();
    ai = std::make_unique<BackendAIService>(*auth);
  }
  void TearDown() override {
    ai.reset();
    AuthFixture::TearDown();
  }

  standin::EngineState& engine() { return server->state<standin::EngineState>(); }
  standin::EngineState::UserData& data(const QString& email = QStringLiteral("ada@example.com")) { return engine().of(email); }

  // Runs `task` to its end: replies arrive in real time, the application's own waits on the clock.
  template <typename T>
  T drive(QCoro::Task<T>&& task) {
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = [](QCoro::Task<T> inner, std::optional<T>& out, std::exception_ptr& failure, bool& finished) -> QCoro::Task<> {
      try {
        out.emplace(co_await std::move(inner));
      } catch (...) {
        failure = std::current_exception();
      }
      finished = true;
    }(std::move(task), result, error, done);
    settle(done);
    if (error) std::rethrow_exception(error);
    return std::move(*result);
  }
  void drive(QCoro::Task<>&& task) {
    std::exception_ptr error;
    bool done = false;
    auto runner = [](QCoro::Task<> inner, std::exception_ptr& failure, bool& finished) -> QCoro::Task<> {
      try {
        co_await std::move(inner);
      } catch (...) {
        failure = std::current_exception();
      }
      finished = true;
    }(std::move(task), error, done);
    settle(done);
    if (error) std::rethrow_exception(error);
  }

  // The body of the last request with a body to `path`.
  Json lastBody(const QString& path) {
    const auto requests = server->requestsTo(path);
    for (auto it = requests.crbegin(); it != requests.crend(); ++it)
      if (!it->body.isEmpty()) return Json::parse(it->body.constData(), it->body.constData() + it->body.size());
    return Json();
  }

  std::string failureOf(QCoro::Task<>&& task) {
    try {
      drive(std::move(task));
    } catch (const std::exception& error) {
      return describeError(error).toStdString();
    }
    return "no failure";
  }

  std::unique_ptr<BackendAIService> ai;

 private:
  void settle(const bool& done) {
    const auto finished = waitUntil([&] { return done; }, WaitClock::Advancing);
    if (!finished) {
      ADD_FAILURE() << "task did not finish (" << finished.message() << "); log:\n" << log.joined().toStdString();
      throw std::runtime_error("task did not finish");
    }
  }
};

}  // namespace scrivo::test
