#include "fakes/fake_keyboard_layout.h"

#include "platform/physical_keys.h"

namespace scrivo::test {
namespace {
using Key = FakeKeyboardLayout::Key;

QList<Key> usKeys() {
  QList<Key> keys;
  for (int i = 0; i < 26; ++i)
    keys.append({quint16(0x04 + i), quint32('a' + i), Qt::Key_A + i, QString(QChar(u'a' + i))});
  for (int i = 0; i < 9; ++i) keys.append({quint16(0x1E + i), quint32('1' + i), Qt::Key_1 + i, QString(QChar(u'1' + i))});
  keys.append({0x27, '0', Qt::Key_0, QStringLiteral("0")});
  for (int i = 0; i < 12; ++i)
    keys.append({quint16(0x3A + i), quint32(0xffbe + i), Qt::Key_F1 + i, QStringLiteral("F%1").arg(i + 1)});
  keys << Key{0x28, 0xff0d, Qt::Key_Return, QStringLiteral("Return")}
       << Key{0x29, 0xff1b, Qt::Key_Escape, QStringLiteral("Escape")}
       << Key{0x2A, 0xff08, Qt::Key_Backspace, QStringLiteral("BackSpace")}
       << Key{0x2B, 0xff09, Qt::Key_Tab, QStringLiteral("Tab")}
       << Key{0x2C, 0x20, Qt::Key_Space, QStringLiteral(" ")}
       << Key{0x33, ';', Qt::Key_Semicolon, QStringLiteral(";")}
       << Key{0x34, '\'', Qt::Key_Apostrophe, QStringLiteral("'")}
       << Key{0x2F, '[', Qt::Key_BracketLeft, QStringLiteral("[")}
       << Key{0x39, 0xffe5, Qt::Key_CapsLock, QStringLiteral("Caps_Lock")}
       << Key{0x52, 0xff52, Qt::Key_Up, QStringLiteral("Up")}
       << Key{0xE0, 0xffe3, Qt::Key_Control, QStringLiteral("Control_L")}
       << Key{0xE1, 0xffe1, Qt::Key_Shift, QStringLiteral("Shift_L")}
       << Key{0xE2, 0xffe9, Qt::Key_Alt, QStringLiteral("Alt_L")}
       << Key{0xE3, 0xffeb, Qt::Key_Meta, QStringLiteral("Super_L")}
       << Key{0xE4, 0xffe4, Qt::Key_Control, QStringLiteral("Control_R")}
       << Key{0xE5, 0xffe2, Qt::Key_Shift, QStringLiteral("Shift_R")}
       << Key{0xE6, 0xffea, Qt::Key_Alt, QStringLiteral("Alt_R")}
       << Key{0xE7, 0xffec, Qt::Key_Meta, QStringLiteral("Super_R")};
  return keys;
}

QList<Key> germanKeys() {
  QList<Key> keys = usKeys();
  const QList<Key> own{
      {0x1C, 'z', Qt::Key_Z, QStringLiteral("z")},
      {0x1D, 'y', Qt::Key_Y, QStringLiteral("y")},
      {0x33, 0xf6, Qt::Key_Odiaeresis, QStringLiteral("ö")},
      {0x34, 0xe4, Qt::Key_Adiaeresis, QStringLiteral("ä")},
      {0x2F, 0xfc, Qt::Key_Udiaeresis, QStringLiteral("ü")},
      {0xE6, 0xfe03, Qt::Key_AltGr, QStringLiteral("ISO_Level3_Shift")},
  };
  for (const Key& key : own)
    for (Key& entry : keys)
      if (entry.usage == key.usage) entry = key;
  return keys;
}
}  // namespace

const QList<Key>& FakeKeyboardLayout::keys() const {
  static const QList<Key> us = usKeys();
  static const QList<Key> german = germanKeys();
  return layout_ == Layout::Us ? us : german;
}

Key FakeKeyboardLayout::keyAt(quint16 usage) const {
  for (const Key& key : keys())
    if (key.usage == usage) return key;
  return {usage, 0, 0, {}};
}

std::optional<quint16> FakeKeyboardLayout::usageOfScanCode(quint32 nativeScanCode) const {
  const PhysicalKey* key = physicalKeyOfEvdevCode(int(nativeScanCode) - 8);
  if (!key) return std::nullopt;
  return key->usage;
}

QString FakeKeyboardLayout::labelOfPress(quint32, quint32 nativeVirtualKey) const {
  for (const Key& key : keys())
    if (key.keysym == nativeVirtualKey) return key.label;
  if (nativeVirtualKey >= 0x20 && nativeVirtualKey <= 0xff) return QString(QChar(char16_t(nativeVirtualKey)));
  return {};
}

std::optional<LogicalKey> FakeKeyboardLayout::layoutKeyOf(quint16 usage) const {
  for (const Key& key : keys())
    if (key.usage == usage) return LogicalKey{key.qtKey, key.label};
  return std::nullopt;
}

std::unique_ptr<QKeyEvent> FakeKeyboardLayout::event(QEvent::Type type, quint16 usage, std::optional<quint32> keysym) const {
  const PhysicalKey* physical = physicalKeyOfUsage(usage);
  const quint32 scanCode = physical ? quint32(physical->evdevCode + 8) : 0;
  const Key key = keyAt(usage);
  return std::make_unique<QKeyEvent>(type, key.qtKey, Qt::NoModifier, scanCode, keysym.value_or(key.keysym), 0);
}

}  // namespace scrivo::test
