#pragma once
// The sound settings screen's state over the sounds service, and one opening of its add-sound
// dialog. Every change goes to the service at once; the screen owns no settings.
#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "services/request_headers.h"
#include "utils/json_util.h"
#include "services/message_bars.h"
#include "services/sound_service.h"

namespace scrivo {

class MessageBars;
class AddSoundDialogController;

class SoundSettingsController : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(scrivo::SoundService* sounds READ sounds WRITE setSounds NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBars WRITE setMessageBars NOTIFY servicesChanged REQUIRED)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
  Q_PROPERTY(bool soundsEnabled READ soundsEnabled NOTIFY changed)
  Q_PROPERTY(double volume READ volume NOTIFY changed)
  Q_PROPERTY(QString volumeText READ volumeText NOTIFY changed)
  Q_PROPERTY(QVariantMap completionEntry READ completionEntry NOTIFY changed)
  Q_PROPERTY(QVariantMap errorEntry READ errorEntry NOTIFY changed)
  Q_PROPERTY(QVariantList allSounds READ allSounds NOTIFY changed)
  Q_PROPERTY(QVariantList customSounds READ customSounds NOTIFY changed)
  Q_PROPERTY(QString deleteError READ deleteError NOTIFY changed)

 public:
  explicit SoundSettingsController(QObject* parent = nullptr);

  void classBegin() override {}
  // Its view made it: the first load after the view's first frame.
  void componentComplete() override;
  SoundService* sounds() const { return sounds_; }
  void setSounds(SoundService* sounds);
  MessageBars* messageBars() const { return bars_; }
  void setMessageBars(MessageBars* bars);

  bool isLoading() const;
  bool soundsEnabled() const;
  // The stored volume, kept within 0 to 1; while a drag runs, the slider's value.
  double volume() const;
  QString volumeText() const;
  QVariantMap completionEntry() const;
  QVariantMap errorEntry() const;
  QVariantList allSounds() const;
  QVariantList customSounds() const;
  const QString& deleteError() const { return deleteError_; }

  // The nearest whole number of `volume` × 100, then "%".
  static QString percentText(double volume);
  // The first sound of `all` with that "filename", else "Unknown" with it.
  static Json entryFor(const Json& all, const QString& fileName);

  // The first load (after the view's first frame), and again on demand.
  Q_INVOKABLE void refresh();
  Q_INVOKABLE void setSoundsEnabled(bool enabled);
  // A drag moves the shown percentage only; its release sends one update. A key step sends one.
  Q_INVOKABLE void dragVolume(double value);
  Q_INVOKABLE void releaseVolume(double value);
  Q_INVOKABLE void chooseCompletionSound(const QString& fileName);
  Q_INVOKABLE void chooseErrorSound(const QString& fileName);
  Q_INVOKABLE void preview(const QString& fileName);
  // The delete confirmation's "Delete": `deleted` or `deleteError` tells the dialog the outcome.
  Q_INVOKABLE void deleteSound(const QString& id);
  Q_INVOKABLE void clearDeleteError();
  // A fresh state for one opening of the add-sound dialog; the dialog deletes it when it closes.
  Q_INVOKABLE scrivo::AddSoundDialogController* newAddSoundDialog();

  QCoro::Task<> removeSound(QString id);

 Q_SIGNALS:
  void changed();
  void servicesChanged();
  void deleted();

 private:
  void update(SoundService::SettingsChange change);

  QPointer<SoundService> sounds_;
  QPointer<MessageBars> bars_;
  std::optional<double> dragging_;
  QString deleteError_;
};

class AddSoundDialogController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
  Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
  Q_PROPERTY(bool hasFile READ hasFile NOTIFY changed)
  Q_PROPERTY(QString fileName READ fileName NOTIFY changed)
  Q_PROPERTY(QString fileSizeText READ fileSizeText NOTIFY changed)
  Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
  Q_PROPERTY(bool canSave READ canSave NOTIFY changed)

 public:
  explicit AddSoundDialogController(QObject* parent = nullptr);
  void setServices(SoundService* sounds, MessageBars* bars);

  const QString& name() const { return name_; }
  const QString& description() const { return description_; }
  void setName(const QString& text);
  void setDescription(const QString& text);
  bool hasFile() const { return selectedFile_.has_value(); }
  const std::optional<QString>& selectedFile() const { return selectedFile_; }
  QString fileName() const;
  QString fileSizeText() const;
  bool isSaving() const { return isSaving_; }
  const QString& errorMessage() const { return errorMessage_; }
  bool canSave() const;

  Q_INVOKABLE void chooseFile();
  Q_INVOKABLE void removeFile();
  Q_INVOKABLE void save();
  // The dialog closed: a running step then shows nothing.
  Q_INVOKABLE void dialogClosed() { open_ = false; }
  // The closed dialog lets its controller go (QML cannot call deleteLater); work still on its way
  // finds it gone and touches nothing.
  Q_INVOKABLE void release() { deleteLater(); }

  QCoro::Task<> runFileChoice();
  QCoro::Task<> runSave();

 Q_SIGNALS:
  void changed();
  // The import succeeded: the dialog closes.
  void saved();

 private:
  QPointer<SoundService> sounds_;
  QPointer<MessageBars> bars_;
  QString name_;
  QString description_;
  std::optional<QString> selectedFile_;
  std::optional<qint64> fileSize_;
  bool isSaving_ = false;
  bool open_ = true;
  QString errorMessage_;
};

}  // namespace scrivo
