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

// The user's list with `mimeType`'s default set to `entry`, every other byte as it was: the file may
// hold other encodings than UTF-8 and CRLF line ends, which a round trip through text would change.
QByteArray withDefault(const QByteArray& list, const QByteArray& mimeType, const QByteArray& entry) {
  // Lines with their own ends; the last one may have none.
  QList<QByteArray> lines;
  for (qsizetype start = 0; start < list.size();) {
    const qsizetype newline = list.indexOf('\n', start);
    const qsizetype end = newline < 0 ? list.size() : newline + 1;
    lines.append(list.mid(start, end - start));
    start = end;
  }
  const auto keyOf = [](const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    return equals > 0 ? line.left(equals).trimmed() : QByteArray();
  };
  const QByteArray groupName = kDefaultGroup.toUtf8();
  qsizetype group = -1;
  qsizetype end = lines.size();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (!lines[i].trimmed().startsWith('[')) continue;
    if (group >= 0) {
      end = i;
      break;
    }
    if (lines[i].trimmed() == groupName) group = i;
  }
  // New lines end as the group's heading does, or the file's first line.
  const QByteArray& model = group >= 0 ? lines[group] : (lines.isEmpty() ? QByteArray() : lines.first());
  const QByteArray lineEnd = model.endsWith("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
  const QByteArray setting = mimeType + '=' + entry + ';';
  const auto ended = [&](QByteArray line) { return line.endsWith('\n') ? line : line + lineEnd; };

  if (group < 0) {
    QByteArray out = list;
    if (!out.isEmpty()) {
      if (!out.endsWith('\n')) out += lineEnd;
      if (!lines.last().trimmed().isEmpty()) out += lineEnd;
    }
    return out + groupName + lineEnd + setting + lineEnd;
  }
  qsizetype at = -1;
  for (qsizetype i = group + 1; i < end; ++i)
    if (keyOf(lines[i]) == mimeType) at = i;
  if (at >= 0) {
    const QByteArray& old = lines[at];
    const qsizetype body = old.endsWith("\r\n") ? old.size() - 2 : old.endsWith('\n') ? old.size() - 1 : old.size();
    lines[at] = setting + old.mid(body);
  } else {
    // After the group's last setting, before the blank lines that end it.
    qsizetype last = end;
    while (last > group + 1 && lines[last - 1].trimmed().isEmpty()) --last;
    lines[last - 1] = ended(lines[last - 1]);
    lines.insert(last, setting + lineEnd);
  }
  return lines.join();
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
  writeDesktopFileBytes(path, withDefault(readDesktopFileBytes(path), mimeType.toUtf8(), entry.toUtf8()));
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
