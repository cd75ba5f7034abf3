// Start-up and memory of the real program beside a minimal Qt Quick window (no test: it prints
// figures). For each case, several starts: the time from the start to the first shown window, the
// program's own start-up marks (its SCRIVO_TRACE log) on the same clock, and the resident memory
// after an idle time, with the libraries that hold it. (The idle CPU is scripts/bench-idle's.)
//   scrivo-bench-startup MINIMAL_PROGRAM [runs] [idle seconds]   (inside scripts/lib/desktop-session, as root)
// SCRIVO_BENCH_ENV adds variables to the program's environment, SCRIVO_BENCH_KEEP keeps each start's
// log, memory map and heap account for a closer look (see addExtraEnvironment, keepForAnalysis);
// SCRIVO_BENCH_PROGRAM measures another build's runner (an earlier commit's, with this harness).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <map>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include "main_road.h"
#include "support/async.h"

using namespace scrivo::test;

namespace {

double monotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Whether `pid` has a viewable window, as `xdotool search --onlyvisible --pid` answers it (every
// window of the tree, its _NET_WM_PID and its map state), asked on this process's own X connection:
// starting xdotool every 5 ms took CPU from the two cores the measured programs run on.
class WindowWatch {
 public:
  WindowWatch() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    static const char name[] = "_NET_WM_PID";
    if (xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 1, sizeof name - 1, name), nullptr)) {
      pidAtom_ = atom->atom;
      free(atom);
    }
  }
  ~WindowWatch() { xcb_disconnect(connection_); }
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  bool hasVisibleWindow(qint64 pid) {
    if (xcb_connection_has_error(connection_) || pidAtom_ == XCB_ATOM_NONE) return false;
    // Level by level, every request of a level sent before the first answer is read.
    std::vector<xcb_window_t> level{root_};
    while (!level.empty()) {
      std::vector<xcb_query_tree_cookie_t> trees;
      std::vector<xcb_get_window_attributes_cookie_t> attributes;
      std::vector<xcb_get_property_cookie_t> pids;
      for (xcb_window_t window : level) {
        trees.push_back(xcb_query_tree(connection_, window));
        attributes.push_back(xcb_get_window_attributes(connection_, window));
        pids.push_back(xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1));
      }
      bool found = false;
      std::vector<xcb_window_t> next;
      for (size_t i = 0; i < level.size(); ++i) {
        xcb_get_window_attributes_reply_t* attribute = xcb_get_window_attributes_reply(connection_, attributes[i], nullptr);
        xcb_get_property_reply_t* property = xcb_get_property_reply(connection_, pids[i], nullptr);
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, trees[i], nullptr);
        const bool viewable = attribute && attribute->map_state == XCB_MAP_STATE_VIEWABLE;
        const bool ours = property && xcb_get_property_value_length(property) == 4 &&
                          *static_cast<uint32_t*>(xcb_get_property_value(property)) == static_cast<uint32_t>(pid);
        found = found || (viewable && ours);
        if (tree) {
          const xcb_window_t* children = xcb_query_tree_children(tree);
          next.insert(next.end(), children, children + xcb_query_tree_children_length(tree));
        }
        free(attribute);
        free(property);
        free(tree);
      }
      if (found) return true;
      level = std::move(next);
    }
    return false;
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
};

// The first visible window of `pid`, polled as a user would see it appear; -1 when none came.
double waitForWindow(qint64 pid, double startMs) {
  static WindowWatch watch;
  const double limit = startMs + 60000;
  while (monotonicMs() < limit) {
    if (watch.hasVisibleWindow(pid)) return monotonicMs() - startMs;
    processEvents(5);
  }
  return -1;
}

// Resident memory by mapping: the libraries by file name, anonymous memory (the heap among it) as one.
struct Memory {
  double totalKb = 0;
  std::map<QString, double> byMappingKb;
};

