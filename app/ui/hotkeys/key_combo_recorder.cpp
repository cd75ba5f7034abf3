#include "ui/hotkeys/key_combo_recorder.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRegularExpression>

#include "main_backend/global_hotkey_manager.h"
#include "platform/keyboard_layout.h"
#include "platform/physical_keys.h"
#include "platform/platform.h"
#include "utils/keyboard_shortcut_helper.h"

namespace scrivo {
namespace {

constexpr HotkeyModifier kModifierOrder[] = {HotkeyModifier::Control, HotkeyModifier::Option, HotkeyModifier::Shift,
                                             HotkeyModifier::Command};

QString modifierWord(HotkeyModifier modifier) {
  switch (modifier) {
    case HotkeyModifier::Control: return QStringLiteral("ctrl");
    case HotkeyModifier::Option: return QStringLiteral("alt");
    case HotkeyModifier::Shift: return QStringLiteral("shift");
    case HotkeyModifier::Command: return QStringLiteral("meta");
  }
  return {};
}

QStringList modifierWords(const QList<quint16>& keys) {
  QStringList words;
  for (HotkeyModifier modifier : kModifierOrder) {
    for (quint16 usage : keys) {
      if (modifierOfUsage(usage) == modifier) {
        words.append(modifierWord(modifier));
        break;
      }
    }
  }
  return words;
}

// Keys that type a character: with Shift alone as a hotkey they would take it from every program.
bool typesCharacter(quint16 usage) { return (usage >= 0x04 && usage <= 0x27) || usage == 0x2C; }

}  // namespace

std::optional<QString> normalizeKeyLabelToDisplayToken(const QString& label) {
  const QString trimmed = label.trimmed();
  const QList<uint> codePoints = trimmed.toUcs4();
  if (codePoints.size() == 1) {
    const QString lower = trimmed.toLower();
    if (lower.size() == 1 && ((lower[0] >= u'a' && lower[0] <= u'z') || (lower[0] >= u'0' && lower[0] <= u'9')))
      return lower;
    return std::nullopt;
  }
  static const QRegularExpression functionKey(QStringLiteral("^f(1[0-2]|[1-9])$"));
  static const QRegularExpression whitespace(QStringLiteral("\\s"));
  const QString compact = trimmed.toLower().remove(whitespace);
  if (functionKey.match(compact).hasMatch()) return compact;
  return std::nullopt;
}

std::optional<QString> logicalKeyToParserToken(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return QStringLiteral("f%1").arg(qtKey - Qt::Key_F1 + 1);
  switch (qtKey) {
    case Qt::Key_Space: return QStringLiteral("space");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("enter");
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QStringLiteral("tab");
    case Qt::Key_Backspace: return QStringLiteral("backspace");
    case Qt::Key_Delete: return QStringLiteral("delete");
    case Qt::Key_Escape: return QStringLiteral("escape");
    case Qt::Key_Home: return QStringLiteral("home");
    case Qt::Key_End: return QStringLiteral("end");
    case Qt::Key_PageUp: return QStringLiteral("pageup");
    case Qt::Key_PageDown: return QStringLiteral("pagedown");
    case Qt::Key_Insert: return QStringLiteral("insert");
    case Qt::Key_Up: return QStringLiteral("up");
    case Qt::Key_Down: return QStringLiteral("down");
    case Qt::Key_Left: return QStringLiteral("left");
    case Qt::Key_Right: return QStringLiteral("right");
    default: return std::nullopt;
  }
}

std::optional<QString> physicalKeyToHotkeyToken(quint16 usage) {
  const PhysicalKey* key = physicalKeyOfUsage(usage);
  if (!key || key->tokens.isEmpty()) return std::nullopt;
  return key->tokens.first();
}

KeyComboCheck checkKeyCombo(const QString& combination) {
  const QString text = combination.trimmed().toLower();
  if (text.size() < 3) return KeyComboCheck::Incomplete;
  const std::optional<HotkeyCombination> read = GlobalHotkeyManager::strictCombination(text);
  if (!read || read->modifiers.isEmpty()) return KeyComboCheck::Incomplete;
  if (!typesCharacter(read->usage)) return KeyComboCheck::Valid;
  const bool realModifier = read->modifiers.contains(HotkeyModifier::Control) ||
                            read->modifiers.contains(HotkeyModifier::Option) ||
                            read->modifiers.contains(HotkeyModifier::Command);
  return realModifier ? KeyComboCheck::Valid : KeyComboCheck::CharacterNeedsModifier;
}

bool keyComboHasNonModifier(const QString& combination) { return checkKeyCombo(combination) == KeyComboCheck::Valid; }

KeyComboRecorder::KeyComboRecorder(QObject* parent) : QObject(parent) {}

KeyComboRecorder::~KeyComboRecorder() { setRecording(false); }

QString KeyComboRecorder::keyFieldLabel() const {
  return fieldText_.trimmed().isEmpty() ? fieldText_ : KeyboardShortcutHelper::formatShortcutWithSymbol(fieldText_);
}

void KeyComboRecorder::setKeySource(QObject* source) {
  if (source == keySource_) return;
  if (keySource_) keySource_->removeEventFilter(this);
  keySource_ = source;
  if (keySource_) keySource_->installEventFilter(this);
  Q_EMIT keySourceChanged();
}

const KeyboardLayout* KeyComboRecorder::layout() const {
  return Platform::has<KeyboardLayout>() ? &Platform::get<KeyboardLayout>() : nullptr;
}

void KeyComboRecorder::setRecording(bool recording) {
  recording_ = recording;
  if (recording_ == suspended_) return;
  suspended_ = recording_;
  // Lets the program's own grabs go, so a combination it holds reaches the recorder.
  if (suspended_)
    GlobalHotkeyManager::suspendHotkeys();
  else
    GlobalHotkeyManager::resumeHotkeys();
}

void KeyComboRecorder::loadStored(const QString& combination) {
  setRecording(false);
  pressed_.clear();
  displayTokens_.clear();
  fieldText_ = combination;
  canonical_ = combination.trimmed();
  Q_EMIT changed();
}

void KeyComboRecorder::record() {
  setRecording(true);
  pressed_.clear();
  displayTokens_.clear();
  canonical_.clear();
  Q_EMIT changed();
}

void KeyComboRecorder::stop() {
  if (!recording_) return;
  setRecording(false);
  Q_EMIT changed();
}

void KeyComboRecorder::clear() {
  setRecording(false);
  fieldText_.clear();
  pressed_.clear();
  displayTokens_.clear();
  canonical_.clear();
  Q_EMIT changed();
}

std::optional<QString> KeyComboRecorder::displayTokenOfPress(const QKeyEvent& event, quint16 usage) const {
  const KeyboardLayout* keyboard = layout();
  const QString label = keyboard ? keyboard->labelOfPress(event.nativeScanCode(), event.nativeVirtualKey()) : QString();
  if (!label.trimmed().isEmpty())
    if (auto token = normalizeKeyLabelToDisplayToken(label)) return token;
  if (auto token = logicalKeyToParserToken(event.key())) return token;
  return physicalKeyToHotkeyToken(usage);
}

std::optional<QString> KeyComboRecorder::layoutDisplayToken(quint16 usage) const {
  const KeyboardLayout* keyboard = layout();
  if (const std::optional<LogicalKey> logical = keyboard ? keyboard->layoutKeyOf(usage) : std::nullopt) {
    if (!logical->label.trimmed().isEmpty())
      if (auto token = normalizeKeyLabelToDisplayToken(logical->label)) return token;
    if (auto token = logicalKeyToParserToken(logical->key)) return token;
  }
  return physicalKeyToHotkeyToken(usage);
}

bool KeyComboRecorder::handleKeyEvent(QKeyEvent* event) {
  if (!recording_) return false;
  if (event->type() != QEvent::KeyPress) return true;  // key-ups change nothing, but are not passed on
  const KeyboardLayout* keyboard = layout();
  const std::optional<quint16> usage = keyboard ? keyboard->usageOfScanCode(event->nativeScanCode()) : std::nullopt;
  if (!usage) return true;
  if (!pressed_.contains(*usage)) pressed_.append(*usage);
  if (!modifierOfUsage(*usage)) {
    const std::optional<QString> token = displayTokenOfPress(*event, *usage);
    if (token && !token->isEmpty()) displayTokens_.insert(*usage, *token);
  }
  canonical_ = formatCanonicalCombo();
  fieldText_ = formatDisplayCombo();
  Q_EMIT changed();
  return true;
}

QString KeyComboRecorder::formatCanonicalCombo() const {
  QStringList parts = modifierWords(pressed_);
  for (quint16 usage : pressed_) {
    if (modifierOfUsage(usage)) continue;
    if (auto token = physicalKeyToHotkeyToken(usage)) parts.append(*token);
  }
  return parts.join(u'+');
}

QString KeyComboRecorder::formatDisplayCombo() const {
  QStringList parts = modifierWords(pressed_);
  for (quint16 usage : pressed_) {
    if (modifierOfUsage(usage)) continue;
    std::optional<QString> token;
    if (auto stored = displayTokens_.find(usage); stored != displayTokens_.end())
      token = *stored;
    else
      token = layoutDisplayToken(usage);
    if (token && !token->isEmpty()) parts.append(*token);
  }
  return parts.join(u'+');
}

QVariantList KeyComboRecorder::pressedKeysForQml() const {
  QVariantList keys;
  for (quint16 usage : pressed_) keys.append(int(usage));
  return keys;
}

bool KeyComboRecorder::eventFilter(QObject* watched, QEvent* event) {
  if (watched != keySource_ || !recording_) return false;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Taken, so no shortcut or focus chain sees the press.
      event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return handleKeyEvent(static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
      stop();
      return false;
    default:
      return false;
  }
}

}  // namespace scrivo
