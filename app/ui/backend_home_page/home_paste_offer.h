#pragma once
// The home page's offer to turn automatic paste on: asked once, before the first card action
// while automatic paste is off, and never again after that answer.
#include <QCoroTask>
#include <QObject>

namespace scrivo {

class BackendHomePageController;

class HomePasteOffer : public QObject {
  Q_OBJECT

 public:
  // `page` owns the offer; its services, its texts and whether it still shows decide each step.
  explicit HomePasteOffer(BackendHomePageController& page);

  // Asks, unless asked before or automatic paste is on; a yes turns it on and registers the hotkeys
  // again. Ends when the question is answered and its steps are done.
  QCoro::Task<> offerOnce();

 private:
  BackendHomePageController& page_;
};

}  // namespace scrivo