Memory memoryOf(qint64 pid) {
  Memory memory;
  QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
  if (!smaps.open(QIODevice::ReadOnly)) return memory;
  QString current;
  static const QRegularExpression header(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ \\S+ \\S+ \\S+ \\S+\\s*(.*)$"));
  for (const QByteArray& raw : smaps.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw);
    if (const auto match = header.match(line); match.hasMatch()) {
      const QString path = match.captured(1).trimmed();
      current = path.isEmpty() ? QStringLiteral("[anonymous]") : path.section(QLatin1Char('/'), -1);
      continue;
    }
    if (line.startsWith(QLatin1String("Rss:"))) {
      const double kb = line.section(QLatin1Char(' '), 1, -1, QString::SectionSkipEmpty).section(QLatin1Char(' '), 0, 0).toDouble();
      memory.totalKb += kb;
      memory.byMappingKb[current] += kb;
    }
  }
  return memory;
}

// The program's start-up marks, as milliseconds since the start.
QMap<QString, double> marksOf(const QString& log, double startMs) {
  QMap<QString, double> marks;
  static const QRegularExpression mark(QStringLiteral("^\\[([0-9.]+)\\] Trace: (.+)$"), QRegularExpression::MultilineOption);
  for (auto it = mark.globalMatch(log); it.hasNext();) {
    const auto match = it.next();
    if (!marks.contains(match.captured(2))) marks.insert(match.captured(2), match.captured(1).toDouble() - startMs);
  }
  return marks;
}

struct Sample {
  double windowMs = -1;
  Memory memory;
  QMap<QString, double> marks;
};

struct Case {
  QString name;
  std::vector<Sample> samples;
  double windowMedian() const {
    std::vector<double> values;
    for (const Sample& s : samples) values.push_back(s.windowMs);
    return median(values);
  }
  double memoryMedian() const {
    std::vector<double> values;
    for (const Sample& s : samples) values.push_back(s.memory.totalKb);
    return median(values);
  }
};

void waitForEnd(qint64 pid) {
  waitUntil([pid] { return ::kill(static_cast<pid_t>(pid), 0) != 0; }, WaitClock::Stopped, 10000);
}

// One start of the minimal window.
Sample measureMinimal(const QString& program, int idleS) {
  QProcess process;
  const double start = monotonicMs();
  process.start(program, {});
  process.waitForStarted(5000);
  Sample sample;
  sample.windowMs = waitForWindow(process.processId(), start);
  processEvents(idleS * 1000);
  sample.memory = memoryOf(process.processId());
  process.terminate();
  process.waitForFinished(5000);
  return sample;
}

QString fileNameOf(const QString& label) {
  QString name = label;
  return name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
}

// With SCRIVO_BENCH_ENV="NAME=value ...", the program starts with those variables too, "{case}" in a
// value standing for the case's name (to try a setting without a build, or to preload a heap
// profiler that writes a file per case).
void addExtraEnvironment(const QString& label, ScrivoProgram& scrivo) {
  for (const QString& pair : qEnvironmentVariable("SCRIVO_BENCH_ENV").split(QLatin1Char(' '), Qt::SkipEmptyParts))
    scrivo.setEnvironment(pair.section(QLatin1Char('='), 0, 0),
                          pair.section(QLatin1Char('='), 1).replace(QStringLiteral("{case}"), fileNameOf(label)));
}

// With SCRIVO_BENCH_KEEP=folder, each start leaves there, after its idle time, its log, its memory
// map (smaps) and the allocator's own account of its heap (malloc_info, asked through gdb), named
// after the case and the run.
void keepForAnalysis(const QString& label, qint64 pid, const QString& log) {
  const QString folder = qEnvironmentVariable("SCRIVO_BENCH_KEEP");
  if (folder.isEmpty()) return;
  static QMap<QString, int> runs;
  const QString base = QStringLiteral("%1/%2-%3").arg(folder, fileNameOf(label)).arg(++runs[label]);
  QFile logFile(base + QStringLiteral(".log"));
  if (logFile.open(QIODevice::WriteOnly)) logFile.write(log.toUtf8());
  // Files in /proc report no size: read them through.
  auto copyProcFile = [&](const QString& what, const QString& suffix) {
    QFile from(QStringLiteral("/proc/%1/%2").arg(pid).arg(what));
    QFile to(base + suffix);
    if (from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly)) to.write(from.readAll());
  };
  copyProcFile(QStringLiteral("smaps"), QStringLiteral(".smaps"));
  QStringList threads;
  for (const QString& task : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(QStringLiteral("/proc/%1/task/%2/comm").arg(pid).arg(task));
    if (comm.open(QIODevice::ReadOnly)) threads << task + QLatin1Char(' ') + QString::fromUtf8(comm.readAll()).trimmed();
  }
  QFile threadFile(base + QStringLiteral(".threads"));
  if (threadFile.open(QIODevice::WriteOnly)) threadFile.write(threads.join(QLatin1Char('\n')).toUtf8() + '\n');
  const QString heap = base + QStringLiteral(".malloc.xml");
  runProgram(QStringLiteral("/usr/bin/gdb"),
             {QStringLiteral("--batch"), QStringLiteral("-p"), QString::number(pid), QStringLiteral("-ex"),
              QStringLiteral("call (void*)fopen(\"%1\", \"w\")").arg(heap), QStringLiteral("-ex"),
              QStringLiteral("call (int)malloc_info(0, $1)"), QStringLiteral("-ex"), QStringLiteral("call (int)fclose($1)")},
             60000);
}

