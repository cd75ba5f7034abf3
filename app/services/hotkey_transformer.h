#pragma once
// What the global hotkey manager asks of the transformer: one action per built-in hotkey, the run of a
// custom hotkey, and the active custom hotkeys to register. Each action runs a whole request (its
// failures end as statuses, never as errors to the caller).
#include <QCoroTask>
#include <QString>
#include <vector>

#include "services/custom_hotkey.h"

namespace scrivo {

class HotkeyTransformer {
 public:
  // A transformer that goes away is forgotten by the hotkey manager, so presses never reach it.
  virtual ~HotkeyTransformer();

  virtual QCoro::Task<> rewriteText() = 0;
  // The two e-mail replies fetch the user's reply style before they run.
  virtual QCoro::Task<> generateEmailReplyPositive() = 0;
  virtual QCoro::Task<> generateEmailReplyNegative() = 0;
  virtual QCoro::Task<> summarizeText() = 0;
  virtual QCoro::Task<> explainSimply() = 0;
  virtual QCoro::Task<> executeCustomHotkey(QString id) = 0;
  // The records of the AI service's custom hotkeys whose "is_active" is true, in list order.
  virtual std::vector<CustomHotkey> getActiveCustomHotkeys() const = 0;
};

}  // namespace scrivo
