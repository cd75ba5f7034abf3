#pragma once
// The files by which the desktop finds this program when nothing installed it, as when it runs from
// its build tree: its desktop entry in $XDG_DATA_HOME/applications, Exec naming the program itself.
// Files of the D-Bus session (a service file in $XDG_DATA_HOME/dbus-1/services) belong beside it:
// write() is the one place that lays them down.
#include <QString>

namespace scrivo::linux_platform {

// One of the desktop's small text files (entries, lists): read whole (empty when absent), and
// written whole in one step, its folder made first. Writing raises when it fails.
QString readDesktopFile(const QString& path);
void writeDesktopFile(const QString& path, const QString& text);
// The same, byte for byte: for files of the user's that may hold other encodings or line ends.
QByteArray readDesktopFileBytes(const QString& path);
void writeDesktopFileBytes(const QString& path, const QByteArray& bytes);

class OwnDesktopFiles {
 public:
  static inline const QString kDesktopEntry = QStringLiteral("app.scrivo.Scrivo.desktop");
  // The line that tells an entry the program wrote from one that was installed.
  static inline const QString kOwnEntryMark = QStringLiteral("X-Scrivo-Written-By-Program=true");

  // The entry the program writes for `program` (an absolute path).
  static QString desktopEntry(const QString& program);
  // The Exec line's program, quoted only when the Desktop Entry rules need it: xdg-open's generic
  // handler takes the line's first word as it stands.
  static QString execProgram(const QString& program);
  // The service file's Exec program: the bus splits the line as a shell would, without expansions, so
  // anything but plain characters goes in single quotes (% and $ stay as they are).
  static QString serviceExecProgram(const QString& program);

  // Writes the program's files unless an entry of another origin is installed; an entry the program
  // wrote before is brought up to date (the build tree may have moved). Raises when a file cannot be
  // written.
  static void write(const QString& program);
  // Brings an entry the program wrote before up to date; leaves everything else alone.
  static void refresh(const QString& program);
};

}  // namespace scrivo::linux_platform
