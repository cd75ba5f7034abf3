#include "x11_activation_channel.h"

#include "platform/clock.h"

#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>

#include <QByteArray>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <vector>

namespace scrivo::linux_platform {
namespace {
// Physical key positions through evdev codes (X keycode = evdev code + 8), so the C and V keys are
// the same keys whatever the layout, like the macOS virtual key codes 8 and 9.
constexpr unsigned kEvdevOffset = 8;
constexpr unsigned kEvdevKeyC = 46;
constexpr unsigned kEvdevKeyV = 47;
constexpr unsigned kEvdevLeftCtrl = 29;
// Between key down and key up, as the system's own keystrokes last.
constexpr qint64 kKeyHoldMs = 15;

// Xlib reports errors through a process-wide handler; windows can vanish between two calls, so
// errors are collected while the channel works instead of ending the process.
int lastXError = 0;
int collectError(Display*, XErrorEvent* event) {
  lastXError = event->error_code;
  return 0;
}

// Each sync is a round trip to the server, and on a busy desktop the server may answer late: a trap
// syncs only while requests are out whose errors have not come back. A request that waited for its
// reply (every property read) leaves none.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display) : display_(display) {
    syncIfRequestsOut();
    lastXError = 0;
    previous_ = XSetErrorHandler(collectError);
  }
  ~ErrorTrap() {
    syncIfRequestsOut();
    XSetErrorHandler(previous_);
  }
  bool failed() {
    syncIfRequestsOut();
    return lastXError != 0;
  }

 private:
  void syncIfRequestsOut() {
    if (LastKnownRequestProcessed(display_) != NextRequest(display_) - 1) XSync(display_, False);
  }

  Display* display_;
  int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

std::vector<unsigned long> windowList(Display* display, Window window, const char* property) {
  std::vector<unsigned long> result;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, atom(display, property), 0, 1 << 16, False, XA_WINDOW, &type, &format,
                         &count, &after, &data) == Success &&
      data) {
    if (type == XA_WINDOW && format == 32) {
      const auto* values = reinterpret_cast<unsigned long*>(data);
      result.assign(values, values + count);
    }
    XFree(data);
  }
  return result;
}

std::optional<unsigned long> cardinal(Display* display, Window window, const char* property, Atom expectedType) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::optional<unsigned long> value;
  if (XGetWindowProperty(display, window, atom(display, property), 0, 1, False, expectedType, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    if (type == expectedType && format == 32 && count == 1) value = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
  }
  return value;
}

QString windowClass(Display* display, Window window) {
  XClassHint hint{nullptr, nullptr};
  QString value;
  if (XGetClassHint(display, window, &hint)) {
    if (hint.res_class) value = QString::fromLocal8Bit(hint.res_class);
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
  }
  return value;
}

// WM_NAME, for windows without _NET_WM_NAME.
QString legacyWindowName(Display* display, Window window) {
  QString name;
  char* legacy = nullptr;
  if (XFetchName(display, window, &legacy) && legacy) {
    name = QString::fromLocal8Bit(legacy);
    XFree(legacy);
  }
  return name;
}

bool hasWindowManager(Display* display) {
  const auto check = cardinal(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
  return check && *check != 0;
}

// The client window that holds `window`: itself or the nearest ancestor with a WM_CLASS.
Window clientOf(Display* display, Window window) {
  const Window root = DefaultRootWindow(display);
  for (Window current = window; current != None && current != root;) {
    if (!windowClass(display, current).isEmpty()) return current;
    Window rootReturn = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, current, &rootReturn, &parent, &children, &count)) break;
    if (children) XFree(children);
    current = parent;
  }
  return window;
}

struct PropertyRead {
  unsigned long window;
  const char* property;
  Atom type;
  quint32 maxLongs;  // how much to read, in 32-bit units
};

