// Figures of the activity log for scripts/bench-activity; nothing is asserted, and it runs only when
// asked for by name. 10,000 records on the stand-in, the real view loading them page by page as it
// is scrolled to its end, then scrolled through from top to bottom.
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own figures (GCC ships no header for them).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "analytics/activity_view_fixture.h"
#include "support/percentile.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

// Resident memory of this process in kilobytes.
qint64 residentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return 0;
}

// Bytes the heap hands out now, in kilobytes: what resident memory holds besides mapped files,
// driver buffers and pages malloc keeps for later.
qint64 heapKb() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<qint64>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<qint64>((info.uordblks + info.hblkhd) / 1024);
#endif
}

// Garbage the JavaScript heap or malloc had not handed back yet, and objects waiting for their
// deferred deletion: this loop runs nested in the test, where Qt holds them, while the program's
// own loop deletes them as it goes.
void settleMemory() {
  qmlEngine().collectGarbage();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  processEvents(200);
  malloc_trim(0);
}

struct Mark {
  qint64 residentKb;
  qint64 heapKb;
};
Mark mark() { return {residentKb(), heapKb()}; }
void added(const char* what, const Mark& from, const Mark& to) {
  std::printf("%-44s %7.1f MB  %7.1f MB\n", what, (to.residentKb - from.residentKb) / 1024.0, (to.heapKb - from.heapKb) / 1024.0);
}

void report(const char* what, const QList<double>& ms) {
  std::printf("%-44s n=%-5lld median %7.2f ms  p95 %7.2f ms  max %7.2f ms\n", what, static_cast<long long>(ms.size()),
              percentile(ms, 0.5), percentile(ms, 0.95), ms.isEmpty() ? 0.0 : *std::max_element(ms.begin(), ms.end()));
}

TEST_F(ActivityLogView, DISABLED_BenchTenThousandRows) {
  constexpr int kRecords = 10000;
  standin::fillHistory(*server, kEmail, kRecords, QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC), 60,
                       {QStringLiteral("rewrite"), QStringLiteral("My Hotkey"), QStringLiteral("summarize")});
  processEvents(100);
  // The same pages without a view first: what the client, the stand-in in this process and the
  // list model take by themselves.
  const Mark start = mark();
  double headlessSeconds = 0;
  {
    ActivityLogController headless;
    headless.setAiService(ai.get());
    QElapsedTimer timer;
    timer.start();
    headless.start();
    while (true) {
      ASSERT_TRUE(waitUntil([&] { return !headless.isLoading(); }));
      if (!headless.hasMore()) break;
      headless.loadMore();
    }
    headlessSeconds = timer.elapsed() / 1000.0;
  }
  processEvents(200);
  const Mark headlessDone = mark();
  const Mark before = mark();
  openView();
  ActivityLogController* logController = controller();
  QQuickItem* list = item("activityList");
  ASSERT_TRUE(list);
  processEvents(200);
  const Mark opened = mark();

  // From the page's rows going into the list to the next frame on screen.
  QElapsedTimer clock;
  clock.start();
  qint64 insertedAt = -1;
  QList<double> answerToDrawn;
  QObject::connect(logController->model(), &QAbstractItemModel::rowsInserted, [&] { insertedAt = clock.nsecsElapsed(); });
  QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] {
    if (insertedAt < 0) return;
    answerToDrawn.append((clock.nsecsElapsed() - insertedAt) / 1e6);
    insertedAt = -1;
  });
  // Each move is delivered from the event loop, as the desktop's wheel and drag events are: rows
  // that leave the list are deleted later, by the loop that delivered the move. Moved from the
  // test's own code instead, they would wait for a loop that never comes.
  const auto toEnd = [&] {
    QMetaObject::invokeMethod(list, [list] {
      list->setProperty("contentY", list->property("contentHeight").toReal() - list->height() + list->property("originY").toReal());
    }, Qt::QueuedConnection);
    processEvents(5);
  };
  QElapsedTimer loading;
  loading.start();
  while (logController->hasMore()) {
    toEnd();
    ASSERT_TRUE(waitUntil([&] { return !logController->isLoading() && insertedAt < 0; })) << logController->countText().toStdString();
  }
  const double loadSeconds = loading.elapsed() / 1000.0;
  processEvents(200);
  const Mark loaded = mark();
  settleMemory();
  const Mark collected = mark();

  // Scrolled through at about 6,000 pixels a frame, each step asked for as the last frame ends.
  QList<double> frames;
  qint64 lastFrame = -1;
  bool flicking = true;
  QMetaObject::invokeMethod(list, [list] { list->setProperty("contentY", list->property("originY")); }, Qt::QueuedConnection);
  processEvents(200);
  const qreal end = list->property("contentHeight").toReal() - list->height() + list->property("originY").toReal();
  auto step = QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] {
    const qint64 now = clock.nsecsElapsed();
    if (lastFrame >= 0) frames.append((now - lastFrame) / 1e6);
    lastFrame = now;
    const qreal y = list->property("contentY").toReal();
    if (y >= end - 0.5) {
      flicking = false;
      return;
    }
    QMetaObject::invokeMethod(list, [list, y, end] { list->setProperty("contentY", std::min(end, y + 6000)); },
                              Qt::QueuedConnection);
  });
  QMetaObject::invokeMethod(list, [list] { list->setProperty("contentY", list->property("contentY").toReal() + 1); },
                            Qt::QueuedConnection);
  ASSERT_TRUE(waitUntil([&] { return !flicking; }, WaitClock::Stopped, 120000));
  QObject::disconnect(step);
  const Mark after = mark();
  settleMemory();
  const Mark afterSettled = mark();

  std::printf("\nActivity log, %d records in pages of 20 (%s)\n", kRecords, logController->countText().toUtf8().constData());
  std::printf("%-44s %.1f s\n", "all pages loaded by scrolling to the end", loadSeconds);
  report("answer to rows drawn, per page", answerToDrawn);
  report("frame while scrolling through every row", frames);
  std::printf("%-44s %.1f s\n", "the same pages without a view", headlessSeconds);
  std::printf("memory added (resident / heap in use)\n");
  added("  the same pages without a view", start, headlessDone);
  added("  window and first page", before, opened);
  added("  then all 10,000 rows loaded", opened, loaded);
  added("  after deferred deletes, garbage, trimming", opened, collected);
  added("  then scrolled through every row", collected, after);
  added("  after deferred deletes, garbage, trimming", collected, afterSettled);
  added("the view in all, settled", before, afterSettled);
}

}  // namespace
