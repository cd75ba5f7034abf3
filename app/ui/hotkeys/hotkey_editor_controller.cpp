#include "ui/hotkeys/hotkey_editor_controller.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QRegularExpression>

#include "l10n/app_localizations.h"
#include "services/backend_ai_service.h"
#include "services/request_headers.h"
#include "utils/json_util.h"
#include "utils/debug_log.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {
namespace {
const QString kToken = QStringLiteral("{{-}}");
const QString kDefaultActionType = QStringLiteral("custom_prompt");

QString textOf(const std::optional<QString>& value) { return value.value_or(QString()); }
}  // namespace

const QList<HotkeyTemplate>& hotkeyTemplates() {
  static const QList<HotkeyTemplate> templates{
      {QStringLiteral("Translate to English"), QStringLiteral("Convert selected text to clear English."),
       QStringLiteral("translate"), QStringLiteral("Translate {{-}} to clear, natural English.")},
      {QStringLiteral("Make professional"), QStringLiteral("Rewrite selected text for a polished work context."),
       QStringLiteral("transform_text"),
       QStringLiteral("Rewrite {{-}} in a concise, professional tone while preserving meaning.")},
      {QStringLiteral("Shorten"), QStringLiteral("Condense selected text without losing key points."),
       QStringLiteral("transform_text"), QStringLiteral("Shorten {{-}} while keeping the important details.")},
      {QStringLiteral("Warm reply"), QStringLiteral("Draft a friendly professional response."),
       QStringLiteral("custom_prompt"),
       QStringLiteral("Write a warm, professional email reply to {{-}} without a subject line.")},
  };
  return templates;
}

QString normalizeHotkeyPrompt(const QString& prompt) {
  QString text = prompt.trimmed();
  for (const char* old : {"{{selectedText}}", "{{text}}", "{{st}}", "{{ct}}"}) text.replace(QLatin1String(old), kToken);
  return text;
}

std::optional<QString> firstInvalidPlaceholder(const QString& prompt) {
  static const QRegularExpression placeholder(QStringLiteral("\\{\\{[^}]+\\}\\}"));
  for (auto it = placeholder.globalMatch(prompt); it.hasNext();) {
    const QString found = it.next().captured();
    if (found != kToken) return found;
  }
  return std::nullopt;
}

// Shift+K would take the capital K from every program: the refusal names what the check wants,
// by the keys of a PC keyboard.
const QString kCharacterNeedsModifier = QStringLiteral(
    "A letter, number or symbol key needs Ctrl, Alt or Super with it; Shift alone is not enough (for example Ctrl+Shift+T).");

std::optional<QString> hotkeyInputError(const AppLocalizations& l10n, const QString& name, const QString& keyCombination,
                                        const QString& prompt) {
  if (name.trimmed().isEmpty()) return l10n.customHotkeysErrorEnterName();
  if (keyCombination.isEmpty()) return l10n.customHotkeysErrorRecordKeyCombo();
  switch (checkKeyCombo(keyCombination)) {
    case KeyComboCheck::Valid: break;
    case KeyComboCheck::Incomplete: return l10n.customHotkeysErrorKeyComboIncomplete();
    case KeyComboCheck::CharacterNeedsModifier: return kCharacterNeedsModifier;
  }
  if (prompt.trimmed().isEmpty()) return l10n.customHotkeysErrorEnterPrompt();
  const QString normalized = normalizeHotkeyPrompt(prompt);
  if (const std::optional<QString> found = firstInvalidPlaceholder(normalized))
    return l10n.customHotkeysErrorInvalidPlaceholder(*found, kToken);
  if (!normalized.contains(kToken)) return l10n.customHotkeysErrorMustIncludeDash(kToken);
  return std::nullopt;
}

HotkeyEditorController::HotkeyEditorController(QObject* parent) : QObject(parent) {
  QQmlEngine::setObjectOwnership(&recorder_, QQmlEngine::CppOwnership);
  connect(&recorder_, &KeyComboRecorder::changed, this, &HotkeyEditorController::changed);
}

HotkeyEditorController::~HotkeyEditorController() { closed_ = true; }

void HotkeyEditorController::setService(BackendAIService* service) {
  if (service_ == service) return;
  service_ = service;
  Q_EMIT serviceChanged();
}

#define SCRIVO_SETTER(setter, member)           \
  void HotkeyEditorController::setter(const QString& value) { \
    if (member == value) return;                \
    member = value;                             \
    Q_EMIT changed();                           \
  }
SCRIVO_SETTER(setName, name_)
SCRIVO_SETTER(setDescription, description_)
SCRIVO_SETTER(setPromptTemplate, prompt_)
SCRIVO_SETTER(setActionType, actionType_)
#undef SCRIVO_SETTER

