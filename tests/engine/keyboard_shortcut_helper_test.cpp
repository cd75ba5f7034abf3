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
  // The keys a PC keyboard has, by what the X11 layer grabs: Command is Super, Option is Alt.
  const Case cases[] = {
      {"Command+Option+T", "Super + Alt + T", "Super+Alt+T"},
      {"ctrl+shift+f5", "Ctrl + Shift + F5", "Ctrl+Shift+F5"},
      {"ctrl+alt+shift+cmd+k", "Ctrl + Alt + Shift + Super + K", "Ctrl+Alt+Shift+Super+K"},
      {"control+option+meta+command+x", "Ctrl + Alt + Super + Super + X", "Ctrl+Alt+Super+Super+X"},
      {"fn+f1", "Fn + F1", "Fn+F1"},
      {"function+space", "Fn + SPACE", "Fn+SPACE"},
      {"win+pageup", "Super + PAGEUP", "Super+PAGEUP"},
      {"super+windows+y", "Super + Super + Y", "Super+Super+Y"},
      {" Ctrl + k ", "Ctrl + K", "Ctrl+K"},
      {"", "", ""},
      {"ctrl+", "Ctrl + ", "Ctrl+"},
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
            QStringLiteral("Super + Alt + T, Super + Alt + R, Super + Alt + Shift + R, "
                           "Super + Alt + S, Super + Alt + E"));
}

}  // namespace
}  // namespace scrivo
