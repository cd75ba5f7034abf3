#include "ui/hotkeys/custom_hotkey_page_controller.h"

#include "l10n/app_localizations.h"
#include "main_backend/frame_schedule.h"
#include "main_backend/global_hotkey_manager.h"
#include "services/backend_ai_service.h"
#include "services/quick_actions.h"
#include "ui/hotkeys/hotkey_binding_fields.h"
#include "services/request_headers.h"
#include "utils/keyboard_shortcut_helper.h"
#include "utils/json_util.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {
namespace {

// The built-in action a default entry of the backend describes, by its key; empty for other keys.
QString builtinActionName(const std::optional<QString>& combination) {
  if (!combination) return {};
  const std::optional<HotkeyCombination> keys = GlobalHotkeyManager::strictCombination(*combination);
  if (!keys) return {};
  const QuickAction* action = quickActionForKey(keys->usage, keys->modifiers.contains(HotkeyModifier::Shift));
  return action ? GlobalHotkeyManager::actionName(*action) : QString();
}
}  // namespace

CustomHotkeyPageController::CustomHotkeyPageController(QObject* parent)
    : QObject(parent),
      // A desktop that owns the keys binds them later, or other keys than asked for; only a change
      // of what a tile shows redraws the lists.
      bindingListening_(GlobalHotkeyManager::bindingChanges().listen([this] {
        const QVariantList shown = tiles() + defaultTiles();
        if (shown == shownTiles_) return;
        shownTiles_ = shown;
        Q_EMIT listsChanged();
      })) {}

const AppLocalizations& CustomHotkeyPageController::texts() const {
  if (const AppLocalizations* table = AppLocalizations::of(this)) return *table;
  static const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(LocaleCode(QStringLiteral("en")));
  return *english;
}

void CustomHotkeyPageController::setService(BackendAIService* service) {
  if (service_ == service) return;
  if (service_) disconnect(service_, nullptr, this, nullptr);
  service_ = service;
  if (service_) connect(service_, &BackendAIService::changed, this, &CustomHotkeyPageController::listsChanged);
  Q_EMIT serviceChanged();
  Q_EMIT listsChanged();
}

int CustomHotkeyPageController::totalCount() const { return service_ ? int(service_->customHotkeys().size()) : 0; }

int CustomHotkeyPageController::activeCount() const {
  if (!service_) return 0;
  int active = 0;
  for (const CustomHotkey& record : service_->customHotkeys()) active += record.isActive ? 1 : 0;
  return active;
}

int CustomHotkeyPageController::defaultCount() const {
  if (!service_ || !service_->defaultHotkeys().is_array()) return 0;
  return int(service_->defaultHotkeys().size());
}

QVariantList CustomHotkeyPageController::tiles() const {
  QVariantList list;
  if (!service_) return list;
  for (const CustomHotkey& record : service_->customHotkeys()) {
    QVariantMap tile{
        {QStringLiteral("id"), record.id},
        {QStringLiteral("keyCombination"), record.keyCombination ? KeyboardShortcutHelper::formatShortcutWithSymbol(*record.keyCombination)
                                                                 : QStringLiteral("N/A")},
        {QStringLiteral("name"), record.name.value_or(QStringLiteral("Unnamed Hotkey"))},
        {QStringLiteral("description"), record.description.value_or(QString())},
        {QStringLiteral("usage"), record.usageCount > 0 ? QStringLiteral("%1 uses").arg(record.usageCount) : QString()},
        {QStringLiteral("active"), record.isActive},
        {QStringLiteral("record"), toVariant(record.toJson())},
    };
    showHotkeyBinding(tile, QStringLiteral("keyCombination"), GlobalHotkeyManager::customActionName(record.id), texts());
    list.append(tile);
  }
  return list;
}

