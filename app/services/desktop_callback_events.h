#pragma once
// The application-wide broadcast of password-reset tokens that arrive through the URL scheme.
// A token published while nobody listens is lost.
#include <QObject>
#include <QString>

namespace scrivo {

class DesktopCallbackEvents : public QObject {
  Q_OBJECT
 public:
  // The one process-wide instance, made on first use.
  static DesktopCallbackEvents& instance();

  // Publishes the trimmed token unless it is blank.
  static void notifyPasswordReset(const QString& token);

 Q_SIGNALS:
  void passwordReset(const QString& token);

 private:
  DesktopCallbackEvents() = default;
};

}  // namespace scrivo
