#include "linux_url_scheme_source.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstring>
#include <deque>
#include <string>

#include "own_desktop_files.h"

namespace scrivo::linux_platform {

namespace {

class NoSubscription : public UrlSchemeSubscription {};

const QString kDefaultGroup = QStringLiteral("[Default Applications]");
const QString kListName = QStringLiteral("mimeapps.list");

// The mimeapps.list files in the order they count: the configuration folders, then the data
// folders' applications folders; in each, the current desktops' own lists first.
QStringList mimeappsLists() {
  QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  folders += QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
  QStringList names;
  for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    names.append(desktop.toLower() + QLatin1Char('-') + kListName);
  names.append(kListName);
  QStringList lists;
  for (const QString& folder : folders)
    for (const QString& name : names) lists.append(folder + QLatin1Char('/') + name);
  return lists;
}

QStringList readLines(const QString& path) {
  const QString text = readDesktopFile(path);
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// The entries a list names for `mimeType` in its [Default Applications] group.
QStringList defaultsIn(const QStringList& lines, const QString& mimeType) {
  bool inGroup = false;
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      inGroup = line == kDefaultGroup;
      continue;
    }
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (inGroup && equals > 0 && line.left(equals).trimmed() == mimeType)
      return line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  }
  return {};
}

}  // namespace

void LinuxUrlSchemeSource::hideLinksInArguments(int argc, char** argv) {
  // For the life of the process; a deque never moves what it holds.
  static std::deque<std::string> copies;
  for (int i = 1; i < argc; ++i) {
    // The test that picks the launch link, so that every link it may pick is hidden.
    if (!QString::fromLocal8Bit(argv[i]).trimmed().startsWith(QLatin1String("scrivo://"))) continue;
    copies.emplace_back(argv[i]);
    std::memset(argv[i], 0, copies.back().size());
    argv[i] = copies.back().data();
  }
}

LinuxUrlSchemeSource::LinuxUrlSchemeSource(QStringList arguments, QString program)
    : arguments_(std::move(arguments)), program_(std::move(program)) {
  if (program_.isEmpty()) program_ = QCoreApplication::applicationFilePath();
}

std::optional<QString> LinuxUrlSchemeSource::defaultHandler(const QString& mimeType) {
  for (const QString& list : mimeappsLists()) {
    for (const QString& entry : defaultsIn(readLines(list), mimeType)) {
      const QString name = entry.trimmed();
      if (!QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name).isEmpty()) return name;
    }
  }
  return std::nullopt;
}

void LinuxUrlSchemeSource::setDefaultHandler(const QString& mimeType, const QString& entry) {
  const QString path =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kListName;
  QStringList lines = readLines(path);
  while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
  const QString setting = mimeType + QLatin1Char('=') + entry + QLatin1Char(';');
  qsizetype group = -1;
  qsizetype end = lines.size();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (!line.startsWith(QLatin1Char('['))) continue;
    if (group >= 0) {
      end = i;
      break;
    }
    if (line == kDefaultGroup) group = i;
  }
  if (group < 0) {
    if (!lines.isEmpty()) lines.append(QString());
    lines.append(kDefaultGroup);
    lines.append(setting);
  } else {
    qsizetype at = -1;
    for (qsizetype i = group + 1; i < end; ++i) {
      const qsizetype equals = lines[i].indexOf(QLatin1Char('='));
      if (equals > 0 && lines[i].left(equals).trimmed() == mimeType) at = i;
    }
    if (at >= 0) {
      lines[at] = setting;
    } else {
      // After the group's last setting, before the blank lines that end it.
      qsizetype last = end;
      while (last > group + 1 && lines[last - 1].trimmed().isEmpty()) --last;
      lines.insert(last, setting);
    }
  }
  writeDesktopFile(path, lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

QCoro::Task<> LinuxUrlSchemeSource::registerScheme() {
  OwnDesktopFiles::refresh(program_);
  if (defaultHandler(kMimeType)) co_return;
  OwnDesktopFiles::write(program_);
  setDefaultHandler(kMimeType, OwnDesktopFiles::kDesktopEntry);
}

QCoro::Task<std::optional<QString>> LinuxUrlSchemeSource::initialUrl() {
  for (const QString& argument : arguments_) {
    const QString trimmed = argument.trimmed();
    if (trimmed.startsWith(QLatin1String("scrivo://"))) co_return trimmed;
  }
  co_return std::nullopt;
}

std::unique_ptr<UrlSchemeSubscription> LinuxUrlSchemeSource::subscribe(std::function<void(std::optional<QString>)>) {
  return std::make_unique<NoSubscription>();
}

}  // namespace scrivo::linux_platform
