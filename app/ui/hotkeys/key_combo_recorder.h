#pragma once
// Records a key combination by the keys the user presses: the canonical string names each key by its
// position (the US layout's name), the display string as the current layout labels it. While
// recording it takes every key event of its window, Tab, Escape and Enter included, and the
// program's own system-wide hotkeys are let go so their combinations can be recorded.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QKeyEvent;

namespace scrivo {

class KeyboardLayout;

// The combination check applied before a hotkey is saved: every part is a word the hotkey manager
// reads, at least one is a key, and a letter, digit or symbol key has Control, Option or Command beside it.
enum class KeyComboCheck {
  Valid,
  Incomplete,           // a part is no key name, or there is no key beside the modifiers
  CharacterNeedsModifier,  // a key that types a character with Shift alone: it would take the character
};
KeyComboCheck checkKeyCombo(const QString& combination);
bool keyComboHasNonModifier(const QString& combination);

// Label rules of the display string.
std::optional<QString> normalizeKeyLabelToDisplayToken(const QString& label);
std::optional<QString> logicalKeyToParserToken(int qtKey);
std::optional<QString> physicalKeyToHotkeyToken(quint16 usage);

class KeyComboRecorder : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
  Q_PROPERTY(QString keyFieldText READ keyFieldText NOTIFY changed)
  // The field's text as the key field shows it: by the keys of a PC keyboard ("Super+Alt+T").
  Q_PROPERTY(QString keyFieldLabel READ keyFieldLabel NOTIFY changed)
  Q_PROPERTY(QString canonicalCombo READ canonicalCombo NOTIFY changed)
  Q_PROPERTY(QVariantList pressedKeys READ pressedKeysForQml NOTIFY changed)
  // The window whose key events are recorded.
  Q_PROPERTY(QObject* keySource READ keySource WRITE setKeySource NOTIFY keySourceChanged)

 public:
  explicit KeyComboRecorder(QObject* parent = nullptr);
  ~KeyComboRecorder() override;

  bool isRecording() const { return recording_; }
  QString keyFieldText() const { return fieldText_; }
  QString keyFieldLabel() const;
  QString canonicalCombo() const { return canonical_; }
  const QList<quint16>& pressedKeys() const { return pressed_; }
  const QHash<quint16, QString>& displayTokens() const { return displayTokens_; }
  QObject* keySource() const { return keySource_; }
  void setKeySource(QObject* source);

  // Edit mode: the field shows the stored combination as stored, the canonical string is it trimmed.
  Q_INVOKABLE void loadStored(const QString& combination);
  Q_INVOKABLE void record();
  Q_INVOKABLE void stop();
  Q_INVOKABLE void clear();

  // One raw key event; true when it was taken (every key event while recording).
  bool handleKeyEvent(QKeyEvent* event);

  QString formatCanonicalCombo() const;
  QString formatDisplayCombo() const;
  QVariantList pressedKeysForQml() const;

 Q_SIGNALS:
  void changed();
  void keySourceChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const KeyboardLayout* layout() const;
  std::optional<QString> displayTokenOfPress(const QKeyEvent& event, quint16 usage) const;
  std::optional<QString> layoutDisplayToken(quint16 usage) const;
  void setRecording(bool recording);

  bool recording_ = false;
  bool suspended_ = false;
  QList<quint16> pressed_;
  QHash<quint16, QString> displayTokens_;
  QString canonical_;
  QString fieldText_;
  QPointer<QObject> keySource_;
};

}  // namespace scrivo
