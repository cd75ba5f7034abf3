#include "support/screen_fixture.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <cstdio>

#include "main_backend/global_hotkey_manager.h"
#include "services/locale_service.h"
#include "services/theme_service.h"
#include "ui/design_system/design_system_types.h"

namespace scrivo::test {

namespace {
void collectItems(QQuickItem* item, QList<QQuickItem*>& items) {
  items.append(item);
  for (QQuickItem* child : item->childItems()) collectItems(child, items);
}

// The running fixture's list of warnings, and the handler it hands every message on to.
QStringList* warningsOfRunningFixture = nullptr;
QtMessageHandler handlerBeforeFixture = nullptr;

void collectViewWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool aboutViews = message.contains(QLatin1String("qrc:/Scrivo/")) ||
                          QString::fromUtf8(context.file ? context.file : "").startsWith(QLatin1String("qrc:/Scrivo/"));
  if (warningsOfRunningFixture && type != QtDebugMsg && type != QtInfoMsg && aboutViews) warningsOfRunningFixture->append(message);
  if (handlerBeforeFixture)
    handlerBeforeFixture(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(message));
}
}  // namespace

void ScreenFixture::SetUp() {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "screen tests run on a real X server";
  AuthFixture::SetUp();
  GlobalHotkeyManager::resetForTesting();
  qmlWarnings_.clear();
  warningsOfRunningFixture = &qmlWarnings_;
  previousHandler_ = qInstallMessageHandler(collectViewWarnings);
  handlerBeforeFixture = previousHandler_;
}

void ScreenFixture::TearDown() {
  // The window's animations end before it goes: one still running would write to its deleted items.
  // A window closed by the case has nothing to draw.
  if (window_ && window_->isExposed()) stillFrame();
  window_.reset();
  engine_.reset();
  // Requests still on their way finish before their services go. Nothing marks their end (some of
  // the program's own tasks run for its whole life), so this is a pause, with no check after it.
  for (int i = 0; i < 40; ++i) {
    fakeClock().runDue();
    processEvents(5);
  }
  host.reset();
  GlobalHotkeyManager::resetForTesting();
  qInstallMessageHandler(previousHandler_);
  warningsOfRunningFixture = nullptr;
  AuthFixture::TearDown();
}

void ScreenFixture::startApp(QSize size) {
  host = std::make_unique<AppHost>();
  host->startApp(AppBootstrapData{std::make_unique<ThemeService>(), std::make_unique<LocaleService>()});
  engine_ = std::make_unique<QQmlEngine>();
  prepareQmlEngine(*engine_);
  QQmlComponent component(engine_.get(), QUrl(kMainWindowView));
  std::unique_ptr<QObject> root(component.createWithInitialProperties({{QStringLiteral("host"), QVariant::fromValue(host.get())}}));
  ASSERT_NE(root, nullptr) << component.errorString().toStdString();
  window_.reset(qobject_cast<QQuickWindow*>(root.release()));
  ASSERT_NE(window_, nullptr);
  window_->resize(size);
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  // The first frame and the session start-up.
  holdStill(100, WaitClock::RunDue);
}

void ScreenFixture::startSignedIn(const QString& email, QSize size) {
  signIn(email);
  auth.reset();
  startApp(size);
}

AuthService& ScreenFixture::appAuth() { return app().services().get<AuthService>(); }

QQuickItem* ScreenFixture::item(const QString& objectName) const {
  for (QQuickItem* candidate : itemsOfType(QString()))
    if (candidate->objectName() == objectName) return candidate;
  return nullptr;
}

namespace {
QQuickItem* firstVisibleNamed(QQuickItem* from, const QString& name) {
  if (!from || !from->isVisible()) return nullptr;
  if (from->objectName() == name) return from;
  for (QQuickItem* child : from->childItems())
    if (QQuickItem* found = firstVisibleNamed(child, name)) return found;
  return nullptr;
}
}  // namespace

QQuickItem* ScreenFixture::visible(const QString& objectName) const {
  return firstVisibleNamed(window_ ? window_->contentItem() : nullptr, objectName);
}

QList<QQuickItem*> ScreenFixture::itemsOfType(const QString& typeName) const {
  QList<QQuickItem*> all;
  if (window_) collectItems(window_->contentItem(), all);
  if (typeName.isEmpty()) return all;
  QList<QQuickItem*> matching;
  for (QQuickItem* candidate : all) {
    // The item's own class or one it derives from: a style's StackView is a QML type over QQuickStackView.
    for (const QMetaObject* type = candidate->metaObject(); type; type = type->superClass()) {
      if (QString::fromLatin1(type->className()).startsWith(typeName)) {
        matching.append(candidate);
        break;
      }
    }
  }
  return matching;
}

