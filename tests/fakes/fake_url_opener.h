#pragma once
// A URL opener that records every URL asked for and answers as the test sets.
#include <QCoroFuture>
#include <QList>
#include <QPromise>
#include <QUrl>
#include <memory>

#include "platform/url_opener.h"

namespace scrivo::test {

class FakeUrlOpener : public UrlOpener {
 public:
  QCoro::Task<bool> openUrl(QUrl url) override {
    requested.append(url);
    const bool answer = opens;
    if (held_) {
      // Nothing of the opener is used after the wait: a test may end it first.
      QFuture<void> released = held_->future();
      co_await released;
    }
    co_return answer;
  }

  // From now on an answer comes only at releaseHeld(), on a later turn of the event loop, as when the
  // desktop takes its time to name a mail program; it is the one `opens` gave when the URL was asked for.
  void holdAnswers() {
    if (held_) return;
    held_ = std::make_shared<QPromise<void>>();
    held_->start();
  }
  void releaseHeld() {
    if (!held_) return;
    held_->finish();
    held_.reset();
  }

  QList<QUrl> requested;  // every URL asked for, in order
  bool opens = true;      // false: answers as though no program accepted the URL

 private:
  std::shared_ptr<QPromise<void>> held_;
};

}  // namespace scrivo::test
