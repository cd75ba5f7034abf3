#pragma once
// The client of the backend's AI endpoints: one transformation, the run of a custom hotkey, the
// user's custom hotkeys with the built-in descriptions, their editing, and the activity history.
#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

#include "services/app_http.h"
#include "services/auth_session.h"
#include "services/request_headers.h"
#include "utils/json_util.h"
#include "services/custom_hotkey.h"
#include "utils/attempt.h"
#include "utils/errors.h"

namespace scrivo {

// The backend refused the input as too long; `maxChars` is the most it accepts.
class InputTooLongException : public ScrivoError {
 public:
  explicit InputTooLongException(int maxChars);
  int maxChars() const { return maxChars_; }
  QString toString() const override;

 private:
  int maxChars_;
};

class BackendAIService : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList customHotkeys READ customHotkeysForView NOTIFY changed)
  Q_PROPERTY(QVariantList defaultHotkeys READ defaultHotkeysForView NOTIFY changed)

 public:
  // Callbacks of a request, awaited before the request goes on.
  using Callback = std::function<QCoro::Task<>()>;
  using CustomHotkeysListener = std::function<void(const std::vector<CustomHotkey>&)>;

  // The five fields of a custom hotkey that the editor writes.
  struct HotkeyFields {
    QString actionType;
    QString keyCombination;
    QString name;
    QString promptTemplate;
    Json settings = Json::object();
    // The request body of a create or an update, keys in this order.
    Json toBody() const;
  };

  static constexpr int kTransformTimeoutMs = 30'000;
  static constexpr int kHistoryProbeTimeoutMs = 5'000;
  static constexpr int kActivityHistoryTimeoutMs = 10'000;

  explicit BackendAIService(AuthSession& session, QObject* parent = nullptr);

  // One transformation; the instruction only chooses the type and is never sent. Returns the answer.
  QCoro::Task<QString> transformText(QString instruction, QString inputText,
                                     std::optional<QString> emailReplySentiment,
                                     std::optional<QString> emailReplyStyle, Callback onFailure,
                                     Callback onSuccess);
  QCoro::Task<QString> executeCustomHotkey(QString hotkeyId, QString inputText, Callback onFailure,
                                           Callback onSuccess);

  // Loads the user's data after sign-in or a session reload; never raises.
  QCoro::Task<> initialize();
  // Drops the user's data (sign-out, change of user).
  void clear();

  // Refreshes both lists; never raises.
  QCoro::Task<> fetchCustomHotkeys();
  // The created record, or nothing when the reply holds none.
  QCoro::Task<std::optional<Json>> createCustomHotkey(HotkeyFields fields);
  QCoro::Task<Json> updateCustomHotkey(QString id, HotkeyFields fields);
  QCoro::Task<bool> deleteCustomHotkey(QString id);
  QCoro::Task<bool> toggleCustomHotkey(QString id);

  // One page of the activity history.
  struct ActivityPage {
    Json items = Json::array();   // the activity records, as received
    int page = 1;                 // the page asked for when the backend names none
    int limit = 20;
    std::optional<qint64> total;  // the number of items when the backend names none; nothing when not an integer
    bool hasMore = false;
  };
  // `queryType` is empty for all, "text_transformation" or "custom_hotkey".
  QCoro::Task<ActivityPage> fetchActivityHistory(int page, QString searchText = {}, QString queryType = {},
                                         std::optional<QDateTime> startDate = {},
                                         std::optional<QDateTime> endDate = {});
  // The start-up probe of the history; never raises.
  QCoro::Task<> fetchTransformationHistory();

  const std::vector<CustomHotkey>& customHotkeys() const { return customHotkeys_; }
  const Json& defaultHotkeys() const { return defaultHotkeys_; }

  // Called with the active records after every successful fetch, and with an empty list whenever
  // the list is dropped.
  CustomHotkeysListener onCustomHotkeysChanged;

  // "email_reply", "summarize", "explain" or "rewrite", from the instruction's words.
  static QString transformationTypeFor(const QString& instruction);

  // Readers of the backend's replies; each raises the error the request reports.
  // A reply of any status but 401: the reply itself for 2xx, else InputTooLongException or Exception.
  static Json readReply(int status, Json reply);
  // The "data" of a successful list reply: the records and the default hotkeys.
  struct HotkeyList {
    std::vector<CustomHotkey> records;
    Json defaults = Json::array();
  };
  static HotkeyList readCustomHotkeyList(const Json& data);
  // One history page; a "history" that is no list, a "pagination" that is no object, or a "page"
  // that is no whole number in range raises TypeError.
  static ActivityPage readActivityPage(const Json& reply, int page);

 Q_SIGNALS:
  void changed();

 private:
  QUrl endpoint(const QString& pathAndQuery) const;
  QCoro::Task<Json> handleResponse(HttpResponse response);
  QCoro::Task<HttpResponse> send(QByteArray method, QString pathAndQuery, QByteArray body = {},
                                 std::optional<int> timeoutMs = {});
  QCoro::Task<> maybeFetchCustomHotkeys();
  // The requests of the two runs, without their failure handling.
  QCoro::Task<QString> requestTransform(QString instruction, QString inputText, std::optional<QString> emailReplySentiment,
                                        std::optional<QString> emailReplyStyle, Callback onSuccess);
  QCoro::Task<QString> requestCustomHotkey(QString hotkeyId, QString inputText, Callback onSuccess);
  // What both runs do after a failure: an over-long input is raised as it is (nothing was sent);
  // otherwise `onFailure` runs and the error is logged after `logLead`.
  static QCoro::Task<> afterFailedRun(Attempt<QString> run, Callback onFailure, QString logLead);
  // One edit of a custom hotkey: "/hotkeys" (with the id and the suffix when given), the reply's
  // "success", then a refresh of the list. A failure is logged and raised as "Failed to <verb> custom
  // hotkey: <error>" (a create raises the server's own message bare). Answers the reply.
  struct HotkeyEdit {
    QString verb;  // "create", "update", "delete", "toggle"
    QByteArray method;
    std::optional<QString> id;
    QString pathSuffix;
    QByteArray body;
  };
  QCoro::Task<Json> editCustomHotkey(HotkeyEdit edit);
  void notifyListeners();
  void announceHotkeys(const std::vector<CustomHotkey>& records);
  QVariantList customHotkeysForView() const;
  QVariantList defaultHotkeysForView() const { return toVariant(defaultHotkeys_).toList(); }

  AuthSession& session_;
  std::vector<CustomHotkey> customHotkeys_;
  Json defaultHotkeys_ = Json::array();
};

}  // namespace scrivo
