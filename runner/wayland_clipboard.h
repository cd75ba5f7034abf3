#pragma once
// The clipboard of a Wayland session, read and written without the keyboard focus through the
// compositor's data-control protocol (zwlr_data_control_manager_v1 or ext_data_control_manager_v1),
// by Debian's wl-clipboard tools run as processes. wl-copy serves the text from a process of its own,
// so a write stays pasteable while this program's event loop is busy. Without data-control the
// tools would take the focus with a window of their own: then nothing is run, and access() says why.
#include <QProcessEnvironment>
#include <QString>
#include <optional>

#include "platform/clipboard.h"

namespace scrivo::linux_platform {

class WaylandClipboard : public Clipboard {
 public:
  // The tools run with `environment` (the session's WAYLAND_DISPLAY and XDG_RUNTIME_DIR).
  explicit WaylandClipboard(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

  // Whether the compositor offers data-control (asked once): nothing to grant, or missing.
  MeansAccess access() const override;

  // Raises when there is no data-control or the owner does not answer; nothing when the clipboard
  // holds no text.
  QCoro::Task<std::optional<QString>> readText() override;
  // Offers `text` as text/plain;charset=utf-8, text/plain, UTF8_STRING, STRING and TEXT. Returns once
  // the compositor has the new selection; does nothing without data-control.
  void writeText(const QString& text) override;

  // The text type to ask for among those the clipboard offers, by preference; empty when none is text.
  static QString preferredTextType(const QStringList& offered);

 private:
  QProcessEnvironment environment_;
  mutable std::optional<MeansAccess> access_;
};

}  // namespace scrivo::linux_platform
