#pragma once
// What the session shell drives in the services of the container. The application root implements
// it over its container; each operation is one step the shell takes.
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace scrivo {

class ShellServices {
 public:
  virtual ~ShellServices() = default;

  // Calls `onChange` after each change of the session (nothing while the container has no session
  // service) or of the interface language; the connection ends with `context`.
  virtual QMetaObject::Connection followSession(QObject* context, std::function<void()> onChange) = 0;
  virtual QMetaObject::Connection followLocale(QObject* context, std::function<void()> onChange) = 0;
  virtual bool isSignedIn() const = 0;
  // The text form of the user record's "id", else of its "email"; nothing without both.
  virtual std::optional<QString> userKey() const = 0;
  virtual bool requiresEmailVerification() const = 0;
  virtual std::optional<QString> userEmail() const = 0;
  virtual QCoro::Task<> getUserProfile() = 0;

  // GET <API base URL>/health without headers, 6 s limit: true for a 2xx status.
  virtual QCoro::Task<bool> isServerHealthy() = 0;

  // Hands the social sign-in service to the URL-scheme service, and takes it back.
  virtual void attachUrlScheme() = 0;
  virtual void disposeUrlScheme() = 0;

  virtual QCoro::Task<> initializeTray(bool signedIn) = 0;
  virtual QCoro::Task<> refreshTrayMenu(bool signedIn) = 0;

  // Looks up the transformer (creating it and its services) and gives it to the hotkey manager;
  // answers its text form for the log. Raises when it cannot.
  virtual QString wireTransformerIntoHotkeys() = 0;
  virtual QCoro::Task<> ensureDesktopPermissions() = 0;
  virtual QCoro::Task<> refreshAutomaticPaste() = 0;
  virtual QCoro::Task<> registerHotkeys(bool force) = 0;
  virtual QCoro::Task<> ensureHotkeysRegistered(bool force) = 0;
  // Keeps the hotkey manager's custom hotkeys in step with the AI service client's list: its change
  // callback, its initialisation, and each of its notifications.
  virtual void followCustomHotkeys() = 0;

  // AI service client, statistics, e-mail reply style and sounds forget the user's data.
  virtual void clearUserScopedServices() = 0;
  // Fetches the user's data again, all at once: AI service client, e-mail reply style, statistics.
  virtual QCoro::Task<> reloadUserServices() = 0;
  virtual QCoro::Task<> fetchEmailReplyStyle() = 0;
};

}  // namespace scrivo
