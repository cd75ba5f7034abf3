#include "ui/analytics/activity_list_model.h"

#include "l10n/app_localizations.h"
#include "ui/analytics/analytics_model.h"

namespace scrivo {
namespace {
QString textOf(const Json& record, const char* key) { return textFormOf(record, key).value_or(QString()); }

// At most `limit` UTF-16 units, never splitting a surrogate pair.
QString cut(const QString& text, int limit) {
  if (text.size() <= limit) return text;
  int end = limit;
  if (text.at(end - 1).isHighSurrogate()) --end;
  return text.left(end);
}

// The trimmed request as far as a preview needs it: a megabyte request is never copied whole.
QString previewOf(const QString& request) {
  const qsizetype size = request.size();
  qsizetype start = 0;
  while (start < size && request.at(start).isSpace()) ++start;
  if (start == size) return {};
  QString head = request.mid(start, ActivityListModel::kPreviewChars + 1);
  if (start + head.size() >= size) head = head.trimmed();
  return cut(head, ActivityListModel::kPreviewChars);
}
}  // namespace

ActivityListModel::Row ActivityListModel::rowOf(const AppLocalizations& l10n, const Json& record) {
  Row row;
  row.title = l10n.analyticsUsedTransformation(analytics::transformationName(record, "transformationType"));
  row.time = analytics::formatBackendTimestamp(member(record, "createdAt"), l10n.analyticsUnknownTime());
  row.isCustomHotkey = textOf(record, "queryType") == QLatin1String("custom_hotkey");
  row.request = textOf(record, "inputText");
  row.response = textOf(record, "outputText");
  row.preview = previewOf(row.request);
  return row;
}

int ActivityListModel::appendRecords(const AppLocalizations& l10n, const Json& items) {
  if (!items.is_array()) return 0;
  std::vector<Row> fresh;
  fresh.reserve(items.size());
  for (const Json& record : items)
    if (record.is_object()) fresh.push_back(rowOf(l10n, record));
  if (fresh.empty()) return 0;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
  rows_.insert(rows_.end(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  endInsertRows();
  Q_EMIT countChanged();
  return static_cast<int>(fresh.size());
}

void ActivityListModel::removeAll() {
  if (rows_.empty()) return;
  beginRemoveRows({}, 0, static_cast<int>(rows_.size()) - 1);
  rows_.clear();
  endRemoveRows();
  Q_EMIT countChanged();
}

int ActivityListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ActivityListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<size_t>(index.row())];
  switch (role) {
    case TitleRole: return row.title;
    case TimeRole: return row.time;
    case IsCustomHotkeyRole: return row.isCustomHotkey;
    case PreviewRole: return row.preview;
    default: return {};
  }
}

QHash<int, QByteArray> ActivityListModel::roleNames() const {
  return {{TitleRole, "title"}, {TimeRole, "time"}, {IsCustomHotkeyRole, "isCustomHotkey"}, {PreviewRole, "preview"}};
}

QVariantMap ActivityListModel::details(int index) const {
  if (index < 0 || index >= rowCount()) return {};
  const Row& row = rows_[static_cast<size_t>(index)];
  return {{QStringLiteral("title"), row.title},
          {QStringLiteral("time"), row.time},
          {QStringLiteral("isCustomHotkey"), row.isCustomHotkey},
          {QStringLiteral("request"), row.request},
          {QStringLiteral("response"), row.response},
          {QStringLiteral("hasRequest"), !row.request.trimmed().isEmpty()},
          {QStringLiteral("hasResponse"), !row.response.trimmed().isEmpty()}};
}

}  // namespace scrivo
