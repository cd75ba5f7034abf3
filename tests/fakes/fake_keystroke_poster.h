#pragma once
// A keystroke poster whose consent the test decides: it records each chord it posted, and a request
// for consent answers what the test set.
#include <QList>

#include "platform/keystroke_poster.h"

namespace scrivo::test {

class FakeKeystrokePoster : public KeystrokePoster {
 public:
  MeansAccess access() const override { return access_; }
  QCoro::Task<MeansAccess> requestAccess() override {
    ++requests;
    setAccess(answerToRequest);
    const MeansAccess answered = access_;
    co_return answered;
  }
  // Asks for consent at the first use, as the desktop's portal does.
  QCoro::Task<KeystrokeResult> post(Chord chord) override {
    if (access_.state == MeansAccess::State::NotAsked) co_await requestAccess();
    if (!access_.usable() || access_.state == MeansAccess::State::NotAsked) co_return KeystrokeResult{false, access_.reason};
    posted.append(chord);
    co_return KeystrokeResult{true, {}};
  }

  void setAccess(MeansAccess access) {
    access_ = std::move(access);
    accessChanges.notify();
  }

  MeansAccess answerToRequest{MeansAccess::State::Granted, {}};
  QList<Chord> posted;
  int requests = 0;

 private:
  MeansAccess access_{MeansAccess::State::NotAsked, {}};
};

}  // namespace scrivo::test
