#pragma once
// The rows of the activity log: one per record, in the order received, page after page. Each page
// goes in with one insertion, so long lists stay cheap to extend; rows are prepared once, when
// their page arrives, and the view only binds them.
#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "services/request_headers.h"
#include "utils/json_util.h"

namespace scrivo {

class AppLocalizations;

class ActivityListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The list comes from the controller")
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  enum Role { TitleRole = Qt::UserRole + 1, TimeRole, IsCustomHotkeyRole, PreviewRole };
  Q_ENUM(Role)

  // The longest preview kept of a request; the row shows two lines of it at most.
  static constexpr int kPreviewChars = 400;

  struct Row {
    QString title;
    QString time;
    bool isCustomHotkey = false;
    QString preview;   // the trimmed request, cut to kPreviewChars; empty for a blank one
    QString request;   // as received
    QString response;  // as received
  };

  using QAbstractListModel::QAbstractListModel;

  // A row of one activity record; values are read through their text form, absent ones as empty.
  static Row rowOf(const AppLocalizations& l10n, const Json& record);

  // Appends the object elements of `items` (a JSON list) with one insertion; returns how many.
  int appendRecords(const AppLocalizations& l10n, const Json& items);
  void removeAll();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  const Row& rowAt(int row) const { return rows_.at(static_cast<size_t>(row)); }
  // What the details sheet shows of one row: "title", "time", "request", "response" (as received),
  // "hasRequest", "hasResponse" (the trimmed text is not empty). Empty outside the rows.
  Q_INVOKABLE QVariantMap details(int row) const;

 Q_SIGNALS:
  void countChanged();

 private:
  std::vector<Row> rows_;
};

}  // namespace scrivo