::testing::AssertionResult ScreenFixture::waitForText(const QString& text, int timeoutMs) {
  if (waitUntil([&] { return visibleTexts().contains(text); }, WaitClock::RunDue, timeoutMs)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is not on screen; it shows ["
                                       << visibleTexts().join(" | ").toStdString() << "]";
}

::testing::AssertionResult ScreenFixture::shownWithTheFocus(const QString& objectName, int timeoutMs) {
  if (!waitUntil([&] {
        QQuickItem* target = item(objectName);
        return target && target->isVisible();
      }, WaitClock::RunDue, timeoutMs))
    return ::testing::AssertionFailure() << objectName.toStdString() << " does not show";
  if (item(objectName)->hasActiveFocus()) return ::testing::AssertionSuccess();
  QQuickItem* focus = window_->activeFocusItem();
  return ::testing::AssertionFailure() << objectName.toStdString() << " shows without the focus; it is on "
                                       << (focus ? focus->objectName().toStdString() + " (" + focus->metaObject()->className() + ")"
                                                 : std::string("nothing"));
}

QByteArray clipboardAsOtherClientsSeeIt() {
  QProcess xclip;
  xclip.start(QStringLiteral("/usr/bin/xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
  if (!xclip.waitForStarted(3000)) return "<xclip did not start>";
  waitUntil([&] { return xclip.state() == QProcess::NotRunning; }, WaitClock::Stopped, 5000);
  return xclip.readAllStandardOutput();
}

void ScreenFixture::waitForTransitions() {
  // A StackView takes no clicks while a page slides in or out, and a modal popup takes the press until
  // its closing transition has ended, as for a user; under load either can outlast any fixed pause.
  const auto moving = [&] {
    for (QQuickItem* candidate : itemsOfType(QString())) {
      if (candidate->inherits("QQuickStackView") && candidate->property("busy").toBool()) return true;
      // A popup is opened or closed for good once its transition has ended. Popups are objects of the
      // items they are declared in.
      for (QObject* child : candidate->children())
        if (child->inherits("QQuickPopup") && child->property("visible").toBool() != child->property("opened").toBool()) return true;
    }
    return false;
  };
  EXPECT_TRUE(waitUntil([&] { return !moving(); }, WaitClock::Stopped, 10000)) << "a page or a popup kept moving";
}

void ScreenFixture::waitUntilLaidOut() {
  waitForTransitions();
  EXPECT_TRUE(waitUntil([&] { return !QQuickTest::qIsPolishScheduled(window_.get()); }, WaitClock::Stopped, 10000))
      << "the window kept laying out its items";
}

void ScreenFixture::click(QQuickItem* target) {
  ASSERT_NE(target, nullptr);
  // A popup's contents may be made again while it opens: the item of that name is clicked then.
  const QPointer<QQuickItem> held(target);
  const QString name = target->objectName();
  waitForTransitions();
  target = held ? held.data() : (name.isEmpty() ? nullptr : item(name));
  ASSERT_NE(target, nullptr) << "the item to click went while a transition ran";
  const QPointF center = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
  QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, center.toPoint());
  processEvents();
}

void ScreenFixture::type(QQuickItem* target, const QString& text) {
  ASSERT_NE(target, nullptr);
  target->forceActiveFocus();
  // Key events with their text, so any character arrives (QTest types Latin-1 only into windows).
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
    QGuiApplication::sendEvent(window_.get(), &press);
    QGuiApplication::sendEvent(window_.get(), &release);
  }
  processEvents();
}

void ScreenFixture::pressKey(int key, Qt::KeyboardModifiers modifiers) {
  ASSERT_NE(window_, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QGuiApplication::sendEvent(window_.get(), &press);
  QGuiApplication::sendEvent(window_.get(), &release);
  processEvents();
}

QString ScreenFixture::focusedName() const {
  QQuickItem* focused = window_ ? window_->activeFocusItem() : nullptr;
  while (focused && focused->objectName().isEmpty()) focused = focused->parentItem();
  return focused ? focused->objectName() : QString();
}

bool ScreenFixture::tabTo(const QString& name) {
  for (int i = 0; i < 60; ++i) {
    if (focusedName() == name) return true;
    pressKey(Qt::Key_Tab);
    // A focus change may start a transition, on the manual clock or a page's own: the next Tab waits
    // for it to end.
    fakeClock().advance(5);
    waitForTransitions();
  }
  return false;
}

void ScreenFixture::typeKeys(const QString& text) {
  ASSERT_NE(window_, nullptr);
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
    QGuiApplication::sendEvent(window_.get(), &press);
    QGuiApplication::sendEvent(window_.get(), &release);
  }
  processEvents();
}

bool ScreenFixture::windowMaterialIsDark() const {
  if (!window_) return false;
  // Evaluated in the window's own file, whose imports name the Material style.
  QQmlExpression expression(qmlContext(window_.get()), window_.get(), QStringLiteral("Material.theme === Material.Dark"));
  const QVariant dark = expression.evaluate();
  if (expression.hasError()) ADD_FAILURE() << expression.error().toString().toStdString();
  return dark.toBool();
}

void ScreenFixture::setLanguage(const QString& code) {
  await(app().services().get<LocaleService>().setLocaleCode(code));
  processEvents();
}

void ScreenFixture::setDark(bool dark) {
  await(app().services().get<ThemeService>().setThemeMode(dark ? ThemeService::ThemeMode::Dark : ThemeService::ThemeMode::Light));
  processEvents();
}

QImage ScreenFixture::stillFrame() {
  // A running animation (the theme's colour change, a page sliding in) shows as a change between two
  // frames a moment apart. A small one that never ends (a status dot breathing) changes a few pixels
  // only. After the limit the last frame is taken as it is.
  const auto nearlyTheSame = [](const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    qint64 samples = 0, differing = 0;
    for (int y = 0; y < a.height(); y += 2)
      for (int x = 0; x < a.width(); x += 2, ++samples)
        if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    return differing * 500 <= samples;  // at most one in 500
  };
  waitForTransitions();
  QImage previous = window_->grabWindow();
  const QDeadlineTimer limit(5000);
  for (;;) {
    holdStill(100);
    QImage current = window_->grabWindow();
    if (nearlyTheSame(current, previous) || limit.hasExpired()) return current;
    previous = std::move(current);
  }
}

bool ScreenFixture::saveScreenshot(const QString& path) {
  const QImage image = stillFrame();
  return !image.isNull() && image.save(path);
}

}  // namespace scrivo::test
