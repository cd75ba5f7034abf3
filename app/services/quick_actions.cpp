#include "services/quick_actions.h"

#include "l10n/app_localizations.h"

namespace scrivo {
namespace {
// USB HID usages of the built-in actions' keys.
constexpr quint16 kKeyE = 0x08, kKeyR = 0x15, kKeyS = 0x16, kKeyT = 0x17;

const QString kEmailPrompt = QStringLiteral("Write a professional email reply without a subject line.");

HotkeyCombination commandOption(quint16 usage, bool shift = false) {
  QList<HotkeyModifier> modifiers{HotkeyModifier::Command, HotkeyModifier::Option};
  if (shift) modifiers.append(HotkeyModifier::Shift);
  return {usage, modifiers};
}
}  // namespace

const std::vector<QuickAction>& quickActionPrompts() {
  using Id = QuickActionId;
  static const std::vector<QuickAction> actions{
      {Id::Rewrite, QStringLiteral("rewrite"), commandOption(kKeyT), QStringLiteral("Command+Option+T"),
       QStringLiteral("Rewrite this text clearly."), std::nullopt, QStringLiteral("rewrite"), &AppLocalizations::trayRewrite,
       QStringLiteral("Executing rewrite text..."), &HotkeyTransformer::rewriteText},
      {Id::EmailReplyPositive, QStringLiteral("email_reply_positive"), commandOption(kKeyR), QStringLiteral("Command+Option+R"),
       kEmailPrompt, QStringLiteral("positive"), QStringLiteral("reply"), &AppLocalizations::trayReply,
       QStringLiteral("Executing positive email reply..."), &HotkeyTransformer::generateEmailReplyPositive},
      {Id::EmailReplyNegative, QStringLiteral("email_reply_negative"), commandOption(kKeyR, true),
       QStringLiteral("Command+Option+Shift+R"), kEmailPrompt, QStringLiteral("negative"), QStringLiteral("reply_negative"),
       &AppLocalizations::trayReplyNegative, QStringLiteral("Executing negative email reply..."),
       &HotkeyTransformer::generateEmailReplyNegative, true},
      {Id::Summarize, QStringLiteral("summarize"), commandOption(kKeyS), QStringLiteral("Command+Option+S"),
       QStringLiteral("Summarize into 3 bullet points."), std::nullopt, QStringLiteral("summarize"),
       &AppLocalizations::traySummarize, QStringLiteral("Executing summarize..."), &HotkeyTransformer::summarizeText},
      {Id::Explain, QStringLiteral("explain"), commandOption(kKeyE), QStringLiteral("Command+Option+E"),
       QStringLiteral("Explain this text in simple terms."), std::nullopt, QStringLiteral("explain"),
       &AppLocalizations::trayExplain, QStringLiteral("Executing explain..."), &HotkeyTransformer::explainSimply},
  };
  return actions;
}

const QuickAction& quickAction(QuickActionId id) {
  for (const QuickAction& action : quickActionPrompts())
    if (action.id == id) return action;
  return quickActionPrompts().front();  // unreachable: every id has its row
}

const QuickAction* quickActionForKey(quint16 usage, bool shift) {
  const QuickAction* sameKey = nullptr;
  for (const QuickAction& action : quickActionPrompts()) {
    if (action.hotkey.usage != usage) continue;
    if (action.hotkey.modifiers.contains(HotkeyModifier::Shift) == shift) return &action;
    if (!sameKey) sameKey = &action;
  }
  return sameKey;  // Shift tells only the two replies apart
}

HotkeyCombination controlOptionTwin(const QuickAction& action) {
  HotkeyCombination twin = action.hotkey;
  twin.modifiers.replace(twin.modifiers.indexOf(HotkeyModifier::Command), HotkeyModifier::Control);
  return twin;
}

QString controlOptionTwinLabel(const QuickAction& action) {
  QString label = action.hotkeyLabel;
  return label.replace(QStringLiteral("Command+"), QStringLiteral("Control+"));
}

}  // namespace scrivo
