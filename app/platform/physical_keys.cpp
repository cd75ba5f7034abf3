#include "platform/physical_keys.h"

#include <linux/input-event-codes.h>

namespace scrivo {

const std::vector<PhysicalKey>& physicalKeys() {
  static const std::vector<PhysicalKey> keys{
      {0x04, KEY_A, QStringLiteral("Key A"), {QStringLiteral("a")}},
      {0x05, KEY_B, QStringLiteral("Key B"), {QStringLiteral("b")}},
      {0x06, KEY_C, QStringLiteral("Key C"), {QStringLiteral("c")}},
      {0x07, KEY_D, QStringLiteral("Key D"), {QStringLiteral("d")}},
      {0x08, KEY_E, QStringLiteral("Key E"), {QStringLiteral("e")}},
      {0x09, KEY_F, QStringLiteral("Key F"), {QStringLiteral("f")}},
      {0x0A, KEY_G, QStringLiteral("Key G"), {QStringLiteral("g")}},
      {0x0B, KEY_H, QStringLiteral("Key H"), {QStringLiteral("h")}},
      {0x0C, KEY_I, QStringLiteral("Key I"), {QStringLiteral("i")}},
      {0x0D, KEY_J, QStringLiteral("Key J"), {QStringLiteral("j")}},
      {0x0E, KEY_K, QStringLiteral("Key K"), {QStringLiteral("k")}},
      {0x0F, KEY_L, QStringLiteral("Key L"), {QStringLiteral("l")}},
      {0x10, KEY_M, QStringLiteral("Key M"), {QStringLiteral("m")}},
      {0x11, KEY_N, QStringLiteral("Key N"), {QStringLiteral("n")}},
      {0x12, KEY_O, QStringLiteral("Key O"), {QStringLiteral("o")}},
      {0x13, KEY_P, QStringLiteral("Key P"), {QStringLiteral("p")}},
      {0x14, KEY_Q, QStringLiteral("Key Q"), {QStringLiteral("q")}},
      {0x15, KEY_R, QStringLiteral("Key R"), {QStringLiteral("r")}},
      {0x16, KEY_S, QStringLiteral("Key S"), {QStringLiteral("s")}},
      {0x17, KEY_T, QStringLiteral("Key T"), {QStringLiteral("t")}},
      {0x18, KEY_U, QStringLiteral("Key U"), {QStringLiteral("u")}},
      {0x19, KEY_V, QStringLiteral("Key V"), {QStringLiteral("v")}},
      {0x1A, KEY_W, QStringLiteral("Key W"), {QStringLiteral("w")}},
      {0x1B, KEY_X, QStringLiteral("Key X"), {QStringLiteral("x")}},
      {0x1C, KEY_Y, QStringLiteral("Key Y"), {QStringLiteral("y")}},
      {0x1D, KEY_Z, QStringLiteral("Key Z"), {QStringLiteral("z")}},
      {0x1E, KEY_1, QStringLiteral("Digit 1"), {QStringLiteral("1")}},
      {0x1F, KEY_2, QStringLiteral("Digit 2"), {QStringLiteral("2")}},
      {0x20, KEY_3, QStringLiteral("Digit 3"), {QStringLiteral("3")}},
      {0x21, KEY_4, QStringLiteral("Digit 4"), {QStringLiteral("4")}},
      {0x22, KEY_5, QStringLiteral("Digit 5"), {QStringLiteral("5")}},
      {0x23, KEY_6, QStringLiteral("Digit 6"), {QStringLiteral("6")}},
      {0x24, KEY_7, QStringLiteral("Digit 7"), {QStringLiteral("7")}},
      {0x25, KEY_8, QStringLiteral("Digit 8"), {QStringLiteral("8")}},
      {0x26, KEY_9, QStringLiteral("Digit 9"), {QStringLiteral("9")}},
      {0x27, KEY_0, QStringLiteral("Digit 0"), {QStringLiteral("0")}},
      {0x28, KEY_ENTER, QStringLiteral("Enter"), {QStringLiteral("enter")}},
      {0x29, KEY_ESC, QStringLiteral("Escape"), {QStringLiteral("escape"), QStringLiteral("esc")}},
      {0x2A, KEY_BACKSPACE, QStringLiteral("Backspace"), {QStringLiteral("backspace")}},
      {0x2B, KEY_TAB, QStringLiteral("Tab"), {QStringLiteral("tab")}},
      {0x2C, KEY_SPACE, QStringLiteral("Space"), {QStringLiteral("space")}},
      {0x3A, KEY_F1, QStringLiteral("F1"), {QStringLiteral("f1")}},
      {0x3B, KEY_F2, QStringLiteral("F2"), {QStringLiteral("f2")}},
      {0x3C, KEY_F3, QStringLiteral("F3"), {QStringLiteral("f3")}},
      {0x3D, KEY_F4, QStringLiteral("F4"), {QStringLiteral("f4")}},
      {0x3E, KEY_F5, QStringLiteral("F5"), {QStringLiteral("f5")}},
      {0x3F, KEY_F6, QStringLiteral("F6"), {QStringLiteral("f6")}},
      {0x40, KEY_F7, QStringLiteral("F7"), {QStringLiteral("f7")}},
      {0x41, KEY_F8, QStringLiteral("F8"), {QStringLiteral("f8")}},
      {0x42, KEY_F9, QStringLiteral("F9"), {QStringLiteral("f9")}},
      {0x43, KEY_F10, QStringLiteral("F10"), {QStringLiteral("f10")}},
      {0x44, KEY_F11, QStringLiteral("F11"), {QStringLiteral("f11")}},
      {0x45, KEY_F12, QStringLiteral("F12"), {QStringLiteral("f12")}},
      {0x49, KEY_INSERT, QStringLiteral("Insert"), {QStringLiteral("insert")}},
      {0x4A, KEY_HOME, QStringLiteral("Home"), {QStringLiteral("home")}},
      {0x4B, KEY_PAGEUP, QStringLiteral("Page Up"), {QStringLiteral("pageup")}},
      {0x4C, KEY_DELETE, QStringLiteral("Delete"), {QStringLiteral("delete")}},
      {0x4D, KEY_END, QStringLiteral("End"), {QStringLiteral("end")}},
      {0x4E, KEY_PAGEDOWN, QStringLiteral("Page Down"), {QStringLiteral("pagedown")}},
      {0x4F, KEY_RIGHT, QStringLiteral("Arrow Right"), {QStringLiteral("right"), QStringLiteral("arrowright")}},
      {0x50, KEY_LEFT, QStringLiteral("Arrow Left"), {QStringLiteral("left"), QStringLiteral("arrowleft")}},
      {0x51, KEY_DOWN, QStringLiteral("Arrow Down"), {QStringLiteral("down"), QStringLiteral("arrowdown")}},
      {0x52, KEY_UP, QStringLiteral("Arrow Up"), {QStringLiteral("up"), QStringLiteral("arrowup")}},
      // Keys no combination string names: the recorder still tells them apart.
      {0x2D, KEY_MINUS, QStringLiteral("Minus"), {}},
      {0x2E, KEY_EQUAL, QStringLiteral("Equal"), {}},
      {0x2F, KEY_LEFTBRACE, QStringLiteral("Bracket Left"), {}},
      {0x30, KEY_RIGHTBRACE, QStringLiteral("Bracket Right"), {}},
      {0x31, KEY_BACKSLASH, QStringLiteral("Backslash"), {}},
      {0x33, KEY_SEMICOLON, QStringLiteral("Semicolon"), {}},
      {0x34, KEY_APOSTROPHE, QStringLiteral("Quote"), {}},
      {0x35, KEY_GRAVE, QStringLiteral("Backquote"), {}},
      {0x36, KEY_COMMA, QStringLiteral("Comma"), {}},
      {0x37, KEY_DOT, QStringLiteral("Period"), {}},
      {0x38, KEY_SLASH, QStringLiteral("Slash"), {}},
      {0x39, KEY_CAPSLOCK, QStringLiteral("Caps Lock"), {}},
      {0x64, KEY_102ND, QStringLiteral("Intl Backslash"), {}},
      {0x68, KEY_F13, QStringLiteral("F13"), {}},
      {0xE0, KEY_LEFTCTRL, QStringLiteral("Control Left"), {}},
      {0xE1, KEY_LEFTSHIFT, QStringLiteral("Shift Left"), {}},
      {0xE2, KEY_LEFTALT, QStringLiteral("Alt Left"), {}},
      {0xE3, KEY_LEFTMETA, QStringLiteral("Meta Left"), {}},
      {0xE4, KEY_RIGHTCTRL, QStringLiteral("Control Right"), {}},
      {0xE5, KEY_RIGHTSHIFT, QStringLiteral("Shift Right"), {}},
      {0xE6, KEY_RIGHTALT, QStringLiteral("Alt Right"), {}},
      {0xE7, KEY_RIGHTMETA, QStringLiteral("Meta Right"), {}},
  };
  return keys;
}

const std::vector<ModifierKey>& modifierKeys() {
  static const std::vector<ModifierKey> modifiers{
      {HotkeyModifier::Control, QStringLiteral("Control"), {QStringLiteral("ctrl"), QStringLiteral("control")}},
      {HotkeyModifier::Option, QStringLiteral("Option"), {QStringLiteral("alt"), QStringLiteral("option")}},
      {HotkeyModifier::Shift, QStringLiteral("Shift"), {QStringLiteral("shift")}},
      {HotkeyModifier::Command, QStringLiteral("Command"),
       {QStringLiteral("cmd"), QStringLiteral("command"), QStringLiteral("meta"), QStringLiteral("win"), QStringLiteral("windows")}},
  };
  return modifiers;
}

const PhysicalKey* physicalKeyOfUsage(quint16 usage) {
  for (const PhysicalKey& key : physicalKeys())
    if (key.usage == usage) return &key;
  return nullptr;
}

const PhysicalKey* physicalKeyOfEvdevCode(int code) {
  for (const PhysicalKey& key : physicalKeys())
    if (key.evdevCode == code) return &key;
  return nullptr;
}

std::optional<HotkeyModifier> modifierOfUsage(quint16 usage) {
  switch (usage) {
    case 0xE0: case 0xE4: return HotkeyModifier::Control;
    case 0xE1: case 0xE5: return HotkeyModifier::Shift;
    case 0xE2: case 0xE6: return HotkeyModifier::Option;
    case 0xE3: case 0xE7: return HotkeyModifier::Command;
    default: return std::nullopt;
  }
}

const PhysicalKey* physicalKeyOfToken(QStringView token) {
  for (const PhysicalKey& key : physicalKeys())
    for (const QString& name : key.tokens)
      if (name == token) return &key;
  return nullptr;
}

std::optional<HotkeyModifier> modifierOfToken(QStringView token) {
  for (const ModifierKey& key : modifierKeys())
    for (const QString& name : key.tokens)
      if (name == token) return key.modifier;
  return std::nullopt;
}

QString physicalKeyName(quint16 usage) {
  if (const PhysicalKey* key = physicalKeyOfUsage(usage)) return key->logName;
  return QStringLiteral("Usage 0x%1").arg(usage, 2, 16, QLatin1Char('0'));
}

QString modifierName(HotkeyModifier modifier) {
  for (const ModifierKey& key : modifierKeys())
    if (key.modifier == modifier) return key.logName;
  return {};
}

}  // namespace scrivo
