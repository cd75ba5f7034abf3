#pragma once
// The user's e-mail reply style: one free text kept on the backend and cached in the preference
// "email_reply_style", so that it is at hand before the server answers.
#include <QCoroTask>
#include <QObject>
#include <QString>

#include "services/app_http.h"
#include "services/auth_session.h"

namespace scrivo {

class EmailReplySettingsService : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString emailReplyStyle READ emailReplyStyle NOTIFY changed)
  Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)

 public:
  explicit EmailReplySettingsService(AuthSession& session, QObject* parent = nullptr);

  // The preference first, then the server while a user is signed in; always ends loaded.
  QCoro::Task<> initialize();
  // Reloads the style from the server; never raises.
  QCoro::Task<> fetchFromServer();
  // Saves a new style locally and, while signed in, on the server; never raises. True only when the
  // backend took it (a 2xx, after the one resend on 401).
  QCoro::Task<bool> updateReplyStyle(QString text);
  // Drops the user's style (sign-out or a change of user); the preference stays.
  void clear();

  const QString& emailReplyStyle() const { return emailReplyStyle_; }
  bool isLoaded() const { return isLoaded_; }

 Q_SIGNALS:
  void changed();

 private:
  // Sends once, and once more with fresh headers when a 401 is answered by a successful refresh.
  QCoro::Task<HttpResponse> sendWithAuth(QByteArray method, QByteArray body);
  void storePreference();

  AuthSession& session_;
  QString emailReplyStyle_;
  bool isLoaded_ = false;
  // Bumped by clear(): a fetch that began for an earlier user must not fill in the next one's style.
  quint64 generation_ = 0;
};

}  // namespace scrivo
