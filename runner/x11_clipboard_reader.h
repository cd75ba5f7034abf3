#pragma once
// Reads another program's CLIPBOARD text on a connection of its own, asking the owner straight for
// UTF-8 text: one conversion, where QClipboard first asks for the owner's list of targets and then
// looks up the name of each one (a round trip to the owner and one to the server per target) before
// it asks for the text. Targets refused by the owner are tried in turn: UTF8_STRING,
// text/plain;charset=utf-8, then STRING. Large texts come in INCR parts. The event loop runs while
// the owner answers.
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <coroutine>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

class QSocketNotifier;
class QTimer;

namespace scrivo::linux_platform {

class X11ClipboardReader : public QObject {
 public:
  explicit X11ClipboardReader(QObject* parent = nullptr);
  ~X11ClipboardReader() override;

  // The clipboard's text, or nothing when there is no owner or it offers no text. Raises when the
  // display cannot be reached or the owner does not answer within the time limit. Reads run one
  // after the other.
  QCoro::Task<std::optional<QString>> readText();

 private:
  struct Atoms {
    unsigned clipboard = 0, property = 0, incr = 0, utf8String = 0, utf8Plain = 0;
  };
  class Turn;

  bool open();
  // Waits for the first event that `matches` (others are dropped); null at the time limit.
  QCoro::Task<xcb_generic_event_t*> nextEvent(bool (*matches)(const xcb_generic_event_t*, const X11ClipboardReader&),
                                              qint64 deadlineMs);
  QCoro::Task<> socketReadable(qint64 timeoutMs);
  QCoro::Task<std::optional<QByteArray>> convert(unsigned target, qint64 deadlineMs);
  bool hasOwner();

  xcb_connection_t* connection_ = nullptr;
  unsigned window_ = 0;
  Atoms atoms_;
  QSocketNotifier* notifier_ = nullptr;
  QTimer* timer_ = nullptr;
  std::coroutine_handle<> waiting_;  // the read waiting for the socket or the time limit
  bool busy_ = false;
  std::vector<std::coroutine_handle<>> queued_;  // reads waiting for their turn
};

}  // namespace scrivo::linux_platform
