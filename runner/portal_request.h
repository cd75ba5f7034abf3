#pragma once
// One request to the XDG desktop portal (org.freedesktop.portal.Request): the method call answers a
// request object at once, and the portal's answer comes later as that object's Response signal.
#include <QCoroTask>
#include <QDBusConnection>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace scrivo::linux_platform {

inline const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

struct PortalResponse {
  enum class Outcome { Success, Cancelled, Failed };
  Outcome outcome = Outcome::Failed;
  QVariantMap results;
  QString error;  // why, when it did not succeed: the portal's error, "cancelled", or the time limit

  bool succeeded() const { return outcome == Outcome::Success; }
};

// Calls `method` of `interface` with `arguments` followed by the options (a fresh handle_token is
// added), and waits up to `limitMs` for the Response. A portal that answers the call with an error
// fails at once.
QCoro::Task<PortalResponse> callPortalRequest(QDBusConnection bus, QString interface, QString method, QVariantList arguments,
                                              QVariantMap options, int limitMs);

// The session a CreateSession's results name ("session_handle": a string, or an object path on some
// portals); empty when none.
QString portalSessionHandle(const QVariantMap& results);

// Ends a portal session (org.freedesktop.portal.Session.Close), without waiting.
void closePortalSession(QDBusConnection bus, const QString& session);
// The same, waiting for the portal's answer: the portal takes calls on several threads, and a session
// of the same name asked for before it answered may meet the old one still there.
QCoro::Task<> endPortalSession(QDBusConnection bus, QString session);

// The version property of a portal interface; 0 when the portal does not offer it.
QCoro::Task<uint> portalInterfaceVersion(QDBusConnection bus, QString interface);

// A plain method call on the portal (no request object), waited for; the error text, or empty.
QCoro::Task<QString> callPortal(QDBusConnection bus, QString interface, QString method, QVariantList arguments);

}  // namespace scrivo::linux_platform