QVariantList HotkeyEditorController::templatesForView() const {
  QVariantList list;
  for (const HotkeyTemplate& entry : hotkeyTemplates())
    list.append(QVariantMap{{QStringLiteral("title"), entry.title},
                            {QStringLiteral("description"), entry.description},
                            {QStringLiteral("actionType"), entry.actionType},
                            {QStringLiteral("promptTemplate"), entry.promptTemplate}});
  return list;
}

void HotkeyEditorController::setOpening(const QVariant& record) {
  opening_ = record.metaType() == QMetaType::fromType<QJSValue>() ? record.value<QJSValue>().toVariant() : record;
  Q_EMIT openingChanged();
}

void HotkeyEditorController::componentComplete() {
  if (opening_.metaType() == QMetaType::fromType<QVariantMap>()) openEdit(opening_.toMap());
  else openCreate();
}

void HotkeyEditorController::openCreate() {
  record_.reset();
  name_.clear();
  description_.clear();
  prompt_.clear();
  actionType_ = kDefaultActionType;
  closed_ = false;
  recorder_.clear();
  Q_EMIT changed();
}

void HotkeyEditorController::openEdit(const QVariantMap& record) { openEdit(CustomHotkey::fromJson(fromVariant(record))); }

void HotkeyEditorController::openEdit(const CustomHotkey& record) {
  record_ = record;
  name_ = textOf(record.name);
  // The create body carries the description inside "settings"; a record may hold it only there.
  description_ = textOf(record.description);
  if (!record.description) {
    if (const std::optional<QString> inSettings = textIfText(record.settings, "description")) description_ = *inSettings;
  }
  prompt_ = textOf(record.promptTemplate);
  actionType_ = record.actionType.value_or(kDefaultActionType);
  closed_ = false;
  recorder_.loadStored(textOf(record.keyCombination));
  Q_EMIT changed();
}

void HotkeyEditorController::applyTemplate(int index) {
  if (index < 0 || index >= hotkeyTemplates().size()) return;
  const HotkeyTemplate& entry = hotkeyTemplates()[index];
  name_ = entry.title;
  description_ = entry.description;
  prompt_ = entry.promptTemplate;
  actionType_ = entry.actionType;
  Q_EMIT changed();
}

QString HotkeyEditorController::chosenKeyCombination() const {
  const QString canonical = recorder_.canonicalCombo().trimmed();
  return canonical.isEmpty() ? recorder_.keyFieldText().trimmed() : canonical;
}

const AppLocalizations& HotkeyEditorController::l10n() const {
  if (const AppLocalizations* table = AppLocalizations::of(this)) return *table;
  static const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(LocaleCode(QStringLiteral("en")));
  return *english;
}

void HotkeyEditorController::save() {
  if (saving_ || closed_) return;
  runDetached(saveHotkey(), QStringLiteral("Saving a custom hotkey failed"));
}

void HotkeyEditorController::close() {
  closed_ = true;
  recorder_.stop();
}

QCoro::Task<> HotkeyEditorController::saveHotkey() {
  // One save per dialog at a time; a closed dialog saves nothing.
  if (saving_ || closed_) co_return;
  recorder_.stop();
  const QString name = name_.trimmed();
  const QString keyCombination = chosenKeyCombination();
  if (const std::optional<QString> error = hotkeyInputError(l10n(), name_, keyCombination, prompt_)) {
    Q_EMIT errorRaised(*error);
    co_return;
  }
  QPointer<BackendAIService> service = service_;
  if (!service) co_return;
  BackendAIService::HotkeyFields fields;
  fields.actionType = actionType_;
  fields.keyCombination = keyCombination;
  fields.name = name;
  fields.promptTemplate = normalizeHotkeyPrompt(prompt_);
  fields.settings = Json{{"description", description_.trimmed().toStdString()}};
  const bool creating = !record_;
  const QString id = record_ ? record_->id : QString();

  QPointer<HotkeyEditorController> self(this);
  saving_ = true;
  Q_EMIT changed();
  bool failed = false;
  QString failure;
  try {
    if (creating) {
      const std::optional<Json> result = co_await service->createCustomHotkey(fields);
      debugLog(QStringLiteral("Create hotkey result: ") + (result ? jsonText(*result) : QStringLiteral("null")));
    } else {
      const Json result = co_await service->updateCustomHotkey(id, fields);
      (void)result;
    }
  } catch (...) {
    failed = true;
    failure = currentError();
  }
  if (!self) co_return;
  saving_ = false;
  Q_EMIT changed();
  if (closed_) co_return;
  if (failed) {
    Q_EMIT errorRaised(QStringLiteral("Failed to save hotkey: ") + failure);
    co_return;
  }
  closed_ = true;
  Q_EMIT saved(creating ? l10n().customHotkeysToastCreated() : l10n().customHotkeysToastUpdated());
}

}  // namespace scrivo
