#pragma once
// A screen in the real main window on the real X server: the stand-in backend on 127.0.0.2, the
// application root over the fake platform (manual clock), and the program's own window view
// (Main.qml with its shell view), with helpers to find, click and type into items and to read what
// the window shows.
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <memory>

#include "ui/shell/entry_point.h"
#include "support/auth_fixture.h"

#include <QQmlEngine>

namespace scrivo::test {

// The bytes another X client (xclip) reads from the CLIPBOARD selection. xclip runs while this event
// loop serves the selection, so the wait is the loop's, never a blocking one.
QByteArray clipboardAsOtherClientsSeeIt();

class ScreenFixture : public AuthFixture {
 public:
  // The window's smallest size, the size it opens at, and a tall one.
  static constexpr QSize kSmallest{720, 520};
  static constexpr QSize kDefault{1000, 700};
  static constexpr QSize kTall{1000, 900};

  void SetUp() override;
  void TearDown() override;

  // Starts the root and shows the main window at `size`.
  void startApp(QSize size = kDefault);
  // Starts the root over a session signed in before the start.
  void startSignedIn(const QString& email = QStringLiteral("ada@example.com"), QSize size = kDefault);

  ScrivoApp& app() { return *host->app(); }
  AuthService& appAuth();
  Navigator& navigator() { return app().navigator(); }
  QQuickWindow* window() const { return window_.get(); }
  QQmlEngine& engine() { return *engine_; }

  // The first item of the window (in the order of the item tree) with this objectName, or null.
  QQuickItem* item(const QString& objectName) const;
  // The first visible item of that name, popups of the window included; one under a hidden parent
  // does not count.
  QQuickItem* visible(const QString& objectName) const;
  // Every item of the window whose class name (C++ or QML), or that of a class it derives from, starts
  // with `typeName`.
  QList<QQuickItem*> itemsOfType(const QString& typeName) const;
  QStringList visibleTexts() const { return visibleTextsOf(window_ ? window_->contentItem() : nullptr); }
  // Runs the event loop (and what is due on the manual clock) until the window shows `text`.
  ::testing::AssertionResult waitForText(const QString& text, int timeoutMs = 20000);
  // Waits until the item shows; it must have the keyboard focus from that moment, so that keys typed at
  // once (a dialog's opening transition still running) reach it.
  ::testing::AssertionResult shownWithTheFocus(const QString& objectName, int timeoutMs = 20000);

  // Clicks the item's centre once no page slides and no popup opens or closes.
  void click(QQuickItem* target);
  // Waits until no page slides and no popup opens or closes.
  void waitForTransitions();
  // Waits until no page slides, no popup is opening or closing and the window has laid out its items.
  void waitUntilLaidOut();
  void type(QQuickItem* target, const QString& text);
  // The keyboard alone: a key, or text typed, into whatever has the focus now.
  void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void typeKeys(const QString& text);
  // The nearest named item around the keyboard focus (a control's focus may sit on an inner item).
  QString focusedName() const;
  // Tabs on from wherever the focus is until `name` has it; false after a full round without it.
  bool tabTo(const QString& name);

  // Switches the interface language (one of the eight codes) or theme through the services.
  void setLanguage(const QString& code);
  void setDark(bool dark);
  // The Material theme the window's controls draw with now (its attached Material.theme is dark).
  bool windowMaterialIsDark() const;

  // The requests the stand-in received, oldest first.
  QList<standin::LoggedRequest> requestLog() const { return server->requestLog(); }

  // What the window shows once its animations have ended.
  QImage stillFrame();
  // Saves what the window shows once its animations have ended.
  bool saveScreenshot(const QString& path);

  // The warnings and errors Qt reported about the program's views (qrc:/Scrivo/...) since SetUp.
  QStringList qmlWarnings() const { return qmlWarnings_; }

  std::unique_ptr<AppHost> host;

 private:
  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  QStringList qmlWarnings_;
  QtMessageHandler previousHandler_ = nullptr;
};

}  // namespace scrivo::test
