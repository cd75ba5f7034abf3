// The home page's status dot: decided on the English form of the status, in every language.
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

#include "l10n/app_localizations.h"
#include "ui/backend_home_page/home_status_dot.h"
#include "utils/keyboard_shortcut_helper.h"

namespace scrivo::test {
namespace {

struct DotCase {
  const char* name;
  std::function<QString(const AppLocalizations&)> status;
  QStringList conflicts;
  TitleBarStatusDot::Value dot;
};

TEST(HomeStatusDot, EveryLanguageShowsTheDotOfTheEnglishStatus) {
  const QString conflict = QStringLiteral("Command+Option+T");
  const QList<DotCase> cases{
      {"hotkeys active", [](const AppLocalizations& t) { return t.statusGlobalHotkeysActive(); }, {},
       TitleBarStatusDot::Active},
      {"done", [](const AppLocalizations& t) { return t.statusDone(); }, {}, TitleBarStatusDot::Active},
      {"processing with AI", [](const AppLocalizations& t) { return t.statusProcessingWithAI(); }, {},
       TitleBarStatusDot::Warning},
      {"sign in, with a value", [](const AppLocalizations& t) { return t.statusPleaseSignIn() + ": now"; }, {},
       TitleBarStatusDot::Warning},
      {"service not available", [](const AppLocalizations& t) { return t.statusServiceNotAvailable(); }, {},
       TitleBarStatusDot::Warning},
      {"error with a value", [](const AppLocalizations& t) { return t.statusError() + ": timed out"; }, {},
       TitleBarStatusDot::Error},
      {"conflict of a held combination",
       [&](const AppLocalizations& t) { return t.hotkeyConflictStatus(KeyboardShortcutHelper::formatShortcut(conflict)); },
       {conflict}, TitleBarStatusDot::Idle},
      {"a text of no table", [](const AppLocalizations&) { return QStringLiteral("Text selected: 42"); }, {},
       TitleBarStatusDot::Idle},
  };
  for (const QString& language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ar"), QStringLiteral("ja")}) {
    const std::unique_ptr<AppLocalizations> shown = lookupAppLocalizations(language);
    for (const DotCase& c : cases)
      EXPECT_EQ(homeStatusDot(c.status(*shown), *shown, c.conflicts), c.dot) << language.toStdString() << ": " << c.name;
  }
}

}  // namespace
}  // namespace scrivo::test
