#include "ui/backend_home_page/home_paste_offer.h"

#include <QPointer>
#include <optional>

#include "l10n/app_localizations.h"
#include "main_backend/global_hotkey_manager.h"
#include "platform/desktop_session.h"
#include "platform/preferences.h"
#include "services/keystroke_sender.h"
#include "services/message_bars.h"
#include "ui/backend_home_page/backend_home_page_controller.h"

namespace scrivo {
namespace {

const QString kAutomaticPastePromptSeen = QStringLiteral("macos_automatic_paste_prompt_seen");

}  // namespace

HomePasteOffer::HomePasteOffer(BackendHomePageController& page) : QObject(&page), page_(page) {}

QCoro::Task<> HomePasteOffer::offerOnce() {
  QPointer<HomePasteOffer> self(this);
  const HomePageServices& services = page_.services();
  if (!page_.isShown() || !services.preferences) co_return;
  if (services.keystrokes->macOSAutomaticPasteEnabled()) co_return;
  if (services.preferences->getBool(kAutomaticPastePromptSeen).value_or(false)) co_return;
  services.preferences->setBool(kAutomaticPastePromptSeen, true);
  const AppLocalizations& t = page_.texts();
  // On Linux the offer says what the session needs, in the settings section's words. X11 has
  // nothing to grant, so its button only turns automatic paste on.
  const std::optional<DesktopSession::Kind> session = linuxDesktopSession();
  HomeQuestion question;
  question.kind = QStringLiteral("automaticPaste");
  question.title = t.macOSAutomaticPasteDialogTitle();
  question.text = t.macOSAutomaticPasteDialogMessage();
  question.no = t.macOSAutomaticPasteDialogNotNow();
  question.yes = t.macOSAutomaticPasteDialogGrant();
  question.dismissible = true;
  if (session == DesktopSession::Kind::X11) {
    question.text = t.linuxAutomaticPasteX11Ready();
    question.yes = t.macOSAutomaticPasteEnableWhenReady();
  } else if (session == DesktopSession::Kind::Wayland) {
    question.text = t.linuxAutomaticPasteWaylandDialogMessage();
  }
  const bool yes = co_await page_.askDialog(std::move(question));
  if (!yes || !self || !self->page_.isShown()) co_return;
  QPointer<KeystrokeSender> keystrokes = self->page_.services().keystrokes;
  const bool granted = co_await keystrokes->setMacOSAutomaticPasteEnabled(true);
  if (!self || !self->page_.isShown()) co_return;
  if (!granted) {
    const AppLocalizations& now = self->page_.texts();
    self->page_.services().bars->post(linuxDesktopSession() ? now.linuxAutomaticPasteSettingsHint() : now.macOSAutomaticPasteSettingsGrantHint(),
               MessageBars::Short);
  }
  co_await GlobalHotkeyManager::ensureHotkeysRegistered(true);
}

}  // namespace scrivo