// Several property reads sent at once, so they cost one round trip together. The raw value of each
// (32-bit items as 4 bytes each); empty where the window has none of that type, or is gone. Errors
// come back with the replies here, not through Xlib's error handler.
std::vector<QByteArray> readProperties(Display* display, const std::vector<PropertyRead>& reads) {
  xcb_connection_t* connection = XGetXCBConnection(display);
  std::vector<xcb_get_property_cookie_t> cookies;
  cookies.reserve(reads.size());
  for (const PropertyRead& read : reads)
    cookies.push_back(xcb_get_property(connection, 0, static_cast<xcb_window_t>(read.window),
                                       static_cast<xcb_atom_t>(atom(display, read.property)),
                                       static_cast<xcb_atom_t>(read.type), 0, read.maxLongs));
  std::vector<QByteArray> values;
  values.reserve(reads.size());
  for (size_t i = 0; i < reads.size(); ++i) {
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookies[i], &error);
    QByteArray value;
    if (reply && reply->type == reads[i].type)
      value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    std::free(error);
    values.push_back(std::move(value));
  }
  return values;
}

std::vector<QByteArray> propertyOfEach(Display* display, const std::vector<unsigned long>& windows, const char* property,
                                       Atom type, quint32 maxLongs) {
  std::vector<PropertyRead> reads;
  reads.reserve(windows.size());
  for (unsigned long window : windows) reads.push_back({window, property, type, maxLongs});
  return readProperties(display, reads);
}

std::optional<quint32> firstItem32(const QByteArray& value) {
  if (value.size() < static_cast<qsizetype>(sizeof(quint32))) return std::nullopt;
  quint32 item = 0;
  std::memcpy(&item, value.constData(), sizeof item);
  return item;
}

// The class half of a WM_CLASS value (instance name and class, each ended by a zero byte).
QString classOf(const QByteArray& wmClass) {
  const QList<QByteArray> parts = wmClass.split('\0');
  return parts.size() >= 2 ? QString::fromLocal8Bit(parts[1]) : QString();
}

// Top-level client windows, top-most first.
std::vector<unsigned long> clientWindows(Display* display) {
  const Window root = DefaultRootWindow(display);
  std::vector<unsigned long> windows = windowList(display, root, "_NET_CLIENT_LIST_STACKING");
  if (windows.empty()) windows = windowList(display, root, "_NET_CLIENT_LIST");
  if (windows.empty()) {
    Window rootReturn = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) && children) {
      for (unsigned int i = 0; i < count; ++i) windows.push_back(clientOf(display, children[i]));
      XFree(children);
    }
  }
  std::reverse(windows.begin(), windows.end());
  return windows;
}
}  // namespace

std::optional<qint64> channelInteger(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
      return value.toLongLong();
    default:
      return std::nullopt;
  }
}

X11ActivationChannel::X11ActivationChannel(const QString& displayName) {
  const QByteArray name = displayName.toLocal8Bit();
  display_ = XOpenDisplay(displayName.isEmpty() ? nullptr : name.constData());
  // A server's extensions do not change while the connection lasts.
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  hasXTest_ = display_ && XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor);
}

X11ActivationChannel::~X11ActivationChannel() {
  if (display_) XCloseDisplay(display_);
}

QCoro::Task<ChannelResult> X11ActivationChannel::invokeMethod(QString method, QVariant arguments) {
  const bool copy = method == QLatin1String("postCopy");
  if (!copy && method != QLatin1String("postPaste")) co_return handle(method, arguments);
  std::optional<qint32> pid;
  if (arguments.typeId() == QMetaType::QVariantMap) {
    if (const auto value = channelInteger(arguments.toMap().value(QStringLiteral("pid")))) pid = static_cast<qint32>(*value);
  }
  const unsigned keycode = (copy ? kEvdevKeyC : kEvdevKeyV) + kEvdevOffset;
  bool clean = true;
  if (!pressCommandKey(keycode, pid, clean)) co_return ChannelResult::success(false);
  co_await delay(kKeyHoldMs);
  const bool released = releaseCommandKey(keycode);
  co_return ChannelResult::success(clean && released);
}

