#include "x11_clipboard_reader.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "utils/errors.h"

namespace scrivo::linux_platform {
namespace {
// As long as QClipboard waits for an owner.
constexpr qint64 kOwnerAnswerLimitMs = 5000;
constexpr int kResponseMask = 0x7f;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;
}  // namespace

// Reads run one after the other: each has the requestor window and its property to itself.
class X11ClipboardReader::Turn {
 public:
  explicit Turn(X11ClipboardReader& reader) : reader_(reader) {}
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn() {
    if (reader_.queued_.empty()) {
      reader_.busy_ = false;
      return;
    }
    // The next read goes on from the event loop, not from inside this one's end.
    const std::coroutine_handle<> next = reader_.queued_.front();
    reader_.queued_.erase(reader_.queued_.begin());
    QMetaObject::invokeMethod(&reader_, [next] { next.resume(); }, Qt::QueuedConnection);
  }

  auto take() {
    struct Awaiter {
      X11ClipboardReader& reader;
      bool await_ready() {
        if (reader.busy_) return false;
        reader.busy_ = true;
        return true;
      }
      void await_suspend(std::coroutine_handle<> handle) { reader.queued_.push_back(handle); }
      void await_resume() const noexcept {}
    };
    return Awaiter{reader_};
  }

 private:
  X11ClipboardReader& reader_;
};

X11ClipboardReader::X11ClipboardReader(QObject* parent) : QObject(parent) {}

X11ClipboardReader::~X11ClipboardReader() {
  delete notifier_;
  if (connection_) xcb_disconnect(connection_);
}

// Connects at the first read, so the program's start pays nothing for it.
bool X11ClipboardReader::open() {
  if (connection_) return !xcb_connection_has_error(connection_);
  connection_ = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection_)) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  window_ = xcb_generate_id(connection_);
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;  // the parts of an INCR transfer
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    screen->root_visual, XCB_CW_EVENT_MASK, &events);
  // The atoms in one round trip.
  const char* names[] = {"CLIPBOARD", "SCRIVO_CLIPBOARD_TEXT", "INCR", "UTF8_STRING", "text/plain;charset=utf-8"};
  unsigned* atoms[] = {&atoms_.clipboard, &atoms_.property, &atoms_.incr, &atoms_.utf8String, &atoms_.utf8Plain};
  xcb_intern_atom_cookie_t cookies[std::size(names)];
  for (size_t i = 0; i < std::size(names); ++i)
    cookies[i] = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
  for (size_t i = 0; i < std::size(names); ++i) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookies[i], nullptr));
    *atoms[i] = reply ? reply->atom : 0;
  }
  notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
  notifier_->setEnabled(false);
  QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] {
    if (timer_) timer_->stop();
    notifier_->setEnabled(false);
    if (auto waiting = std::exchange(waiting_, {})) waiting.resume();
  });
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, this, [this] {
    notifier_->setEnabled(false);
    if (auto waiting = std::exchange(waiting_, {})) waiting.resume();
  });
  return !xcb_connection_has_error(connection_) && atoms_.clipboard && atoms_.property && atoms_.incr;
}

QCoro::Task<> X11ClipboardReader::socketReadable(qint64 timeoutMs) {
  struct Awaiter {
    X11ClipboardReader& reader;
    qint64 timeoutMs;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
      reader.waiting_ = handle;
      reader.notifier_->setEnabled(true);
      reader.timer_->start(static_cast<int>(timeoutMs));
    }
    void await_resume() const noexcept {}
  };
  co_await Awaiter{*this, timeoutMs};
}

