#include "utils/archive_safety.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <unistd.h>

#include "utils/errors.h"

namespace scrivo {
namespace {

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kZip64Locator = 0x07064b50;
constexpr quint32 kZip64EndOfDirectory = 0x06064b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr qint64 kMaxDirectoryBytes = 256LL * 1024 * 1024;

quint64 readLe(const QByteArray& data, qsizetype at, int bytes) {
  quint64 value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
  return value;
}

[[noreturn]] void unreadable(const QString& why) {
  throw Exception(QStringLiteral("Failed to extract update archive: ") + why);
}

[[noreturn]] void leaves(const QString& name) {
  throw Exception(QStringLiteral("Update archive entry leaves the work directory: ") + name);
}

QByteArray readAt(QFile& file, qint64 offset, qint64 size) {
  // Compared without a sum: a zip64 offset near 2^63 would overflow it.
  if (offset < 0 || size < 0 || offset > file.size() || size > file.size() - offset || !file.seek(offset))
    unreadable(QStringLiteral("damaged archive directory"));
  QByteArray data = file.read(size);
  if (data.size() != size) unreadable(QStringLiteral("damaged archive directory"));
  return data;
}

struct Directory {
  qint64 offset = 0;
  qint64 size = 0;
  quint64 entries = 0;
};

Directory locateDirectory(QFile& file) {
  const qint64 tailSize = std::min<qint64>(file.size(), 22 + 65535);
  const QByteArray tail = readAt(file, file.size() - tailSize, tailSize);
  for (qsizetype at = tail.size() - 22; at >= 0; --at) {
    if (readLe(tail, at, 4) != kEndOfDirectory) continue;
    if (at + 22 + static_cast<qsizetype>(readLe(tail, at + 20, 2)) != tail.size()) continue;
    Directory directory{static_cast<qint64>(readLe(tail, at + 16, 4)), static_cast<qint64>(readLe(tail, at + 12, 4)),
                        readLe(tail, at + 10, 2)};
    const bool zip64 = directory.offset == 0xFFFFFFFF || directory.size == 0xFFFFFFFF || directory.entries == 0xFFFF;
    if (zip64) {
      const qint64 locatorAt = file.size() - tailSize + at - 20;
      const QByteArray locator = readAt(file, locatorAt, 20);
      if (readLe(locator, 0, 4) != kZip64Locator) unreadable(QStringLiteral("damaged archive directory"));
      const QByteArray end = readAt(file, static_cast<qint64>(readLe(locator, 8, 8)), 56);
      if (readLe(end, 0, 4) != kZip64EndOfDirectory) unreadable(QStringLiteral("damaged archive directory"));
      directory.entries = readLe(end, 32, 8);
      directory.size = static_cast<qint64>(readLe(end, 40, 8));
      directory.offset = static_cast<qint64>(readLe(end, 48, 8));
    }
    return directory;
  }
  unreadable(QStringLiteral("not a zip archive"));
}

// The entry's path segments; raises when the name would leave the extraction directory.
QStringList segmentsOf(const QString& name) {
  if (name.startsWith(QLatin1Char('/')) || name.contains(QChar(0))) leaves(name);
  QStringList segments = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  segments.removeAll(QStringLiteral("."));
  if (segments.contains(QStringLiteral(".."))) leaves(name);
  return segments;
}

bool isInside(const QString& path, const QString& root) {
  return path == root || path.startsWith(root + QLatin1Char('/'));
}

// The path with every link resolved, as the kernel would walk it. Names that do not exist (a link
// may point at nothing yet) are taken as spelled, from the deepest part that does exist.
QString physicalPath(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (!canonical.isEmpty()) return canonical;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash <= 0) return QDir::cleanPath(path.isEmpty() ? QStringLiteral("/") : path);
  const QString parent = physicalPath(path.left(slash));
  const QString name = path.mid(slash + 1);
  if (name.isEmpty() || name == QLatin1String(".")) return parent;
  if (name == QLatin1String("..")) return QDir::cleanPath(parent + QStringLiteral("/.."));
  return parent == QLatin1String("/") ? parent + name : parent + QLatin1Char('/') + name;
}

}  // namespace

void checkZipEntriesStayInside(const QString& zipPath) {
  QFile file(zipPath);
  if (!file.open(QIODevice::ReadOnly)) unreadable(file.errorString());
  const Directory directory = locateDirectory(file);
  if (directory.size > kMaxDirectoryBytes) unreadable(QStringLiteral("archive directory too large"));
  const QByteArray data = readAt(file, directory.offset, directory.size);

  QList<QStringList> names;
  QList<QStringList> foldedNames;
  QSet<QString> links;
  qsizetype at = 0;
  for (quint64 i = 0; i < directory.entries; ++i) {
    if (at + 46 > data.size() || readLe(data, at, 4) != kDirectoryEntry) unreadable(QStringLiteral("damaged archive directory"));
    const auto madeBy = static_cast<unsigned>(readLe(data, at + 4, 2) >> 8);
    const auto flags = static_cast<unsigned>(readLe(data, at + 8, 2));
    const auto nameLength = static_cast<qsizetype>(readLe(data, at + 28, 2));
    const auto extraLength = static_cast<qsizetype>(readLe(data, at + 30, 2));
    const auto commentLength = static_cast<qsizetype>(readLe(data, at + 32, 2));
    const auto mode = static_cast<quint32>(readLe(data, at + 38, 4) >> 16);
    if (at + 46 + nameLength > data.size()) unreadable(QStringLiteral("damaged archive directory"));
    const QByteArray raw = data.mid(at + 46, nameLength);
    const QString name = (flags & 0x800) ? QString::fromUtf8(raw) : QString::fromLatin1(raw);
    const QStringList segments = segmentsOf(name);
    // Unix (3) and macOS (19) archives keep the file mode in the upper half of the attributes.
    const bool unixHost = madeBy == 3 || madeBy == 19;
    // macOS volumes are case-insensitive as a rule: "Dist/x" is written through a link named "dist".
    const QStringList folded = segmentsOf(name.toCaseFolded());
    if (unixHost && (mode & 0170000) == 0120000) links.insert(folded.join(QLatin1Char('/')));
    names.append(segments);
    foldedNames.append(folded);
    at += 46 + nameLength + extraLength + commentLength;
  }
  // An entry beneath a symbolic link would be written wherever the link points.
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QStringList& folded = foldedNames[i];
    for (qsizetype depth = 1; depth < folded.size(); ++depth) {
      if (links.contains(folded.mid(0, depth).join(QLatin1Char('/')))) leaves(names[i].join(QLatin1Char('/')));
    }
  }
}

void checkTreeStaysInside(const QString& root) {
  const QString base = physicalPath(QFileInfo(root).absoluteFilePath());
  QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    if (!info.isSymLink()) continue;
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target.data(), target.size());
    if (length < 0) leaves(path.mid(base.size() + 1));
    target.truncate(length);
    const QString text = QFile::decodeName(target);
    // Resolved the way the system will: a ".." after a link climbs from where the link leads, which
    // the spelling of the target does not show.
    const QString resolved = physicalPath(text.startsWith(QLatin1Char('/')) ? text : info.path() + QLatin1Char('/') + text);
    if (!isInside(resolved, base)) leaves(path.mid(base.size() + 1));
  }
}

}  // namespace scrivo
