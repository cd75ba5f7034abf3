#include "utils/keyboard_shortcut_helper.h"

#include <gtest/gtest.h>

namespace scrivo {
namespace {

TEST(KeyboardShortcutHelper, FormatsCombinationsInWordsAndSymbols) {
  struct Case {
    const char* combination;
    const char* words;
    const char* symbols;
  };
  const Case cases[] = {
      {"Command+Option+T", "Command + Option + T", "⌘ + ⌥ + T"},
      {"ctrl+shift+f5", "Control + Shift + F5", "⌃ + ⇧ + F5"},
      {"ctrl+alt+shift+cmd+k", "Control + Option + Shift + Command + K", "⌃ + ⌥ + ⇧ + ⌘ + K"},
      {"control+option+meta+command+x", "Control + Option + Command + Command + X", "⌃ + ⌥ + ⌘ + ⌘ + X"},
      {"fn+f1", "Fn + F1", "fn + F1"},
      {"function+space", "Fn + SPACE", "fn + SPACE"},
      {"win+pageup", "WIN + PAGEUP", "WIN + PAGEUP"},
      {" Ctrl + k ", "Control + K", "⌃ + K"},
      {"", "", ""},
      {"ctrl+", "Control + ", "⌃ + "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combination);
    EXPECT_EQ(KeyboardShortcutHelper::formatShortcut(QString::fromUtf8(c.combination)), QString::fromUtf8(c.words));
    EXPECT_EQ(KeyboardShortcutHelper::formatShortcutWithSymbol(QString::fromUtf8(c.combination)),
              QString::fromUtf8(c.symbols));
  }
}

TEST(KeyboardShortcutHelper, BuildsTheBuiltinLabels) {
  EXPECT_EQ(KeyboardShortcutHelper::defaultGlobalHotkey(QStringLiteral("t")), QStringLiteral("Command+Option+T"));
  EXPECT_EQ(KeyboardShortcutHelper::defaultGlobalHotkey(QStringLiteral("rx"), true),
            QStringLiteral("Command+Option+Shift+R"));
  EXPECT_EQ(KeyboardShortcutHelper::defaultGlobalHotkey(QString()), QStringLiteral("Command+Option+?"));
  const QStringList labels = KeyboardShortcutHelper::defaultBuiltinGlobalHotkeys();
  EXPECT_EQ(labels, (QStringList{QStringLiteral("Command+Option+T"), QStringLiteral("Command+Option+R"),
                                 QStringLiteral("Command+Option+Shift+R"), QStringLiteral("Command+Option+S"),
                                 QStringLiteral("Command+Option+E")}));
  EXPECT_EQ(KeyboardShortcutHelper::formatShortcutList(labels),
            QStringLiteral("Command + Option + T, Command + Option + R, Command + Option + Shift + R, "
                           "Command + Option + S, Command + Option + E"));
}

}  // namespace
}  // namespace scrivo