// One start of the program in `scrivo` (its own runtime directory, so what an earlier start there
// left stays); ended with `endSignal`.
// `logSeen`: how much of the log earlier starts in `scrivo` wrote, read while they still ran (an
// ended process has nothing to read).
Sample measureScrivo(const QString& label, ScrivoProgram& scrivo, qsizetype& logSeen, const StandinBackend& backend,
                     int idleS, int endSignal, const QString& ready = {}) {
  const qsizetype logStart = logSeen;
  addExtraEnvironment(label, scrivo);
  const double start = monotonicMs();
  scrivo.start(backend, qEnvironmentVariable("SCRIVO_BENCH_PROGRAM"));
  Sample sample;
  sample.windowMs = waitForWindow(scrivo.pid(), start);
  if (!ready.isEmpty() && !scrivo.waitForLog(ready, 30000))
    std::fprintf(stderr, "bench-startup: no \"%s\" in the log\n", qPrintable(ready));
  processEvents(idleS * 1000);
  sample.memory = memoryOf(scrivo.pid());
  const QString log = scrivo.log();
  sample.marks = marksOf(log.mid(logStart), start);
  logSeen = log.size();
  const qint64 pid = scrivo.pid();
  keepForAnalysis(label, pid, log.mid(logStart));
  ::kill(static_cast<pid_t>(pid), endSignal);
  waitForEnd(pid);
  processEvents(200);
  return sample;
}

void printMemory(const std::vector<Case>& cases) {
  // The largest holders across the cases, each case's median run beside the others.
  std::map<QString, double> largest;
  for (const Case& c : cases)
    for (const auto& [name, kb] : c.samples.front().memory.byMappingKb) largest[name] = std::max(largest[name], kb);
  std::vector<std::pair<double, QString>> order;
  for (const auto& [name, kb] : largest) order.emplace_back(kb, name);
  std::sort(order.rbegin(), order.rend());
  std::printf("\nresident memory by mapping after the idle time, kB (first run of each case)\n%-34s", "");
  for (const Case& c : cases) std::printf(" %14.14s", qPrintable(c.name));
  std::printf("\n");
  for (size_t i = 0; i < order.size() && i < 18; ++i) {
    std::printf("%-34.34s", qPrintable(order[i].second));
    for (const Case& c : cases) {
      const auto& map = c.samples.front().memory.byMappingKb;
      const auto it = map.find(order[i].second);
      std::printf(" %14.0f", it == map.end() ? 0.0 : it->second);
    }
    std::printf("\n");
  }
}

