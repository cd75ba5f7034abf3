#pragma once
// The custom hotkeys screen's state: the statistics and tiles read from the service, the reload, and
// the toggle and delete of a record with their messages. One request per record at a time; results
// that arrive after the screen went away show nothing.
#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "platform/change_listeners.h"
#include "services/custom_hotkey.h"
#include "utils/attempt.h"

namespace scrivo {

class AppLocalizations;

class BackendAIService;

class CustomHotkeyPageController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(scrivo::BackendAIService* service READ service WRITE setService NOTIFY serviceChanged REQUIRED)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
  Q_PROPERTY(int totalCount READ totalCount NOTIFY listsChanged)
  Q_PROPERTY(int activeCount READ activeCount NOTIFY listsChanged)
  Q_PROPERTY(int inactiveCount READ inactiveCount NOTIFY listsChanged)
  Q_PROPERTY(int defaultCount READ defaultCount NOTIFY listsChanged)
  Q_PROPERTY(QVariantList tiles READ tiles NOTIFY listsChanged)
  Q_PROPERTY(QVariantList defaultTiles READ defaultTiles NOTIFY listsChanged)

 public:
  explicit CustomHotkeyPageController(QObject* parent = nullptr);

  void classBegin() override {}
  // Its view made it: the first load after the view's first frame.
  void componentComplete() override;

  BackendAIService* service() const { return service_; }
  void setService(BackendAIService* service);
  bool isLoading() const { return loading_; }
  int totalCount() const;
  int activeCount() const;
  int inactiveCount() const { return totalCount() - activeCount(); }
  int defaultCount() const;
  // Per record: "id", "keyCombination", "name", "description" (empty for none), "usage" ("" or "n uses"),
  // "active", and "record" for the editor.
  QVariantList tiles() const;
  // Per built-in entry: "keyCombination", "name", "description", "hasDescription".
  QVariantList defaultTiles() const;

  Q_INVOKABLE void refresh();
  QCoro::Task<> refreshData();
  // `id` is the record's "id" as text; `wasActive` its "is_active" before the toggle.
  Q_INVOKABLE void toggle(const QString& id, bool wasActive);
  QCoro::Task<> toggleHotkey(QString id, bool wasActive);
  Q_INVOKABLE void remove(const QString& id);
  QCoro::Task<> deleteHotkey(QString id);
  Q_INVOKABLE static QString deleteConfirmationText(const QString& name);

 Q_SIGNALS:
  void serviceChanged();
  void loadingChanged();
  void listsChanged();
  // A message bar of 4 seconds.
  void messagePosted(const QString& text);

 private:
  const AppLocalizations& texts() const;
  using Change = QCoro::Task<bool> (BackendAIService::*)(QString id);
  // A toggle or delete of record `id`, unless one runs for it: its message, and a reload after a success.
  QCoro::Task<> changeHotkey(QString id, Change change, QString failurePrefix, QString successText);

  QPointer<BackendAIService> service_;
  bool loading_ = false;
  int refreshes_ = 0;
  QVariantList shownTiles_;  // the tiles when the bindings last changed them
  ChangeListeners::Handle bindingListening_;
  QSet<QString> busy_;  // records with a request under way
};

}  // namespace scrivo
