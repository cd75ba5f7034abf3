#pragma once
// The engine's data on the stand-in, per user (by e-mail): transformations with their history,
// custom hotkeys, the e-mail reply style, sound settings and the server's sound files.
// Tests seed and read it through server.state<EngineState>().
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <variant>

#include "standin_server.h"

namespace scrivo::standin {

struct EngineState {
  struct HistoryEntry {
    qint64 id = 0;
    QDateTime createdAt;         // UTC
    QString transformationType;  // a built-in type, or the custom hotkey's name
    QString queryType;           // "text_transformation" or "custom_hotkey"
    QString inputText;
    QString outputText;
  };
  // One history request as the route decoded it.
  struct HistoryQuery {
    int page = 0;
    int limit = 0;
    QString q;
    QString queryType;
    QString startDate;  // as received, decoded
    QString endDate;
  };
  struct SoundFile {
    QByteArray bytes;
    QByteArray contentType;  // empty: the reply carries no content-type
  };
  struct UserData {
    QList<Json> hotkeys;  // as the API returns them
    QList<HistoryEntry> history;  // oldest first
    QString emailReplyStyle;
    Json soundSettings = Json{{"enabled", true},
                              {"volume", 0.5},
                              {"completionSound", "default_success.mp3"},
                              {"errorSound", "default_error.mp3"}};
  };

  EngineState();

  QMap<QString, UserData> users;
  // The server's own sounds, offered to every user besides the two built-in ones.
  QMap<QString, SoundFile> soundFiles;
  // Inputs longer than this (in UTF-16 code units) are refused as too long.
  int maxInputChars = 10000;
  qint64 nextHotkeyId = 1;
  qint64 nextHistoryId = 1;
  // Every history request served, oldest first.
  QList<HistoryQuery> historyQueries;
  // Time stamps of new history entries; tests may set it (UTC).
  std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

  UserData& of(const QString& email) { return users[email]; }
};

// The e-mail of the signed-in user of a bearer request, or the 401 answer to send instead.
std::variant<QString, Response> engineUser(const Request& request, Server& server);

// A query value in form encoding ("+" is a blank), decoded.
QString formValue(const Request& request, const QString& key);

Response engineFailure(int status, const QString& message);

void installAiRoutes(Server& server);
void installSettingsRoutes(Server& server);

}  // namespace scrivo::standin
