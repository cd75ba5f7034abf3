#include "main_backend/navigator.h"

#include <QFile>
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
      {QStringLiteral("/signin"), QStringLiteral("SignInPage"), QStringLiteral("ui/auth/SignInPage.qml")},
      {QStringLiteral("/signup"), QStringLiteral("SignUpPage"), QStringLiteral("ui/auth/SignUpPage.qml")},
      {QStringLiteral("/forgot-password"), QStringLiteral("ForgotPasswordPage"), QStringLiteral("ui/auth/ForgotPasswordPage.qml")},
      {QStringLiteral("/reset-password"), QStringLiteral("ResetPasswordPage"), QStringLiteral("ui/auth/ResetPasswordPage.qml")},
      {QStringLiteral("/settings"), QStringLiteral("SettingsPage"), QStringLiteral("ui/settings_page/SettingsPage.qml")},
      {QStringLiteral("/sound-settings"), QStringLiteral("SoundSettingsPage"), QStringLiteral("ui/sounds/SoundSettingsPage.qml")},
      {QStringLiteral("/email-reply-settings"), QStringLiteral("EmailReplySettingsPage"), QStringLiteral("ui/settings/EmailReplySettingsPage.qml")},
      {QStringLiteral("/startup-settings"), QStringLiteral("StartupSettingsPage"), QStringLiteral("ui/settings/StartupSettingsPage.qml")},
      {QStringLiteral("/theme-settings"), QStringLiteral("ThemeSettingsPage"), QStringLiteral("ui/settings/ThemeSettingsPage.qml")},
      {QStringLiteral("/custom-hotkeys"), QStringLiteral("CustomHotkeyPage"), QStringLiteral("ui/hotkeys/CustomHotkeyPage.qml")},
      {QStringLiteral("/user-management"), QStringLiteral("UserManagementPage"), QStringLiteral("ui/user/UserManagementPage.qml")},
      {QStringLiteral("/analytics"), QStringLiteral("AnalyticsDashboardPage"), QStringLiteral("ui/analytics/AnalyticsDashboardPage.qml")},
      {QStringLiteral("/activity"), QStringLiteral("ActivityLogPage"), QStringLiteral("ui/analytics/ActivityLogPage.qml")},
  };
  return table;
}

QUrl Navigator::viewOf(const QString& screenName, const QString& viewPath) {
  if (QFile::exists(QStringLiteral(":/") + viewPath)) return QUrl(QStringLiteral("qrc:/") + viewPath);
  Q_UNUSED(screenName);
  return QUrl(QStringLiteral("qrc:/ui/shell/PlaceholderPage.qml"));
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

bool Navigator::push(const QString& name, const QVariant& argument, bool replace) {
  for (const Route& route : routes()) {
    if (route.name != name) continue;
    QVariantMap properties{{QStringLiteral("screenName"), route.screenName},
                           {QStringLiteral("routeName"), route.name}};
    // The reset-password screen takes its argument as the token only when it is a text.
    if (argument.isValid() && !argument.isNull()) {
      if (name != QLatin1String("/reset-password") || argument.typeId() == QMetaType::QString)
        properties.insert(QStringLiteral("routeArgument"), argument);
    }
    Q_EMIT navigated(name, properties.value(QStringLiteral("routeArgument")));
    Q_EMIT pushRequested(viewOf(route.screenName, route.viewPath), properties, replace);
    return true;
  }
  return false;
}

bool Navigator::pushNamed(const QString& name, const QVariant& argument) { return push(name, argument, false); }

bool Navigator::pushReplacementNamed(const QString& name, const QVariant& argument) { return push(name, argument, true); }

void Navigator::pushPage(const QUrl& view, const QVariantMap& properties) {
  Q_EMIT pushRequested(view, properties, false);
}

void Navigator::pop() { Q_EMIT popRequested(false); }

void Navigator::popToRoot() { Q_EMIT popRequested(true); }

void Navigator::reportPopped(const QString& uncoveredRoute) { Q_EMIT didPopNext(uncoveredRoute); }

}  // namespace scrivo
