#include "own_desktop_files.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include "dbus_application.h"
#include "services/startup_service.h"
#include "utils/errors.h"

namespace scrivo::linux_platform {
namespace {

QString ownEntryPath() {
  return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + QLatin1Char('/') +
         OwnDesktopFiles::kDesktopEntry;
}

// The bus starts the program through this file when a launcher activates the entry over D-Bus
// while no instance runs.
QString ownServicePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/dbus-1/services/") + DBusApplication::busName() + QStringLiteral(".service");
}

void writeIfChanged(const QString& path, const QString& text) {
  if (readDesktopFile(path) != text) writeDesktopFile(path, text);
}

bool isOwnEntry(const QString& text) { return text.split(QLatin1Char('\n')).contains(OwnDesktopFiles::kOwnEntryMark); }

}  // namespace

QByteArray readDesktopFileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void writeDesktopFileBytes(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) throw Exception(QStringLiteral("Could not create the folder of ") + path);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
    throw Exception(QStringLiteral("Could not write ") + path + QStringLiteral(": ") + file.errorString());
}

QString readDesktopFile(const QString& path) { return QString::fromUtf8(readDesktopFileBytes(path)); }

void writeDesktopFile(const QString& path, const QString& text) { writeDesktopFileBytes(path, text.toUtf8()); }

QString OwnDesktopFiles::execProgram(const QString& program) {
  static const QRegularExpression reserved(QStringLiteral("[\\s\"'\\\\><~|&;$*?#()`%]"));
  return program.contains(reserved) ? StartupService::quoteExecArgument(program) : program;
}

QString OwnDesktopFiles::serviceExecProgram(const QString& program) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/._+:@,=-]+$"));
  if (plain.match(program).hasMatch()) return program;
  // A quote inside ends the quotes, comes in double quotes and opens them again; the file's own escapes
  // are read before that, so every backslash doubles.
  QString quoted = QLatin1Char('\'') + QString(program).replace(QLatin1Char('\''), QStringLiteral("'\"'\"'")) + QLatin1Char('\'');
  return quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

QString OwnDesktopFiles::desktopEntry(const QString& program) {
  QFile templateFile(QStringLiteral(":/runner/app.scrivo.Scrivo.desktop.in"));
  if (!templateFile.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("The desktop entry template is missing"));
  QString text = QString::fromUtf8(templateFile.readAll());
  text.replace(QStringLiteral("@SCRIVO_DESKTOP_EXEC@"), execProgram(program));
  if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  return text + kOwnEntryMark + QLatin1Char('\n');
}

void OwnDesktopFiles::write(const QString& program) {
  const QString path = ownEntryPath();
  const QString installed = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, kDesktopEntry);
  if (!installed.isEmpty() && !isOwnEntry(readDesktopFile(installed))) return;
  writeIfChanged(path, desktopEntry(program));
  writeIfChanged(ownServicePath(), DBusApplication::serviceFileText(serviceExecProgram(program)));
}

void OwnDesktopFiles::refresh(const QString& program) {
  const QString current = readDesktopFile(ownEntryPath());
  if (!isOwnEntry(current)) return;
  writeIfChanged(ownEntryPath(), desktopEntry(program));
  writeIfChanged(ownServicePath(), DBusApplication::serviceFileText(serviceExecProgram(program)));
}

}  // namespace scrivo::linux_platform
