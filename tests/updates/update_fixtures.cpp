#include "update_fixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

namespace scrivo::test {

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void makeLink(const QString& target, const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
}

void copyTree(const QString& from, const QString& to) {
  const QFileInfo info(from);
  if (info.isSymLink()) {
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(from).constData(), target, sizeof target);
    if (length > 0) QFile::link(QFile::decodeName(QByteArray(target, length)), to);
    return;
  }
  if (!info.isDir()) {
    QDir().mkpath(QFileInfo(to).path());
    QFile::copy(from, to);
    return;
  }
  QDir().mkpath(to);
  const QDir dir(from);
  for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    copyTree(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
}

QStringList listTree(const QString& root) {
  QStringList paths;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) paths.append(QDir(root).relativeFilePath(it.next()));
  paths.sort();
  return paths;
}

namespace {
void put16(QByteArray& out, quint32 value) {
  out.append(char(value & 0xff));
  out.append(char((value >> 8) & 0xff));
}
void put32(QByteArray& out, quint32 value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}
}  // namespace

QByteArray makeZip(const QList<ZipEntry>& entries) {
  QByteArray body;
  QByteArray directory;
  for (const ZipEntry& entry : entries) {
    const QByteArray name = entry.name.toUtf8();
    const quint32 offset = static_cast<quint32>(body.size());
    put32(body, 0x04034b50);
    put16(body, 20);
    put16(body, 0x800);
    put16(body, 0);  // stored
    put16(body, 0);
    put16(body, 0);
    put32(body, 0);  // the check never reads the checksum
    put32(body, entry.data.size());
    put32(body, entry.data.size());
    put16(body, name.size());
    put16(body, 0);
    body += name + entry.data;

    const quint32 mode = entry.symlink ? 0120777 : (entry.name.endsWith('/') ? 040755 : 0100644);
    put32(directory, 0x02014b50);
    put16(directory, (3 << 8) | 20);  // made on Unix
    put16(directory, 20);
    put16(directory, 0x800);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put32(directory, 0);
    put32(directory, entry.data.size());
    put32(directory, entry.data.size());
    put16(directory, name.size());
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put32(directory, mode << 16);
    put32(directory, offset);
    directory += name;
  }
  QByteArray zip = body + directory;
  put32(zip, 0x06054b50);
  put16(zip, 0);
  put16(zip, 0);
  put16(zip, entries.size());
  put16(zip, entries.size());
  put32(zip, directory.size());
  put32(zip, body.size());
  put16(zip, 0);
  return zip;
}

QString sha256Hex(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}  // namespace scrivo::test
