#pragma once
// The stand-in's usage statistics: every transformation or custom hotkey run it served (refusals
// included, as failed) is recorded per user, and the three statistics paths compute their figures
// from those records. Tests fill or time the records in process or through the control paths.
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "standin_server.h"

namespace scrivo::standin {

struct StatsState {
  struct Served {
    QDateTime at;  // UTC
    QString transformationType;
    QString queryType;
    bool succeeded = true;
    double responseTimeMs = 0;
    qint64 tokens = 0;
    double cost = 0;
    QString inputText;
    QString outputText;
  };
  QMap<QString, QList<Served>> byUser;  // by e-mail, oldest first
};

// The one recording path: a served request of `email` at `at` (the engine's clock when not given).
// A successful one also joins the user's activity history.
void recordServedRequest(Server& server, const QString& email, const QString& transformationType,
                         const QString& queryType, const QString& inputText, const QString& outputText,
                         bool succeeded, std::optional<QDateTime> at = std::nullopt);

// `count` successful requests from `from` on, `stepSeconds` apart, cycling through `types`
// (built-in codes count as transformations, other names as custom hotkeys).
void fillHistory(Server& server, const QString& email, int count, const QDateTime& from, qint64 stepSeconds,
                 const QStringList& types);

void installStatsRoutes(Server& server);

}  // namespace scrivo::standin
