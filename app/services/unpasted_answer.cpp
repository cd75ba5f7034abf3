#include "services/unpasted_answer.h"

#include <QLocale>

#include "l10n/app_localizations.h"
#include "platform/clipboard.h"
#include "platform/platform.h"
#include "services/message_bars.h"
#include "utils/desktop_window_activation.h"
#include "utils/detached_task.h"

namespace scrivo {

UnpastedAnswer::UnpastedAnswer(MessageBars& bars, QObject* textsScope, QObject* parent)
    : QObject(parent), bars_(bars), textsScope_(textsScope) {}

UnpastedAnswer::~UnpastedAnswer() = default;

const AppLocalizations& UnpastedAnswer::texts() const {
  if (textsScope_)
    if (const AppLocalizations* table = AppLocalizations::of(textsScope_)) return *table;
  if (!fallbackTexts_) fallbackTexts_ = lookupAppLocalizations(QLocale(QStringLiteral("en")));
  return *fallbackTexts_;
}

namespace {
// Each reason's message key, for the views, and its text.
struct ReasonText {
  const char* key;
  QString (AppLocalizations::*text)() const;
};

ReasonText reasonTextOf(KeystrokeSender::Unpasted why) {
  switch (why) {
    case KeystrokeSender::Unpasted::ClipboardUnreachable:
      return {"unpastedAnswerNoClipboard", &AppLocalizations::unpastedAnswerNoClipboard};
    case KeystrokeSender::Unpasted::ClipboardRefused:
      return {"unpastedAnswerClipboardRefused", &AppLocalizations::unpastedAnswerClipboardRefused};
    case KeystrokeSender::Unpasted::KeystrokesRefused:
      return {"unpastedAnswerKeystrokesRefused", &AppLocalizations::unpastedAnswerKeystrokesRefused};
    case KeystrokeSender::Unpasted::NoKeystrokes:
      break;
  }
  return {"unpastedAnswerNoKeystrokes", &AppLocalizations::unpastedAnswerNoKeystrokes};
}
}  // namespace

QString UnpastedAnswer::reasonKey() const { return shown_ ? QString::fromLatin1(reasonTextOf(why_).key) : QString(); }

QString UnpastedAnswer::title() const { return texts().unpastedAnswerTitle(); }

QString UnpastedAnswer::reason() const { return shown_ ? (texts().*reasonTextOf(why_).text)() : QString(); }

void UnpastedAnswer::show(const QString& answer, KeystrokeSender::Unpasted why, const QString& detail) {
  why_ = why;
  text_ = answer;
  detail_ = detail;
  shown_ = true;
  Q_EMIT changed();
  runDetached(bringDesktopWindowToFront(QStringLiteral("answer not pasted")),
              QStringLiteral("Could not bring the window forward"));
}

void UnpastedAnswer::copy() {
  if (!shown_ || !Platform::has<Clipboard>()) return;
  Platform::get<Clipboard>().writeText(text_);
  bars_.post(texts().analyticsHistoryCopiedToClipboard(), MessageBars::Short);
}

void UnpastedAnswer::dismiss() {
  if (!shown_) return;
  shown_ = false;
  text_.clear();  // the user's text stays no longer than its view
  detail_.clear();
  Q_EMIT changed();
}

}  // namespace scrivo