QCoro::Task<xcb_generic_event_t*> X11ClipboardReader::nextEvent(
    bool (*matches)(const xcb_generic_event_t*, const X11ClipboardReader&), qint64 deadlineMs) {
  QDeadlineTimer deadline(deadlineMs);
  for (;;) {
    // Replies read before may have brought events along: those are in xcb's queue, not the socket.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      if (matches(event, *this)) co_return event;
      std::free(event);
    }
    if (xcb_connection_has_error(connection_)) throw StateError(QStringLiteral("The connection to the X display broke"));
    if (deadline.hasExpired()) co_return nullptr;
    const qint64 remainingMs = std::max<qint64>(1, deadline.remainingTime());
    co_await socketReadable(remainingMs);
  }
}

bool X11ClipboardReader::hasOwner() {
  Reply<xcb_get_selection_owner_reply_t> reply(
      xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, atoms_.clipboard), nullptr));
  return reply && reply->owner != XCB_NONE;
}

// The owner's conversion of the clipboard to `target`; nothing when it refused.
QCoro::Task<std::optional<QByteArray>> X11ClipboardReader::convert(unsigned target, qint64 deadlineMs) {
  xcb_delete_property(connection_, window_, atoms_.property);
  xcb_convert_selection(connection_, window_, atoms_.clipboard, target, atoms_.property, XCB_CURRENT_TIME);
  xcb_flush(connection_);
  const auto selectionNotify = [](const xcb_generic_event_t* event, const X11ClipboardReader& reader) {
    return (event->response_type & kResponseMask) == XCB_SELECTION_NOTIFY &&
           reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor == reader.window_;
  };
  Reply<xcb_generic_event_t> answer(co_await nextEvent(selectionNotify, deadlineMs));
  if (!answer) throw StateError(QStringLiteral("The clipboard's owner did not answer"));
  if (reinterpret_cast<const xcb_selection_notify_event_t*>(answer.get())->property == XCB_NONE) co_return std::nullopt;

  // Read and deleted at once: for an INCR transfer the deletion asks the owner for the next part.
  auto take = [this](xcb_atom_t* type) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 1, window_, atoms_.property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
        nullptr));
    if (!reply) throw StateError(QStringLiteral("The clipboard's text could not be read"));
    *type = reply->type;
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get()));
  };
  xcb_atom_t type = XCB_NONE;
  QByteArray value = take(&type);
  // Some owners answer every target with what they hold, under its own type.
  if (type == target) co_return value;
  if (type != atoms_.incr) co_return std::nullopt;
  const auto newPart = [](const xcb_generic_event_t* event, const X11ClipboardReader& reader) {
    if ((event->response_type & kResponseMask) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    return notify->window == reader.window_ && notify->atom == reader.atoms_.property &&
           notify->state == XCB_PROPERTY_NEW_VALUE;
  };
  QByteArray text;
  for (;;) {
    Reply<xcb_generic_event_t> part(co_await nextEvent(newPart, deadlineMs));
    if (!part) throw StateError(QStringLiteral("The clipboard's owner stopped in the middle of its text"));
    const QByteArray chunk = take(&type);
    if (chunk.isEmpty()) co_return text;  // an empty part ends the transfer
    text += chunk;
  }
}

QCoro::Task<std::optional<QString>> X11ClipboardReader::readText() {
  Turn turn(*this);
  co_await turn.take();
  if (!open()) throw StateError(QStringLiteral("No connection to the X display"));
  struct Target {
    unsigned atom;
    bool utf8;
  };
  const Target targets[] = {{atoms_.utf8String, true}, {atoms_.utf8Plain, true}, {XCB_ATOM_STRING, false}};
  for (const Target& target : targets) {
    if (target.atom == 0) continue;
    std::optional<QByteArray> data = co_await convert(target.atom, kOwnerAnswerLimitMs);
    if (!data) {
      // Refused: by an owner that has no such text, or because nobody owns the clipboard.
      if (!hasOwner()) co_return std::nullopt;
      continue;
    }
    if (data->endsWith('\0')) data->chop(1);
    co_return target.utf8 ? QString::fromUtf8(*data) : QString::fromLatin1(*data);
  }
  co_return std::nullopt;
}

}  // namespace scrivo::linux_platform
