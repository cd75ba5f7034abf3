#pragma once
// Shared pieces of the hotkey and keystroke tests: a recording transformer, a granted desktop, and
// running a task on the manual clock.
#include <QStringList>
#include <QVariantMap>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "main_backend/global_hotkey_manager.h"
#include "services/hotkey_transformer.h"
#include "services/keystroke_sender.h"
#include "support/async.h"

namespace scrivo::test {

class RecordingTransformer : public HotkeyTransformer {
 public:
  QCoro::Task<> rewriteText() override { return record(QStringLiteral("rewrite")); }
  QCoro::Task<> generateEmailReplyPositive() override { return record(QStringLiteral("positive")); }
  QCoro::Task<> generateEmailReplyNegative() override { return record(QStringLiteral("negative")); }
  QCoro::Task<> summarizeText() override { return record(QStringLiteral("summarize")); }
  QCoro::Task<> explainSimply() override { return record(QStringLiteral("explain")); }
  QCoro::Task<> executeCustomHotkey(QString id) override { return record(QStringLiteral("custom:") + id); }
  std::vector<CustomHotkey> getActiveCustomHotkeys() const override { return active; }

  QStringList actions;
  std::vector<CustomHotkey> active;

 private:
  QCoro::Task<> record(QString action) {
    actions.append(action);
    co_return;
  }
};

inline CustomHotkey customRecord(const QString& id, const QString& combination, bool active = true,
                                 const QString& prompt = QStringLiteral("Fix {{text}}")) {
  nlohmann::ordered_json json = {{"id", id.toStdString()},
                                 {"key_combination", combination.toStdString()},
                                 {"prompt_template", prompt.toStdString()},
                                 {"is_active", active}};
  return CustomHotkey::fromJson(json);
}

// The runner grants both permissions and reports `pid` / `bundleId` as the front-most application.
inline void grantDesktop(int pid = 4242, const QString& bundleId = QStringLiteral("org.gnome.gedit")) {
  auto& channel = fakeMethodChannel();
  channel.answer(QStringLiteral("isAccessibilityTrusted"), true);
  channel.answer(QStringLiteral("isInputMonitoringGranted"), true);
  channel.answer(QStringLiteral("activateApplication"), true);
  channel.answer(QStringLiteral("captureFrontmostApplication"),
                 QVariantMap{{QStringLiteral("pid"), pid}, {QStringLiteral("bundleId"), bundleId},
                             {QStringLiteral("name"), QStringLiteral("Editor")}});
}

// Runs `task` to its end by moving the manual clock; `elapsedMs` receives the clock time it took.
template <typename T>
T runOnClock(QCoro::Task<T>&& task, qint64* elapsedMs = nullptr, qint64 limitMs = 120'000) {
  const qint64 start = fakeClock().nowMs();
  while (!task.isReady() && fakeClock().nowMs() - start < limitMs) fakeClock().advance(1);
  EXPECT_TRUE(task.isReady()) << "task did not finish within " << limitMs << " ms of clock time";
  if (elapsedMs) *elapsedMs = fakeClock().nowMs() - start;
  return await(std::move(task));
}

inline void runOnClock(QCoro::Task<>&& task, qint64* elapsedMs = nullptr, qint64 limitMs = 120'000) {
  const qint64 start = fakeClock().nowMs();
  while (!task.isReady() && fakeClock().nowMs() - start < limitMs) fakeClock().advance(1);
  EXPECT_TRUE(task.isReady()) << "task did not finish within " << limitMs << " ms of clock time";
  if (elapsedMs) *elapsedMs = fakeClock().nowMs() - start;
  await(std::move(task));
}

}  // namespace scrivo::test
