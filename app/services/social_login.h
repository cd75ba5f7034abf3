#pragma once
// What the sign-in screen needs of social sign-in: the offered providers, whether they are being
// fetched, starting the browser flow for one, and the error texts to show as message bars.
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <nlohmann/json.hpp>
#include <vector>

namespace scrivo {

// One sign-in provider offered by the backend; immutable.
struct SocialProvider {
  QString name;
  QString displayName;
  QString authUrl;
  bool enabled = false;

  // Strict: each of the four keys must be present with its own type, else TypeError.
  static SocialProvider fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
  QString toString() const;
  bool operator==(const SocialProvider&) const = default;
};

class SocialLogin : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  virtual std::vector<SocialProvider> providers() const = 0;
  virtual bool isLoadingProviders() const = 0;
  // Opens the provider's page in the browser; true when it was opened (not that sign-in succeeded).
  virtual QCoro::Task<bool> startSocialLogin(QString providerName) = 0;

 Q_SIGNALS:
  // After every change of the provider list or of the loading flag.
  void changed();
  // A sign-in failure the user must see.
  void oauthError(const QString& text);
};

}  // namespace scrivo
