#pragma once
// The five built-in actions, one row each: the hotkey manager registers and dispatches them, the
// transformer takes their prompts, the tray builds its menu items from them and the home screen finds a
// card's action by its default hotkey label.
#include <QCoroTask>
#include <QString>
#include <optional>
#include <vector>

#include "platform/global_hotkeys.h"
#include "services/hotkey_transformer.h"

namespace scrivo {

class AppLocalizations;

enum class QuickActionId { Rewrite, EmailReplyPositive, EmailReplyNegative, Summarize, Explain };

struct QuickAction {
  QuickActionId id;
  QString action;                  // "rewrite", "email_reply_positive", "email_reply_negative", "summarize", "explain"
  HotkeyCombination hotkey;        // the default combination: Command+Option(+Shift) and the key
  QString hotkeyLabel;             // its label: "Command+Option+T"
  QString prompt;                  // the instruction handed to the transformer
  std::optional<QString> emailReplySentiment;
  QString trayKey;                 // the tray menu item: "rewrite", "reply", "reply_negative", ...
  QString (AppLocalizations::*trayLabel)() const;
  QString pressLog;                // logged when a press starts the action: "Executing rewrite text..."
  QCoro::Task<> (HotkeyTransformer::*run)();
  // The default hotkey starts the action at once: no repeat filter, no capture of the front-most
  // application, no custom hotkey match (the negative reply's own handler).
  bool defaultHotkeyStartsDirectly = false;
};

// In the order of registration and of the tray menu.
const std::vector<QuickAction>& quickActionPrompts();
const QuickAction& quickAction(QuickActionId id);
// The action a press of `usage` starts (Shift among the modifiers or not tells the two replies apart);
// nothing for other keys.
const QuickAction* quickActionForKey(quint16 usage, bool shift);

// The Control+Option twin of a default combination and its label ("Control+Option+T").
HotkeyCombination controlOptionTwin(const QuickAction& action);
QString controlOptionTwinLabel(const QuickAction& action);

}  // namespace scrivo