QVariantList CustomHotkeyPageController::defaultTiles() const {
  QVariantList list;
  if (!service_ || !service_->defaultHotkeys().is_array()) return list;
  const QString dash = QStringLiteral("—");
  for (const Json& entry : service_->defaultHotkeys()) {
    const std::optional<QString> description = textFormOf(entry, "description");
    const std::optional<QString> combination = textFormOf(entry, "key_combination");
    QVariantMap tile{
        {QStringLiteral("keyCombination"), combination ? KeyboardShortcutHelper::formatShortcutWithSymbol(*combination) : dash},
        {QStringLiteral("name"), textFormOf(entry, "name").value_or(dash)},
        {QStringLiteral("description"), description.value_or(QString())},
        // The line is there whenever the entry has the key, also for an empty text.
        {QStringLiteral("hasDescription"), entry.is_object() && entry.contains("description")},
    };
    const QString action = builtinActionName(combination);
    if (!action.isEmpty())
      showHotkeyBinding(tile, QStringLiteral("keyCombination"), action, texts());
    else
      tile[QStringLiteral("bindingNote")] = tile[QStringLiteral("command")] = QString();
    list.append(tile);
  }
  return list;
}

QString CustomHotkeyPageController::deleteConfirmationText(const QString& name) {
  return QStringLiteral("Are you sure you want to delete \"") + name + QStringLiteral("\"? This action cannot be undone.");
}

void CustomHotkeyPageController::refresh() { runDetached(refreshData(), QStringLiteral("Refreshing custom hotkeys failed")); }

QCoro::Task<> CustomHotkeyPageController::refreshData() {
  QPointer<BackendAIService> service = service_;
  if (!service) co_return;
  QPointer<CustomHotkeyPageController> self(this);
  ++refreshes_;
  loading_ = true;
  Q_EMIT loadingChanged();
  co_await service->fetchCustomHotkeys();
  if (!self) co_return;
  // Overlapping reloads each end their own spinner; the last one to end hides it.
  if (--refreshes_ == 0) {
    loading_ = false;
    Q_EMIT loadingChanged();
  }
}

void CustomHotkeyPageController::toggle(const QString& id, bool wasActive) {
  runDetached(toggleHotkey(id, wasActive), QStringLiteral("Toggling a custom hotkey failed"));
}

QCoro::Task<> CustomHotkeyPageController::toggleHotkey(QString id, bool wasActive) {
  const QString state = wasActive ? QStringLiteral("deactivated") : QStringLiteral("activated");
  return changeHotkey(id, &BackendAIService::toggleCustomHotkey, QStringLiteral("Failed to toggle hotkey: "),
                      QStringLiteral("Hotkey ") + state + QStringLiteral(" successfully"));
}

void CustomHotkeyPageController::remove(const QString& id) {
  runDetached(deleteHotkey(id), QStringLiteral("Deleting a custom hotkey failed"));
}

QCoro::Task<> CustomHotkeyPageController::deleteHotkey(QString id) {
  return changeHotkey(id, &BackendAIService::deleteCustomHotkey, QStringLiteral("Failed to delete hotkey: "),
                      QStringLiteral("Custom hotkey deleted successfully"));
}

QCoro::Task<> CustomHotkeyPageController::changeHotkey(QString id, Change change, QString failurePrefix,
                                                       QString successText) {
  QPointer<BackendAIService> service = service_;
  if (!service || busy_.contains(id)) co_return;
  QPointer<CustomHotkeyPageController> self(this);
  busy_.insert(id);
  QCoro::Task<bool> request = (service.data()->*change)(id);
  const Attempt<bool> outcome = co_await attempt(std::move(request));
  if (!self) co_return;
  busy_.remove(id);
  if (outcome.failed()) {
    Q_EMIT messagePosted(failurePrefix + outcome.error());
    co_return;
  }
  Q_EMIT messagePosted(successText);
  refresh();
}

void CustomHotkeyPageController::componentComplete() {
  FrameSchedule::afterNextFrame([self = QPointer<CustomHotkeyPageController>(this)] {
    if (self) self->refresh();
  });
}

}  // namespace scrivo
