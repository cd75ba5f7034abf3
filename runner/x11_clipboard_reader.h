#pragma once
// Reads another program's CLIPBOARD text on a connection of its own, asking the owner straight for
// UTF-8 text: one conversion, where QClipboard first asks for the owner's list of targets and then
// looks up the name of each one (a round trip to the owner and one to the server per target) before
// it asks for the text. Targets refused by the owner are tried in turn: UTF8_STRING,
// text/plain;charset=utf-8, then STRING. Large texts come in INCR parts.
// A read blocks until the owner has answered, as QClipboard's does: the event loop's other work
// (a frame, a sound being set up) then waits for the read, not the read for it. This program's own
// clipboard is never read through it.
#include <QByteArray>
#include <QString>
#include <optional>
#include <xcb/xcb.h>

class QDeadlineTimer;

namespace scrivo::linux_platform {

class X11ClipboardReader {
 public:
  X11ClipboardReader();
  ~X11ClipboardReader();
  X11ClipboardReader(const X11ClipboardReader&) = delete;
  X11ClipboardReader& operator=(const X11ClipboardReader&) = delete;

  // The clipboard's text, or nothing when there is no owner or it offers no text. Raises when the
  // display cannot be reached or the owner does not answer within the time limit.
  std::optional<QString> readText();

 private:
  struct Atoms {
    xcb_atom_t clipboard = 0, property = 0, incr = 0, utf8String = 0, utf8Plain = 0;
  };
  using EventTest = bool (*)(const xcb_generic_event_t*, const X11ClipboardReader&);

  bool open();
  // The first event that passes `test` (others are dropped); null at the deadline.
  xcb_generic_event_t* nextEvent(EventTest test, const QDeadlineTimer& deadline);
  std::optional<QByteArray> convert(xcb_atom_t target, const QDeadlineTimer& deadline);
  QByteArray takeProperty(xcb_atom_t* type);
  bool hasOwner();

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t window_ = 0;
  Atoms atoms_;
};

}  // namespace scrivo::linux_platform
