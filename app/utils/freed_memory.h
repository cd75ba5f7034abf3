#pragma once
// Hands the heap's free pages back to the system once a burst of work has ended. glibc keeps what
// the program frees in its arenas for later use and gives little of it back by itself, so the
// passing work of the start (compiled QML, the TLS set-up, answers read) and of a screen that went
// would stay resident in an idle program that does not need it again.
#include <QtGlobal>
#include <functional>
#include <memory>

namespace scrivo {

class Timer;

// Returns the heap's free pages to the system now (nothing where the C library cannot).
void returnFreedMemory();

// Keeps the heap to two arenas, unless the user's environment sets their number. glibc gives each
// thread that allocates an arena of its own (up to eight a core); the program's threads (render, QML,
// network, D-Bus, the GL rasteriser's) allocate little, but every arena keeps what it freed. Called
// first in main, before any thread starts.
void limitHeapArenas();

class FreedMemory {
 public:
  // A burst's frees (a page's items, deleted later) are done well within this.
  static constexpr qint64 kSettleMs = 3000;

  explicit FreedMemory(std::function<void()> release = returnFreedMemory);
  ~FreedMemory();

  // The memory goes back `kSettleMs` after the last of a run of calls.
  void returnSoon();

 private:
  std::function<void()> release_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace scrivo