ChannelResult X11ActivationChannel::handle(const QString& method, const QVariant& arguments) {
  if (method == QLatin1String("activateIgnoringOthers")) {
    activateOwnWindow();
    return ChannelResult::success(QVariant());
  }
  if (method == QLatin1String("captureFrontmostApplication")) return ChannelResult::success(frontmostApplicationInfo());
  if (method == QLatin1String("activateApplication")) return ChannelResult::success(activateApplication(arguments));
  if (method == QLatin1String("isAccessibilityTrusted") || method == QLatin1String("requestAccessibilityAccess") ||
      method == QLatin1String("isInputMonitoringGranted") || method == QLatin1String("requestInputMonitoringAccess"))
    return ChannelResult::success(inputTrusted());
  return ChannelResult::notImplemented();
}

unsigned long X11ActivationChannel::activeWindow() {
  const Window root = DefaultRootWindow(display_);
  // The window manager's check window and its active window, together.
  const std::vector<QByteArray> values =
      readProperties(display_, {{root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1}, {root, "_NET_ACTIVE_WINDOW", XA_WINDOW, 1}});
  const std::optional<quint32> check = firstItem32(values[0]);
  const std::optional<quint32> active = firstItem32(values[1]);
  if (check && *check != 0 && active && *active != 0) return *active;
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  if (focus == None || focus == PointerRoot || focus == root) return 0;
  return clientOf(display_, focus);
}

QVariantMap X11ActivationChannel::frontmostApplicationInfo() {
  QVariantMap info{{QStringLiteral("pid"), -1}, {QStringLiteral("bundleId"), QString()}, {QStringLiteral("name"), QString()}};
  if (!display_) return info;
  ErrorTrap trap(display_);
  const unsigned long window = activeWindow();
  if (window == 0) return info;
  const std::vector<QByteArray> values = readProperties(
      display_, {{window, "_NET_WM_PID", XA_CARDINAL, 1}, {window, "WM_CLASS", XA_STRING, 1 << 10},
                 {window, "_NET_WM_NAME", atom(display_, "UTF8_STRING"), 1 << 14}});
  const std::optional<quint32> pid = firstItem32(values[0]);
  const QString windowClassName = classOf(values[1]);
  QString name = QString::fromUtf8(values[2]);
  if (name.isEmpty()) name = legacyWindowName(display_, window);
  if (trap.failed()) return info;
  info[QStringLiteral("pid")] = pid ? static_cast<int>(*pid) : -1;
  info[QStringLiteral("bundleId")] = windowClassName;
  info[QStringLiteral("name")] = name;
  return info;
}

unsigned long X11ActivationChannel::findWindowByPid(qint32 pid) {
  const std::vector<unsigned long> windows = clientWindows(display_);
  const std::vector<QByteArray> pids = propertyOfEach(display_, windows, "_NET_WM_PID", XA_CARDINAL, 1);
  for (size_t i = 0; i < windows.size(); ++i) {
    const std::optional<quint32> windowPid = firstItem32(pids[i]);
    if (windowPid && static_cast<qint32>(*windowPid) == pid) return windows[i];
  }
  return 0;
}

unsigned long X11ActivationChannel::findWindowByClass(const QString& className) {
  const std::vector<unsigned long> windows = clientWindows(display_);
  const std::vector<QByteArray> classes = propertyOfEach(display_, windows, "WM_CLASS", XA_STRING, 1 << 10);
  for (size_t i = 0; i < windows.size(); ++i)
    if (classOf(classes[i]) == className) return windows[i];
  return 0;
}

bool X11ActivationChannel::activateWindow(unsigned long window) {
  ErrorTrap trap(display_);
  const Window root = DefaultRootWindow(display_);
  if (hasWindowManager(display_)) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(display_, "_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // a pager-like request, which window managers honour
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    XRaiseWindow(display_, window);
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  }
  XFlush(display_);
  return !trap.failed();
}

bool X11ActivationChannel::activateOwnWindow() {
  if (!display_) return false;
  ErrorTrap trap(display_);
  const unsigned long window = findWindowByPid(static_cast<qint32>(getpid()));
  if (trap.failed() || window == 0) return false;
  return activateWindow(window);
}

