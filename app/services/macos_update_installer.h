#pragma once
// Turns a downloaded release file (zip archive, installer package or disk image) into an installed,
// relaunched application: it takes the new Scrivo.app out of the file and starts a detached script
// that waits for this process to end, swaps the bundle in /Applications and opens it.
//
// All work of one install happens inside one private temporary directory; the script removes it
// when it ends, and a failure before the script starts removes it at once.
#include <QCoroTask>
#include <QString>
#include <optional>

namespace scrivo {

class MacosUpdateInstaller {
 public:
  MacosUpdateInstaller() = delete;

  // Absolute paths of the system tools; never looked up through PATH.
  struct Tools {
    QString ditto = QStringLiteral("/usr/bin/ditto");
    QString pkgutil = QStringLiteral("/usr/sbin/pkgutil");
    QString hdiutil = QStringLiteral("/usr/bin/hdiutil");
    QString chmod = QStringLiteral("/bin/chmod");
    QString bash = QStringLiteral("/bin/bash");
    QString open = QStringLiteral("/usr/bin/open");
    QString rm = QStringLiteral("/bin/rm");
    QString mv = QStringLiteral("/bin/mv");
    QString xattr = QStringLiteral("/usr/bin/xattr");
    QString osascript = QStringLiteral("/usr/bin/osascript");
    QString sleep = QStringLiteral("/bin/sleep");
  };

  static constexpr const char* kInstalledBundle = "/Applications/Scrivo.app";
  static constexpr const char* kBundleName = "Scrivo.app";

  // Completes once the install script has started (for a store copy: once `open` has started).
  static QCoro::Task<> installAndRelaunch(QString file);

  // The text of the install script. Arguments: process id, payload bundle, target, bundle to open.
  static QString installScript();
  // The swap of the bundle alone, as a bash script text (arguments: payload bundle, target). The
  // install script runs it with `bash -c`, and hands the same text to the privileged retry.
  static QString swapScript();

  static const Tools& tools();
#ifdef SCRIVO_TEST_SEAMS
  // Tests point the tools at stand-ins; nothing restores the defaults.
  static void setToolsForTesting(std::optional<Tools> tools);
#endif

 private:
  static QCoro::Task<QString> extractAppFromZip(QString file, QString workRoot);
  static QCoro::Task<QString> extractAppFromPkg(QString file, QString workRoot);
  static QCoro::Task<QString> extractAppFromDmg(QString file, QString workRoot);
  static QString findAppBundle(const QString& directory);
  static QCoro::Task<> scheduleInstallAndRelaunch(QString payload, QString workRoot);
};

}  // namespace scrivo
