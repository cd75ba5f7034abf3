#pragma once
// What the global hotkey manager asks of the transformer: one action per built-in hotkey, the run of a
// custom hotkey, and the active custom hotkeys to register. Each action runs a whole request (its
// failures end as statuses, never as errors to the caller).
#include <QCoroTask>
#include <QString>
#include <memory>
#include <vector>

#include "services/custom_hotkey.h"

namespace scrivo {

class HotkeyTransformer {
 public:
  HotkeyTransformer() = default;
  HotkeyTransformer(const HotkeyTransformer&) = delete;
  HotkeyTransformer& operator=(const HotkeyTransformer&) = delete;
  virtual ~HotkeyTransformer();

  // Expires when this transformer goes away: the hotkey manager, which keeps a plain pointer, then
  // forgets it, so presses never reach it.
  std::weak_ptr<const void> lifetime() const { return lifetime_; }

  virtual QCoro::Task<> rewriteText() = 0;
  // The two e-mail replies fetch the user's reply style before they run.
  virtual QCoro::Task<> generateEmailReplyPositive() = 0;
  virtual QCoro::Task<> generateEmailReplyNegative() = 0;
  virtual QCoro::Task<> summarizeText() = 0;
  virtual QCoro::Task<> explainSimply() = 0;
  virtual QCoro::Task<> executeCustomHotkey(QString id) = 0;
  // The records of the AI service's custom hotkeys whose "is_active" is true, in list order.
  virtual std::vector<CustomHotkey> getActiveCustomHotkeys() const = 0;

 private:
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace scrivo
