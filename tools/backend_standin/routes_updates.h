#pragma once
// Version check and release downloads of the stand-in, with the release that tests put in place.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>
#include <string>

namespace scrivo::standin {

// Does nothing; a program that links the stand-in through a static library calls it so the linker
// keeps this module (and its route registration).
void linkUpdateRoutes();

struct UpdatesState {
  struct Release {
    std::string version = "2.0.0";
    std::optional<std::string> notes;
    bool isMandatory = false;
    bool autoInstall = false;
    std::optional<std::string> storeUrl;     // offered to copies that report the channel "store"
    std::optional<std::string> downloadUrl;  // offered to copies that report the channel "direct"
    std::optional<std::string> fileName;
    std::optional<std::string> checksum;
    bool storeUrlToDirect = false;  // the store URL goes to "direct" copies too (the only channel here)
  };
  struct File {
    QByteArray bytes;
    QByteArray contentDisposition;  // sent as it is when not empty
    bool endless = false;           // a body that never ends
  };

  // The current release; none means every copy is up to date.
  std::optional<Release> release;
  // Files served at GET <api prefix>/app/download/{id}.
  QMap<QString, File> files;
};

}  // namespace scrivo::standin
