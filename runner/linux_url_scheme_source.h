#pragma once
// The scrivo:// scheme on Linux: the program's desktop entry is made the scheme's handler in the
// user's mimeapps.list (as the XDG MIME applications rules describe; no xdg-mime, whose shell starts
// dozens of processes), the launch URL is the first argument that is such a link, and later links
// reach the running instance through the single-instance hand-off (so this source delivers none itself).
#include <QStringList>
#include <optional>

#include "platform/url_scheme_source.h"

namespace scrivo::linux_platform {

class LinuxUrlSchemeSource : public UrlSchemeSource {
 public:
  static inline const QString kMimeType = QStringLiteral("x-scheme-handler/scrivo");

  // `arguments` without the program name; `program` is the absolute path a written entry runs
  // (by default this program's own).
  explicit LinuxUrlSchemeSource(QStringList arguments, QString program = {});

  // A handler the user chose (an installed entry named as the scheme's default) stays. Otherwise the
  // installed entry, or the one the program writes when none is installed, becomes the default.
  QCoro::Task<> registerScheme() override;
  QCoro::Task<std::optional<QString>> initialUrl() override;
  std::unique_ptr<UrlSchemeSubscription> subscribe(std::function<void(std::optional<QString>)> onUrl) override;

  // Clears every scrivo:// argument's bytes at once, leaving argv's pointer on a copy: the program
  // reads its arguments as before, while /proc/<pid>/cmdline, which every user can read, no longer
  // shows the link (a reset token, a sign-in code).
  static void hideLinksInArguments(int argc, char** argv);

  // The first installed entry that the mimeapps.list files, in the XDG order, name as the default
  // for `mimeType`.
  static std::optional<QString> defaultHandler(const QString& mimeType);
  // Names `entry` as the default for `mimeType` in $XDG_CONFIG_HOME/mimeapps.list, keeping the rest
  // of the file. Raises when it cannot be written.
  static void setDefaultHandler(const QString& mimeType, const QString& entry);

 private:
  QStringList arguments_;
  QString program_;
};

}  // namespace scrivo::linux_platform