bool X11ActivationChannel::activateApplication(const QVariant& arguments) {
  if (!display_ || arguments.typeId() != QMetaType::QVariantMap) return false;
  const QVariantMap map = arguments.toMap();
  unsigned long window = 0;
  {
    ErrorTrap trap(display_);
    const QVariant bundleId = map.value(QStringLiteral("bundleId"));
    if (bundleId.typeId() == QMetaType::QString && !bundleId.toString().isEmpty())
      window = findWindowByClass(bundleId.toString());
    if (window != 0) {
      // The pid is not tried once an application of that class was found.
      return activateWindow(window);
    }
    const auto pid = channelInteger(map.value(QStringLiteral("pid")));
    if (pid && *pid > 0) window = findWindowByPid(static_cast<qint32>(*pid));
    if (trap.failed()) return false;
  }
  if (window == 0) return false;
  return activateWindow(window);
}

bool X11ActivationChannel::inputTrusted() {
  if (!display_ || !hasXTest_) return false;
  // Key grabs work when the server lets this client grab a key on the root window.
  ErrorTrap trap(display_);
  const Window root = DefaultRootWindow(display_);
  const int keycode = XKeysymToKeycode(display_, XK_F35) ? XKeysymToKeycode(display_, XK_F35) : 255;
  const unsigned modifiers = ShiftMask | ControlMask | Mod1Mask | Mod4Mask;
  // Grabbed and let go in one round trip: letting go of a grab this client does not hold does
  // nothing and is no error.
  XGrabKey(display_, keycode, modifiers, root, False, GrabModeAsync, GrabModeAsync);
  XUngrabKey(display_, keycode, modifiers, root);
  return !trap.failed();
}

void X11ActivationChannel::releaseHeldModifiers() {
  char keys[32] = {};
  XQueryKeymap(display_, keys);
  XModifierKeymap* modifiers = XGetModifierMapping(display_);
  if (!modifiers) return;
  for (int i = 0; i < 8 * modifiers->max_keypermod; ++i) {
    const KeyCode code = modifiers->modifiermap[i];
    if (code != 0 && (keys[code / 8] & (1 << (code % 8)))) XTestFakeKeyEvent(display_, code, False, CurrentTime);
  }
  XFreeModifiermap(modifiers);
}

bool X11ActivationChannel::pressCommandKey(unsigned keycode, std::optional<qint32> pid, bool& clean) {
  if (!display_ || !inputTrusted()) return false;
  ErrorTrap trap(display_);
  // XTest types into the focused window: a keystroke for a given process goes to its window. The
  // process was activated just before, so its window is looked up among all only when another is
  // in front.
  if (pid && *pid > 0) {
    const unsigned long active = activeWindow();
    const auto activePid = active != 0 ? cardinal(display_, active, "_NET_WM_PID", XA_CARDINAL) : std::nullopt;
    const unsigned long target = activePid && static_cast<qint32>(*activePid) == *pid ? active : findWindowByPid(*pid);
    if (target != 0 && target != active) {
      activateWindow(target);
      QThread::msleep(50);
    }
  }
  releaseHeldModifiers();
  const unsigned control = kEvdevLeftCtrl + kEvdevOffset;
  XTestFakeKeyEvent(display_, control, True, CurrentTime);
  XTestFakeKeyEvent(display_, keycode, True, CurrentTime);
  XFlush(display_);
  clean = !trap.failed();
  return true;
}

bool X11ActivationChannel::releaseCommandKey(unsigned keycode) {
  if (!display_) return false;
  ErrorTrap trap(display_);
  XTestFakeKeyEvent(display_, keycode, False, CurrentTime);
  XTestFakeKeyEvent(display_, kEvdevLeftCtrl + kEvdevOffset, False, CurrentTime);
  XFlush(display_);
  return !trap.failed();
}

}  // namespace scrivo::linux_platform
