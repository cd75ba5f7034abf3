#pragma once
// The hotkey editor's state and its save: name, description, prompt, action type and the recorded
// combination, the four starting templates, the checks in their fixed order, and one create or update
// request at a time.
#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "services/custom_hotkey.h"
#include "ui/hotkeys/key_combo_recorder.h"

namespace scrivo {

class AppLocalizations;
class BackendAIService;

struct HotkeyTemplate {
  QString title;
  QString description;
  QString actionType;
  QString promptTemplate;
};
const QList<HotkeyTemplate>& hotkeyTemplates();

// The prompt as saved: trimmed, the older placeholder spellings replaced by "{{-}}".
QString normalizeHotkeyPrompt(const QString& prompt);
// The first placeholder other than "{{-}}", scanned left to right.
std::optional<QString> firstInvalidPlaceholder(const QString& prompt);

// Steps 1 to 7 of a save: the message of the first that fails, else nothing.
std::optional<QString> hotkeyInputError(const AppLocalizations& l10n, const QString& name, const QString& keyCombination,
                                        const QString& prompt);

class HotkeyEditorController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(scrivo::BackendAIService* service READ service WRITE setService NOTIFY serviceChanged REQUIRED)
  // What the view opens it on: a record as the backend sent it, or null for a new hotkey.
  Q_PROPERTY(QVariant opening READ opening WRITE setOpening NOTIFY openingChanged REQUIRED)
  Q_PROPERTY(bool editing READ isEditing NOTIFY changed)
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
  Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
  Q_PROPERTY(QString promptTemplate READ promptTemplate WRITE setPromptTemplate NOTIFY changed)
  Q_PROPERTY(QString actionType READ actionType WRITE setActionType NOTIFY changed)
  Q_PROPERTY(scrivo::KeyComboRecorder* recorder READ recorder CONSTANT)
  Q_PROPERTY(QVariantList templates READ templatesForView CONSTANT)
  Q_PROPERTY(bool saving READ isSaving NOTIFY changed)

 public:
  explicit HotkeyEditorController(QObject* parent = nullptr);
  ~HotkeyEditorController() override;

  void classBegin() override {}
  // Its view made it: edit mode on `opening`, else create mode.
  void componentComplete() override;
  QVariant opening() const { return opening_; }
  void setOpening(const QVariant& record);

  BackendAIService* service() const { return service_; }
  void setService(BackendAIService* service);
  bool isEditing() const { return record_.has_value(); }
  QString name() const { return name_; }
  void setName(const QString& value);
  QString description() const { return description_; }
  void setDescription(const QString& value);
  QString promptTemplate() const { return prompt_; }
  void setPromptTemplate(const QString& value);
  QString actionType() const { return actionType_; }
  void setActionType(const QString& value);
  KeyComboRecorder* recorder() { return &recorder_; }
  QVariantList templatesForView() const;
  bool isSaving() const { return saving_; }

  // Create mode: everything empty, "custom_prompt".
  Q_INVOKABLE void openCreate();
  // Edit mode with a record as the backend sent it.
  Q_INVOKABLE void openEdit(const QVariantMap& record);
  void openEdit(const CustomHotkey& record);
  Q_INVOKABLE void applyTemplate(int index);
  // The combination that a save sends.
  Q_INVOKABLE QString chosenKeyCombination() const;
  // Checks and sends; a press while a save runs does nothing.
  Q_INVOKABLE void save();
  QCoro::Task<> saveHotkey();
  // The dialog went away (Cancel, or it was destroyed): a late answer shows nothing.
  Q_INVOKABLE void close();

 Q_SIGNALS:
  void changed();
  void serviceChanged();
  void openingChanged();
  // Opens the "Error" dialog over the editor.
  void errorRaised(const QString& message);
  // The save succeeded: the dialog closes, `toast` shows, the list reloads.
  void saved(const QString& toast);

 private:
  QVariant opening_;
  const AppLocalizations& l10n() const;

  QPointer<BackendAIService> service_;
  std::optional<CustomHotkey> record_;
  QString name_;
  QString description_;
  QString prompt_;
  QString actionType_ = QStringLiteral("custom_prompt");
  KeyComboRecorder recorder_;
  bool saving_ = false;
  bool closed_ = false;
};

}  // namespace scrivo
