#pragma once
// The application root: the service container of the long-lived services and the session shell
// below it. It takes over the theme and language services of a successful start-up.
#include <QCoroTask>
#include <QObject>
#include <memory>

#include "main_backend/navigator.h"
#include "main_backend/service_container.h"
#include "main_backend/session_shell.h"
#include "main_backend/startup.h"
#include "services/message_bars.h"
#include "services/unpasted_answer.h"
#include "utils/freed_memory.h"

namespace scrivo {

class ContainerShellServices;
class LocalizationBridge;

class ScrivoApp : public QObject {
  Q_OBJECT
  Q_PROPERTY(scrivo::SessionShell* shell READ shellObject CONSTANT)
  Q_PROPERTY(scrivo::Navigator* navigator READ navigatorObject CONSTANT)
  Q_PROPERTY(scrivo::MessageBars* messageBars READ messageBarsObject CONSTANT)
  Q_PROPERTY(scrivo::UnpastedAnswer* unpastedAnswer READ unpastedAnswerObject CONSTANT)

 public:
  explicit ScrivoApp(AppBootstrapData bootstrap, QObject* parent = nullptr);
  ~ScrivoApp() override;

  ServiceContainer& services() { return *container_; }
  SessionShell& shell() { return *shell_; }
  Navigator& navigator() { return *navigator_; }

  // The shell's view exists; the shell starts following the session after its first frame.
  Q_INVOKABLE void shellShown();

  // Resumes once the session service has loaded the stored session, or after `limitMs` when the
  // keychain has not answered by then; true when it was loaded.
  QCoro::Task<bool> waitForStoredSession(qint64 limitMs);

  // `bridge` shows the interface language of the language service from now on.
  void followInterfaceLanguage(LocalizationBridge& bridge);

 private:
  SessionShell* shellObject() { return shell_.get(); }
  Navigator* navigatorObject() { return navigator_.get(); }
  MessageBars* messageBarsObject();
  UnpastedAnswer* unpastedAnswerObject();

  void registerServices(AppBootstrapData bootstrap);
  void registerMessageTable(const LocaleService& localeService);

  std::unique_ptr<ServiceContainer> container_;
  std::unique_ptr<ContainerShellServices> shellServices_;
  std::unique_ptr<Navigator> navigator_;
  std::unique_ptr<SessionShell> shell_;
  // After the start, and after a screen went (popped, or the shell's screen replaced).
  FreedMemory freedMemory_;
  QString shownScreen_;
};

}  // namespace scrivo
