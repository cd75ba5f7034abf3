#include "x11_clipboard_reader.h"

#include <QDeadlineTimer>
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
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

bool isSelectionNotify(const xcb_generic_event_t* event, xcb_window_t window) {
  return (event->response_type & kResponseMask) == XCB_SELECTION_NOTIFY &&
         reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor == window;
}

bool isNewValue(const xcb_generic_event_t* event, xcb_window_t window, xcb_atom_t property) {
  if ((event->response_type & kResponseMask) != XCB_PROPERTY_NOTIFY) return false;
  const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  return notify->window == window && notify->atom == property && notify->state == XCB_PROPERTY_NEW_VALUE;
}
}  // namespace

X11ClipboardReader::X11ClipboardReader() = default;

X11ClipboardReader::~X11ClipboardReader() {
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
  xcb_atom_t* atoms[] = {&atoms_.clipboard, &atoms_.property, &atoms_.incr, &atoms_.utf8String, &atoms_.utf8Plain};
  xcb_intern_atom_cookie_t cookies[std::size(names)];
  for (size_t i = 0; i < std::size(names); ++i)
    cookies[i] = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
  for (size_t i = 0; i < std::size(names); ++i) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection_, cookies[i], nullptr));
    *atoms[i] = reply ? reply->atom : XCB_NONE;
  }
  return !xcb_connection_has_error(connection_) && atoms_.clipboard && atoms_.property && atoms_.incr;
}

xcb_generic_event_t* X11ClipboardReader::nextEvent(EventTest test, const QDeadlineTimer& deadline) {
  for (;;) {
    // Replies read before may have brought events along: those are in xcb's queue, not the socket.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      if (test(event, *this)) return event;
      std::free(event);
    }
    if (xcb_connection_has_error(connection_)) throw StateError(QStringLiteral("The connection to the X display broke"));
    if (deadline.hasExpired()) return nullptr;
    pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
    ::poll(&socket, 1, static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
  }
}

bool X11ClipboardReader::hasOwner() {
  Reply<xcb_get_selection_owner_reply_t> reply(
      xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, atoms_.clipboard), nullptr));
  return reply && reply->owner != XCB_NONE;
}

// Read and deleted at once: in an INCR transfer the deletion asks the owner for the next part.
QByteArray X11ClipboardReader::takeProperty(xcb_atom_t* type) {
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 1, window_, atoms_.property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
      nullptr));
  if (!reply) throw StateError(QStringLiteral("The clipboard's text could not be read"));
  *type = reply->type;
  return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get()));
}

// The owner's conversion of the clipboard to `target`; nothing when it refused.
std::optional<QByteArray> X11ClipboardReader::convert(xcb_atom_t target, const QDeadlineTimer& deadline) {
  xcb_delete_property(connection_, window_, atoms_.property);
  xcb_convert_selection(connection_, window_, atoms_.clipboard, target, atoms_.property, XCB_CURRENT_TIME);
  xcb_flush(connection_);
  const EventTest answered = [](const xcb_generic_event_t* event, const X11ClipboardReader& reader) {
    return isSelectionNotify(event, reader.window_);
  };
  Reply<xcb_generic_event_t> answer(nextEvent(answered, deadline));
  if (!answer) throw StateError(QStringLiteral("The clipboard's owner did not answer"));
  if (reinterpret_cast<const xcb_selection_notify_event_t*>(answer.get())->property == XCB_NONE) return std::nullopt;

  xcb_atom_t type = XCB_NONE;
  QByteArray value = takeProperty(&type);
  // Some owners answer every target with what they hold, under its own type.
  if (type == target) return value;
  if (type != atoms_.incr) return std::nullopt;
  const EventTest nextPart = [](const xcb_generic_event_t* event, const X11ClipboardReader& reader) {
    return isNewValue(event, reader.window_, reader.atoms_.property);
  };
  QByteArray text;
  for (;;) {
    Reply<xcb_generic_event_t> part(nextEvent(nextPart, deadline));
    if (!part) throw StateError(QStringLiteral("The clipboard's owner stopped in the middle of its text"));
    const QByteArray chunk = takeProperty(&type);
    if (chunk.isEmpty()) return text;  // an empty part ends the transfer
    text += chunk;
  }
}

std::optional<QString> X11ClipboardReader::readText() {
  if (!open()) throw StateError(QStringLiteral("No connection to the X display"));
  const QDeadlineTimer deadline(kOwnerAnswerLimitMs);
  struct Target {
    xcb_atom_t atom;
    bool utf8;
  };
  const Target targets[] = {{atoms_.utf8String, true}, {atoms_.utf8Plain, true}, {XCB_ATOM_STRING, false}};
  for (const Target& target : targets) {
    if (target.atom == XCB_NONE) continue;
    std::optional<QByteArray> data = convert(target.atom, deadline);
    if (!data) {
      // Refused: by an owner that has no such text, or because nobody owns the clipboard.
      if (!hasOwner()) return std::nullopt;
      continue;
    }
    if (data->endsWith('\0')) data->chop(1);
    return target.utf8 ? QString::fromUtf8(*data) : QString::fromLatin1(*data);
  }
  return std::nullopt;
}

}  // namespace scrivo::linux_platform
