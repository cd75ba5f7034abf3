#pragma once
// Helpers of the update tests: a session with a settable token, file trees and zip archives.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <ostream>
#include <QStringList>

#include "services/auth_session.h"

// Readable values in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) {
  *out << "{ ";
  for (const QString& text : list) *out << '"' << text.toStdString() << "\" ";
  *out << '}';
}

namespace scrivo::test {

class FakeSession : public AuthSession {
 public:
  std::optional<QString> token;
  bool isAuthenticated() const override { return token.has_value(); }
  QCoro::Task<std::optional<QString>> getAccessToken() override { co_return token; }
  QCoro::Task<bool> refreshToken() override { co_return false; }
  QCoro::Task<> signOut() override {
    token.reset();
    co_return;
  }
};

// Writes `bytes` to `path`, making missing folders.
void writeFile(const QString& path, const QByteArray& bytes = "x");
QByteArray readFile(const QString& path);
// Makes a symbolic link at `path` (missing folders made) pointing at `target`.
void makeLink(const QString& target, const QString& path);
// Copies a tree as `cp -R` does, keeping symbolic links as links.
void copyTree(const QString& from, const QString& to);
// Every path under `root`, relative, sorted.
QStringList listTree(const QString& root);

struct ZipEntry {
  QString name;
  QByteArray data;
  bool symlink = false;  // data is the link target
};
// A zip archive whose entries are stored uncompressed, made on a Unix host.
QByteArray makeZip(const QList<ZipEntry>& entries);

QString sha256Hex(const QByteArray& bytes);

}  // namespace scrivo::test
