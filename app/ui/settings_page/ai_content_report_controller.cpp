#include "ui/settings_page/ai_content_report_controller.h"

#include <QTextBoundaryFinder>

#include "l10n/localization_bridge.h"
#include "services/api_service.h"
#include "services/auth_service.h"
#include "services/message_bars.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {

AiContentReportController::AiContentReportController(QObject* parent) : QObject(parent) {}

void AiContentReportController::setServices(AuthService* auth, MessageBars* bars, LocalizationBridge* l10n,
                                            QString appVersion) {
  auth_ = auth;
  bars_ = bars;
  l10n_ = l10n;
  appVersion_ = std::move(appVersion);
  if (l10n_) connect(l10n_, &LocalizationBridge::languageChanged, this, &AiContentReportController::changed);
  Q_EMIT changed();
}

QString AiContentReportController::message(const char* key) const {
  return l10n_ ? l10n_->text(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

const QStringList& AiContentReportController::categoryCodes() {
  static const QStringList codes{QStringLiteral("harmful"),    QStringLiteral("offensive"), QStringLiteral("sexual"),
                                 QStringLiteral("illegal"),    QStringLiteral("misleading"),
                                 QStringLiteral("privacy"),    QStringLiteral("other")};
  return codes;
}

QVariantList AiContentReportController::categories() const {
  static const char* const labels[] = {"reportAiCategoryHarmful",    "reportAiCategoryOffensive",
                                       "reportAiCategorySexual",     "reportAiCategoryIllegal",
                                       "reportAiCategoryMisleading", "reportAiCategoryPrivacy",
                                       "reportAiCategoryOther"};
  QVariantList list;
  for (int i = 0; i < categoryCodes().size(); ++i)
    list << QVariantMap{{"code", categoryCodes()[i]}, {"label", message(labels[i])}};
  return list;
}

int AiContentReportController::graphemeCount(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (finder.toNextBoundary() != -1) ++count;
  return count;
}

QString AiContentReportController::cutToGraphemes(const QString& text, int limit) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  qsizetype position = 0;
  while (count < limit) {
    const qsizetype next = finder.toNextBoundary();
    if (next == -1) return text;
    position = next;
    ++count;
  }
  return position >= text.size() ? text : text.left(position);
}

QVariantMap AiContentReportController::limitField(const QString& text, int cursor, int limit) {
  const QString cut = cutToGraphemes(text, limit);
  const bool wasCut = cut.size() != text.size();
  return {{"text", cut}, {"cursor", std::clamp<int>(cursor, 0, int(cut.size()))}, {"cut", wasCut}};
}

QString AiContentReportController::contentCounter() const {
  return QString::number(graphemeCount(content_)) + QLatin1Char('/') + QString::number(kContentLimit);
}

QString AiContentReportController::descriptionCounter() const {
  return QString::number(graphemeCount(description_)) + QLatin1Char('/') + QString::number(kDescriptionLimit);
}

void AiContentReportController::setContent(const QString& text) {
  const QString cut = cutToGraphemes(text, kContentLimit);
  if (cut == content_) return;
  content_ = cut;
  Q_EMIT changed();
}

void AiContentReportController::setDescription(const QString& text) {
  const QString cut = cutToGraphemes(text, kDescriptionLimit);
  if (cut == description_) return;
  description_ = cut;
  Q_EMIT changed();
}

void AiContentReportController::setSelectedCategory(const QString& code) {
  if (isSubmitting_ || !categoryCodes().contains(code) || code == selectedCategory_) return;
  selectedCategory_ = code;
  Q_EMIT changed();
}

void AiContentReportController::dialogClosed() { open_ = false; }

void AiContentReportController::submit() {
  if (isSubmitting_ || !open_) return;
  const QString content = content_.trimmed();
  const QString description = description_.trimmed();
  if (content.isEmpty() && description.isEmpty()) {
    errorText_ = message("reportAiDialogValidation");
    Q_EMIT changed();
    return;
  }
  isSubmitting_ = true;
  errorText_.clear();
  Q_EMIT changed();
  runDetached(send(selectedCategory_, description, content), QStringLiteral("AI content report failed"));
}

QCoro::Task<> AiContentReportController::send(QString category, QString description, QString content) {
  QPointer<AiContentReportController> self(this);
  bool taken = false;
  try {
    if (!auth_) throw Exception(QStringLiteral("Not signed in"));
    ApiService api(*auth_);
    const Json metadata = Json{{"screen", "settings"}};
    const Json reply = co_await api.reportAiContent(appVersion_, category, description, content, metadata);
    taken = true;
  } catch (...) {
    debugLog(QStringLiteral("AI content report failed: ") + currentError());
  }
  if (!self || !self->open_) co_return;
  if (taken) {
    if (bars_) bars_->post(message("reportAiSubmitted"));
    Q_EMIT submitted();
    co_return;
  }
  isSubmitting_ = false;
  errorText_ = message("reportAiFailed");
  Q_EMIT changed();
}

}  // namespace scrivo
