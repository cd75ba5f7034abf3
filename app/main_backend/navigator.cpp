#include "main_backend/navigator.h"

#include <QFile>
#include <QMap>
#include <QPointer>

namespace scrivo {
namespace {
QPointer<Navigator>& currentNavigator() {
  static QPointer<Navigator> navigator;
  return navigator;
}
}  // namespace

Navigator::Navigator(QObject* parent) : QObject(parent) { currentNavigator() = this; }

Navigator* Navigator::current() { return currentNavigator(); }

const QList<Navigator::Route>& Navigator::routes() {
  static const QList<Route> table{
      {kRootRoute, QString()},
      {QStringLiteral("/signin"), QStringLiteral("SignInPage")},
      {QStringLiteral("/signup"), QStringLiteral("SignUpPage")},
      {QStringLiteral("/forgot-password"), QStringLiteral("ForgotPasswordPage")},
      {QStringLiteral("/reset-password"), QStringLiteral("ResetPasswordPage")},
      {QStringLiteral("/settings"), QStringLiteral("SettingsPage")},
      {QStringLiteral("/sound-settings"), QStringLiteral("SoundSettingsPage")},
      {QStringLiteral("/email-reply-settings"), QStringLiteral("EmailReplySettingsPage")},
      {QStringLiteral("/startup-settings"), QStringLiteral("StartupSettingsPage")},
      {QStringLiteral("/theme-settings"), QStringLiteral("ThemeSettingsPage")},
      {QStringLiteral("/custom-hotkeys"), QStringLiteral("CustomHotkeyPage")},
      {QStringLiteral("/user-management"), QStringLiteral("UserManagementPage")},
      {QStringLiteral("/analytics"), QStringLiteral("AnalyticsDashboardPage")},
      {QStringLiteral("/activity"), QStringLiteral("ActivityLogPage")},
  };
  return table;
}

QUrl Navigator::viewOf(const QString& screenName) {
  // Every screen's view, by its folder in the QML module "Scrivo"; the routes, the session shell's
  // root screens and the pages pushed directly all find their view here.
  static const QMap<QString, QString> views{
      {QStringLiteral("SignInPage"), QStringLiteral("auth/SignInPage.qml")},
      {QStringLiteral("SignUpPage"), QStringLiteral("auth/SignUpPage.qml")},
      {QStringLiteral("ForgotPasswordPage"), QStringLiteral("auth/ForgotPasswordPage.qml")},
      {QStringLiteral("ResetPasswordPage"), QStringLiteral("auth/ResetPasswordPage.qml")},
      {QStringLiteral("EmailVerificationPage"), QStringLiteral("auth/EmailVerificationPage.qml")},
      {QStringLiteral("BackendHomePage"), QStringLiteral("backend_home_page/BackendHomePage.qml")},
      {QStringLiteral("SettingsPage"), QStringLiteral("settings_page/SettingsPage.qml")},
      {QStringLiteral("SoundSettingsPage"), QStringLiteral("sounds/SoundSettingsPage.qml")},
      {QStringLiteral("EmailReplySettingsPage"), QStringLiteral("settings/EmailReplySettingsPage.qml")},
      {QStringLiteral("StartupSettingsPage"), QStringLiteral("settings/StartupSettingsPage.qml")},
      {QStringLiteral("ThemeSettingsPage"), QStringLiteral("settings/ThemeSettingsPage.qml")},
      {QStringLiteral("CustomHotkeyPage"), QStringLiteral("hotkeys/CustomHotkeyPage.qml")},
      {QStringLiteral("UserManagementPage"), QStringLiteral("user/UserManagementPage.qml")},
      {QStringLiteral("AnalyticsDashboardPage"), QStringLiteral("analytics/AnalyticsDashboardPage.qml")},
      {QStringLiteral("ActivityLogPage"), QStringLiteral("analytics/ActivityLogPage.qml")},
  };
  const QString module = QStringLiteral("/Scrivo/");
  const QString viewPath = views.value(screenName);
  if (!viewPath.isEmpty() && QFile::exists(QLatin1Char(':') + module + viewPath)) return QUrl(QStringLiteral("qrc:") + module + viewPath);
  return QUrl(QStringLiteral("qrc:") + module + QStringLiteral("shell/PlaceholderPage.qml"));
}

void Navigator::attach(bool attached) {
  if (attached_ == attached) return;
  attached_ = attached;
  Q_EMIT attachedChanged();
}

void Navigator::reportDepth(int depth) {
  if (depth_ == depth) return;
  depth_ = depth;
  Q_EMIT depthChanged();
}

void Navigator::reportStack(const QStringList& routeNames) {
  if (stack_ == routeNames) return;
  stack_ = routeNames;
  Q_EMIT stackChanged();
}

bool Navigator::push(const QString& name, const QVariant& argument, Mode mode) {
  for (const Route& route : routes()) {
    if (route.name != name) continue;
    QVariantMap properties{{QStringLiteral("routeName"), route.name}};
    // The root page takes its screen from the shell.
    if (!route.screenName.isEmpty()) properties.insert(QStringLiteral("screenName"), route.screenName);
    // The reset-password screen takes its argument as the token only when it is a text.
    if (argument.isValid() && !argument.isNull()) {
      if (name != QLatin1String("/reset-password") || argument.typeId() == QMetaType::QString)
        properties.insert(QStringLiteral("routeArgument"), argument);
    }
    Q_EMIT navigated(name, properties.value(QStringLiteral("routeArgument")));
    const QUrl view = viewOf(route.screenName);
    if (mode == Mode::Reset)
      Q_EMIT resetRequested(view, properties);
    else
      Q_EMIT pushRequested(view, properties, mode == Mode::Replace);
    return true;
  }
  return false;
}

bool Navigator::pushNamed(const QString& name, const QVariant& argument) { return push(name, argument, Mode::Push); }

bool Navigator::pushReplacementNamed(const QString& name, const QVariant& argument) {
  return push(name, argument, Mode::Replace);
}

bool Navigator::resetTo(const QString& name, const QVariant& argument) {
  // The root page follows the session by itself: a new one in place of the root alone would only
  // make its screen (and the home screen's start-up requests) again.
  if (name == kRootRoute && stack_ == QStringList{kRootRoute}) return true;
  return push(name, argument, Mode::Reset);
}

void Navigator::pushPage(const QUrl& view, const QVariantMap& properties) {
  Q_EMIT pushRequested(view, properties, false);
}

void Navigator::pop() {
  if (depth_ == 1) Q_EMIT backRequestedAtRoot();
  Q_EMIT popRequested(false);
}

void Navigator::popToRoot() { Q_EMIT popRequested(true); }

void Navigator::reportPopped(const QString& uncoveredRoute) { Q_EMIT didPopNext(uncoveredRoute); }

}  // namespace scrivo
