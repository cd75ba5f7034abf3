#pragma once
// One opening of the AI-content report dialog: the fields (cut to their limits), the category, the
// send and its outcome. The dialog makes a fresh controller each time it opens.
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "services/request_headers.h"
#include "utils/json_util.h"

namespace scrivo {

class AuthService;
class LocalizationBridge;
class MessageBars;

class AiContentReportController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString content READ content WRITE setContent NOTIFY changed)
  Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
  Q_PROPERTY(QString selectedCategory READ selectedCategory WRITE setSelectedCategory NOTIFY changed)
  Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)
  Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
  Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
  Q_PROPERTY(QString contentCounter READ contentCounter NOTIFY changed)
  Q_PROPERTY(QString descriptionCounter READ descriptionCounter NOTIFY changed)

 public:
  static constexpr int kContentLimit = 8000;
  static constexpr int kDescriptionLimit = 2000;

  explicit AiContentReportController(QObject* parent = nullptr);

  void setServices(AuthService* auth, MessageBars* bars, LocalizationBridge* l10n, QString appVersion);

  const QString& content() const { return content_; }
  const QString& description() const { return description_; }
  const QString& selectedCategory() const { return selectedCategory_; }
  bool isSubmitting() const { return isSubmitting_; }
  const QString& errorText() const { return errorText_; }
  QVariantList categories() const;
  QString contentCounter() const;
  QString descriptionCounter() const;

  // Longer texts are cut to the limit; the cut never splits a user-perceived character.
  void setContent(const QString& text);
  void setDescription(const QString& text);
  void setSelectedCategory(const QString& code);

  // Sends the report; nothing when both texts are blank (the validation text instead).
  Q_INVOKABLE void submit();
  // The dialog went away, however it closed: a send still out then shows nothing.
  Q_INVOKABLE void dialogClosed();
  // The closed dialog lets its controller go (QML cannot call deleteLater); a send still on its way
  // finds it gone and touches nothing.
  Q_INVOKABLE void release() { deleteLater(); }

  // For a text field: `text` cut to `limit` graphemes, with the cursor kept where it was (or at the
  // cut). Answers {"text", "cursor", "cut"}.
  Q_INVOKABLE static QVariantMap limitField(const QString& text, int cursor, int limit);
  static QString cutToGraphemes(const QString& text, int limit);
  static int graphemeCount(const QString& text);
  static const QStringList& categoryCodes();

 Q_SIGNALS:
  void changed();
  // The report was taken: the dialog closes.
  void submitted();

 private:
  QCoro::Task<> send(QString category, QString description, QString content);
  QString message(const char* key) const;

  QPointer<AuthService> auth_;
  QPointer<MessageBars> bars_;
  QPointer<LocalizationBridge> l10n_;
  QString appVersion_;
  QString content_;
  QString description_;
  QString selectedCategory_ = QStringLiteral("other");
  bool isSubmitting_ = false;
  bool open_ = true;
  QString errorText_;
};

}  // namespace scrivo
