#pragma once
// Moves text between the application the user works in (the target) and the engine: remembers the
// front-most application at each hotkey press, copies the selection through the clipboard, puts an
// answer on the clipboard and pastes it, and owns the automatic-paste setting. Every wait is a timer,
// so the event loop stays free to serve the clipboard to other programs meanwhile.
#include <QObject>
#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace scrivo {

class AssetAudioPlayer;

class KeystrokeSender : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool macOSAutomaticPasteEnabled READ macOSAutomaticPasteEnabled NOTIFY macOSAutomaticPasteEnabledChanged)

 public:
  struct HotkeyInput {
    bool fromClipboard = false;  // the earlier clipboard text stands in for a selection
    QString text;
  };
  // The remembered target application (process-wide).
  struct Target {
    std::optional<int> pid;
    std::optional<QString> bundleId;  // never empty
  };
  // Why, in a Wayland session, no native window got the answer by a paste.
  enum class Unpasted {
    ClipboardUnreachable,  // this program's clipboard does not reach the other windows
    ClipboardRefused,      // the clipboard did not take the answer
    KeystrokesRefused,     // the desktop refused the paste keystroke or failed to post it
    NoKeystrokes,          // the desktop posts no keystrokes for programs
  };
  Q_ENUM(Unpasted)

  static constexpr const char* kAutomaticPastePreference = "macos_automatic_copy_paste_enabled";

  explicit KeystrokeSender(QObject* parent = nullptr);
  ~KeystrokeSender() override;

  QCoro::Task<> init();
  QCoro::Task<> refreshMacOSAutomaticPasteIfNeeded();
  // False when enabling failed because a permission is still missing.
  QCoro::Task<bool> setMacOSAutomaticPasteEnabled(bool enabled);
  bool macOSAutomaticPasteEnabled() const { return macOSAutomaticPasteEnabled_; }

  // Remembers the front-most application; blocks until the system tool has answered. Without the
  // macOS tools the runner's channel is asked instead, without blocking.
  static void captureMacOSFrontmostApplication();
  // Forgets the current target; the last known one stays.
  static void clearMacOSFrontmostApplication();
  static Target currentTarget();
  static Target lastKnownTarget();

  QCoro::Task<std::optional<HotkeyInput>> resolveHotkeyInputText();
  QCoro::Task<std::optional<QString>> copySelection(std::optional<QString> snapshot);
  // True when the paste keystroke was posted into the target. In a Wayland session, an answer that
  // no native window will get announces itself to `answerNotPasted` instead.
  QCoro::Task<bool> pasteReplacement(QString text);
  QCoro::Task<std::optional<QString>> getCurrentClipboardText();
  void setClipboardText(const QString& text);
  QCoro::Task<> playCompletionBeep();

#ifdef SCRIVO_TEST_SEAMS
  // Forgets every remembered target.
  static void resetTargetsForTesting();
#endif

 Q_SIGNALS:
  void macOSAutomaticPasteEnabledChanged();
  // The answer was not pasted in a Wayland session, where a paste by hand may not reach the window
  // either; `detail` is the means' own words, possibly empty.
  void answerNotPasted(const QString& answer, scrivo::KeystrokeSender::Unpasted why, const QString& detail);

 private:
  enum class Keystroke { Copy, Paste };

  QCoro::Task<std::optional<QString>> readClipboardTextReliably();
  QCoro::Task<std::optional<QString>> copySelectionImpl(std::optional<QString> snapshot);
  QCoro::Task<bool> postKeystroke(Keystroke keystroke);
  QCoro::Task<bool> focusMacOSFrontmostApp();
  static QCoro::Task<> ensureTargetKnown();
  static QCoro::Task<> captureThroughChannel();
  static void applyCapturedApplication(int pid, const QString& bundleId);
  static void restoreLastKnownTarget();
  void setFlag(bool enabled);

  std::unique_ptr<AssetAudioPlayer> player_;
  bool macOSAutomaticPasteEnabled_ = false;
};

}  // namespace scrivo
