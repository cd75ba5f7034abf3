#pragma once
// Runs a test in one time zone, restoring the previous one afterwards.
#include <QByteArray>
#include <QtGlobal>
#include <ctime>

namespace scrivo::test {

class ZoneGuard {
 public:
  explicit ZoneGuard(const char* zone) : previous_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~ZoneGuard() {
    if (had_)
      qputenv("TZ", previous_);
    else
      qunsetenv("TZ");
    tzset();
  }
  ZoneGuard(const ZoneGuard&) = delete;
  ZoneGuard& operator=(const ZoneGuard&) = delete;

 private:
  QByteArray previous_;
  bool had_;
};

}  // namespace scrivo::test
