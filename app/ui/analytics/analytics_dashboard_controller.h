#pragma once
// The analytics dashboard's state and load policy: the selected period, the loads it asks the
// statistics client for (timer, change notifications of the AI service, chips, refresh), the
// 15-second guard and the rate-limit pause, and the export to the clipboard. The four tabs read
// what the pure rules of analytics_model make of the statistics held now.
#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <memory>
#include <optional>
#include <utility>

#include "main_backend/navigator.h"
#include "platform/clock.h"
#include "services/backend_ai_service.h"
#include "services/message_bars.h"
#include "services/stats_service.h"
#include "ui/analytics/analytics_model.h"

namespace scrivo {

class AppLocalizations;

class AnalyticsDashboardController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(scrivo::StatsService* stats READ stats WRITE setStats NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::BackendAIService* aiService READ aiService WRITE setAiService NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars WRITE setMessageBars NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::Navigator* navigator READ navigator WRITE setNavigator NOTIFY servicesChanged REQUIRED)
  // The interface language: its change rebuilds every tab's texts.
  Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY textsChanged)
  Q_PROPERTY(QString selectedPeriod READ selectedPeriod NOTIFY stateChanged)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
  // [{code, label}] in the chips' order.
  Q_PROPERTY(QVariantList periods READ periodsForView NOTIFY textsChanged)
  // Each tab's figures. A change is announced only when they differ from what the view has, and
  // once at the end of a load (the tabs are hidden while it runs), not at every notification of
  // the statistics client: each announcement rebuilds the whole tab.
  Q_PROPERTY(QVariantMap overview READ overview NOTIFY overviewChanged)
  Q_PROPERTY(QVariantMap hotkeys READ hotkeys NOTIFY hotkeysChanged)
  Q_PROPERTY(QVariantMap usageTrends READ usageTrends NOTIFY usageTrendsChanged)
  Q_PROPERTY(QVariantMap insights READ insightsTab NOTIFY insightsChanged)

 public:
  static constexpr qint64 kAutoRefreshMs = 120'000;
  static constexpr qint64 kDebounceMs = 3'000;
  static constexpr qint64 kSamePeriodGuardSeconds = 15;
  static constexpr qint64 kRateLimitPauseMs = 60'000;
  static const QStringList& periodCodes();

  explicit AnalyticsDashboardController(QObject* parent = nullptr);

  void classBegin() override {}
  // Its view made it: start() after the view's first frame.
  void componentComplete() override;
  ~AnalyticsDashboardController() override;

  StatsService* stats() const { return stats_; }
  void setStats(StatsService* service);
  BackendAIService* aiService() const { return ai_; }
  void setAiService(BackendAIService* service);
  MessageBars* messageBars() const { return bars_; }
  void setMessageBars(MessageBars* bars);
  Navigator* navigator() const { return navigator_; }
  void setNavigator(Navigator* target);
  QString language() const { return language_; }
  void setLanguage(const QString& code);

  QString selectedPeriod() const { return selectedPeriod_; }
  bool isLoading() const { return isLoading_; }
  // The period of the figures held now: the one they were fetched for, else the selected one.
  QString figuresPeriod() const;

  QVariantList periodsForView() const;
  QVariantMap overview() const;
  QVariantMap hotkeys() const;
  QVariantMap usageTrends() const;
  QVariantMap insightsTab() const;

  // After the screen's first frame: follows the AI service's changes, then the first load.
  Q_INVOKABLE void start();
  // The refresh button.
  Q_INVOKABLE void refresh();
  // A period chip; the selected one does nothing.
  Q_INVOKABLE void selectPeriod(const QString& code);
  // The CSV summary onto the clipboard, with its message bar.
  Q_INVOKABLE void exportAnalytics();
  // A recommendation's button: the tips dialog to open ({title, lines, button}), or an empty map
  // when the action navigated or showed a message.
  Q_INVOKABLE QVariantMap recommendationAction(const QString& actionKey);
  Q_INVOKABLE void copyText(const QString& text);
  Q_INVOKABLE void openActivityLog();
  Q_INVOKABLE void goBack();
  // Paints a chart's line (3 wide, from `lineFrom` to `lineTo` along x) and the area below it
  // (`fill` fading to transparent downwards, or flat), with a dot at each point or none: QML
  // reaches neither brush nor the area's points.
  Q_INVOKABLE void paintSeries(QObject* line, QObject* area, const QColor& lineFrom, const QColor& lineTo,
                               const QColor& fill, bool fading, bool dots) const;

  analytics::StatsSnapshot snapshot() const;

 Q_SIGNALS:
  void servicesChanged();
  void textsChanged();
  void stateChanged();
  void overviewChanged();
  void hotkeysChanged();
  void usageTrendsChanged();
  void insightsChanged();

 private:
  // Steps 1 to 9 of a load; `samePeriodGuard` false for the follow-up of a period that the held
  // figures or the chips no longer match.
  void loadAnalyticsData(bool samePeriodGuard = true);
  QCoro::Task<> load(QString period);
  void onStatsChanged();
  bool holdsOtherPeriod() const;
  void onAiServiceChanged();
  void scheduleRefresh();
  enum Tab { Overview, Hotkeys, UsageTrends, Insights, kTabCount };
  static constexpr unsigned kAllTabs = (1u << kTabCount) - 1;
  // The inputs of the tabs in `tabs` (a mask of 1 << Tab) changed.
  void invalidate(unsigned tabs);
  // Announces the tabs in `tabs` whose figures now differ from those the view has.
  void announce(unsigned tabs);
  const QVariantMap& figures(Tab tab) const;
  QVariantMap makeFigures(Tab tab) const;
  QVariantMap makeOverview() const;
  QVariantMap makeHotkeys() const;
  QVariantMap makeUsageTrends() const;
  QVariantMap makeInsights() const;
  void post(const QString& text);
  void postError(const QString& text);
  const AppLocalizations& texts() const;

  QPointer<StatsService> stats_;
  QPointer<BackendAIService> ai_;
  QPointer<MessageBars> bars_;
  QPointer<Navigator> navigator_;
  QMetaObject::Connection statsConnection_;
  QMetaObject::Connection aiRebuildConnection_;
  QMetaObject::Connection aiRefreshConnection_;
  QString language_;
  QString selectedPeriod_ = QStringLiteral("7d");
  bool started_ = false;
  bool isLoading_ = false;
  std::optional<qint64> lastLoadTimeMs_;
  std::optional<QString> lastLoadedPeriod_;
  std::optional<qint64> rateLimitedUntilMs_;
  // The periods of the held statistics and trend as last seen, and whether figures of another
  // period arrived during a load.
  using HeldPeriods = std::pair<std::optional<QString>, std::optional<QString>>;
  HeldPeriods seenHeldPeriods_;
  bool heldMismatchDuringLoad_ = false;
  // Per tab: the figures as the inputs give them now (none until asked for after a change), and as
  // last announced to the view (none until first asked for).
  mutable std::optional<QVariantMap> current_[kTabCount];
  mutable std::optional<QVariantMap> announced_[kTabCount];
  // Tabs changed during a load, announced when it ends.
  unsigned pendingTabs_ = 0;
  std::unique_ptr<Timer> autoRefreshTimer_;
  std::unique_ptr<Timer> refreshDebounceTimer_;
  mutable std::unique_ptr<AppLocalizations> fallbackTexts_;
};

}  // namespace scrivo