void printMarks(const std::vector<Case>& cases) {
  QStringList names;
  for (const Case& c : cases)
    for (const Sample& s : c.samples) {
      // In the order they came.
      std::vector<std::pair<double, QString>> order;
      for (auto it = s.marks.begin(); it != s.marks.end(); ++it) order.emplace_back(it.value(), it.key());
      std::sort(order.begin(), order.end());
      for (const auto& [ms, name] : order)
        if (!names.contains(name)) names.append(name);
    }
  std::printf("\nstart-up marks, ms since the start (median of the runs)\n%-34s", "");
  for (const Case& c : cases) std::printf(" %14.14s", qPrintable(c.name));
  std::printf("\n");
  for (const QString& name : names) {
    std::printf("%-34.34s", qPrintable(name));
    for (const Case& c : cases) {
      std::vector<double> values;
      for (const Sample& s : c.samples)
        if (s.marks.contains(name)) values.push_back(s.marks.value(name));
      if (values.empty()) std::printf(" %14s", "-");
      else std::printf(" %14.1f", median(values));
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: scrivo-bench-startup MINIMAL_PROGRAM [runs] [idle seconds]\n");
    return 2;
  }
  const QString minimal = QString::fromLocal8Bit(argv[1]);
  const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
  const int idleS = argc > 3 ? std::max(0, atoi(argv[3])) : 10;
  StandinBackend backend;
  if (const QString failure = backend.start(); !failure.isEmpty()) {
    std::fprintf(stderr, "bench-startup: %s\n", qPrintable(failure));
    return 2;
  }
  const QString home = QStringLiteral("Hotkeys are now ready to use!");

  // One untimed start of each first, so none pays for cold file and font caches.
  {
    measureMinimal(minimal, 1);
    ScrivoProgram warm;
    warm.setEnvironment(QStringLiteral("SCRIVO_TRACE"), QStringLiteral("1"));
    qsizetype seen = 0;
    measureScrivo(QStringLiteral("warm-up"), warm, seen, backend, 1, SIGTERM);
  }

  std::vector<Case> cases{{QStringLiteral("minimal"), {}},      {QStringLiteral("up, signed out"), {}},
                          {QStringLiteral("up, signed in"), {}}, {QStringLiteral("down, clean"), {}},
                          {QStringLiteral("down, after TERM"), {}}, {QStringLiteral("down, after KILL"), {}}};
  SignedInUser user;
  for (int run = 0; run < runs; ++run) {
    cases[0].samples.push_back(measureMinimal(minimal, idleS));
    {
      if (const QString failure = signOutOfKeychain(); !failure.isEmpty()) std::fprintf(stderr, "bench-startup: %s\n", qPrintable(failure));
      ScrivoProgram scrivo;
      scrivo.setEnvironment(QStringLiteral("SCRIVO_TRACE"), QStringLiteral("1"));
      qsizetype seen = 0;
      cases[1].samples.push_back(measureScrivo(cases[1].name, scrivo, seen, backend, idleS, SIGTERM));
    }
    {
      if (const QString failure = signInThroughKeychain(backend, QStringLiteral("bench@example.com"), user); !failure.isEmpty()) {
        std::fprintf(stderr, "bench-startup: %s\n", qPrintable(failure));
        return 2;
      }
      ScrivoProgram scrivo;
      scrivo.setEnvironment(QStringLiteral("SCRIVO_TRACE"), QStringLiteral("1"));
      qsizetype seen = 0;
      cases[2].samples.push_back(measureScrivo(cases[2].name, scrivo, seen, backend, idleS, SIGTERM, home));
      signOutOfKeychain();
    }
  }
  // The backend down: the network-issue page. The same runtime directory throughout, so the second
  // start follows one ended by SIGTERM and the third one killed by SIGKILL.
  backend.stop();
  for (int run = 0; run < runs; ++run) {
    ScrivoProgram scrivo;
    scrivo.setEnvironment(QStringLiteral("SCRIVO_TRACE"), QStringLiteral("1"));
    qsizetype seen = 0;
    cases[3].samples.push_back(measureScrivo(cases[3].name, scrivo, seen, backend, idleS, SIGTERM));
    cases[4].samples.push_back(measureScrivo(cases[4].name, scrivo, seen, backend, idleS, SIGKILL));
    cases[5].samples.push_back(measureScrivo(cases[5].name, scrivo, seen, backend, idleS, SIGTERM));
  }

  const double floorMs = cases[0].windowMedian();
  const double floorKb = cases[0].memoryMedian();
  std::printf("%-22s %14s %8s %16s %8s   (median of %d runs, %d s idle)\n", "", "first window", "ratio", "RSS after idle",
              "ratio", runs, idleS);
  for (const Case& c : cases)
    std::printf("%-22s %11.0f ms %7.2fx %13.0f kB %7.2fx\n", qPrintable(c.name), c.windowMedian(),
                floorMs > 0 ? c.windowMedian() / floorMs : 0.0, c.memoryMedian(), floorKb > 0 ? c.memoryMedian() / floorKb : 0.0);
  printMarks(cases);
  printMemory(cases);
  return 0;
}
