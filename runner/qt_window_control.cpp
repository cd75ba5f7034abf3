#include "qt_window_control.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <xcb/xcb.h>

#include "utils/errors.h"

namespace scrivo::linux_platform {
namespace {

xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
  auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  free(reply);
  return atom;
}

}  // namespace

QtWindowControl::QtWindowControl() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installNativeEventFilter(this);
}

QtWindowControl::~QtWindowControl() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool QtWindowControl::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (!skipTaskbar_ || !window_ || !window_->isVisible() || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  if (notify->window != static_cast<xcb_window_t>(window_->winId())) return false;
  xcb_connection_t* connection = x11Connection();
  if (!connection) return false;
  // Interned once: the window's properties change at every input event (its user time).
  if (stateAtom_ == XCB_ATOM_NONE) {
    stateAtom_ = internAtom(connection, "_NET_WM_STATE");
    skipTaskbarAtom_ = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  }
  if (stateAtom_ == XCB_ATOM_NONE || notify->atom != stateAtom_) return false;
  const auto cookie = xcb_get_property(connection, 0, notify->window, notify->atom, XCB_ATOM_ATOM, 0, 64);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  bool skips = false;
  if (reply && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const auto* end = atoms + xcb_get_property_value_length(reply) / 4;
    skips = std::find(atoms, end, skipTaskbarAtom_) != end;
  }
  free(reply);
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (skips || now - skipAskedAgainAtMs_ < 1000) return false;
  skipAskedAgainAtMs_ = now;
  QMetaObject::invokeMethod(this, [this] {
    if (window_ && skipTaskbar_) applySkipTaskbar(*window_);
  }, Qt::QueuedConnection);
  return false;
}

void QtWindowControl::attach(QWindow* window) {
  if (window_) window_->removeEventFilter(this);
  window_ = window;
  if (window_) window_->installEventFilter(this);
}

QWindow& QtWindowControl::window() const {
  if (!window_) {
    for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
      if (qobject_cast<QQuickWindow*>(candidate)) {
        const_cast<QtWindowControl*>(this)->attach(candidate);
        break;
      }
    }
  }
  if (!window_) throw StateError(QStringLiteral("No main window"));
  return *window_;
}

void QtWindowControl::show() {
  QWindow& w = window();
  if (skipTaskbar_) applySkipTaskbar(w);
  // A window mapped again is placed anew by the window manager unless its size hints name a place.
  // Qt names one once the place is set through QWindow, so it is set before the window is mapped:
  // set after, it changes nothing, as Qt's copy of the place still matches.
  if (!w.isVisible() && placeWhenHidden_) w.setPosition(*placeWhenHidden_);
  w.show();
  w.raise();
}

void QtWindowControl::hide() {
  QWindow& w = window();
  if (w.isVisible()) placeWhenHidden_ = w.position();
  w.hide();
}

void QtWindowControl::focus() {
  QWindow& w = window();
  w.raise();
  w.requestActivate();
}

void QtWindowControl::restore() {
  QWindow& w = window();
  w.setWindowStates(w.windowStates() & ~Qt::WindowMinimized);
}

void QtWindowControl::minimize() { window().showMinimized(); }

void QtWindowControl::maximize() {
  QWindow& w = window();
  w.setWindowStates((w.windowStates() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void QtWindowControl::unmaximize() {
  QWindow& w = window();
  w.setWindowStates(w.windowStates() & ~Qt::WindowMaximized);
}

bool QtWindowControl::isMinimized() const { return window().windowStates() & Qt::WindowMinimized; }
bool QtWindowControl::isMaximized() const { return window().windowStates() & Qt::WindowMaximized; }
bool QtWindowControl::isVisible() const { return window().isVisible(); }

void QtWindowControl::leaveFullScreen() {
  QWindow& w = window();
  w.setWindowStates(w.windowStates() & ~Qt::WindowFullScreen);
}

void QtWindowControl::startDragging() {
  if (!window().startSystemMove()) throw StateError(QStringLiteral("The window manager refused to move the window"));
}

void QtWindowControl::setTitle(const QString& title) { window().setTitle(title); }

void QtWindowControl::setSkipTaskbar(bool skip) {
  skipTaskbar_ = skip;
  applySkipTaskbar(window());
}

// _NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER: on a mapped window through the window manager, on an
// unmapped one in the property itself (Qt keeps states it does not manage when it maps the window).
void QtWindowControl::applySkipTaskbar(QWindow& w) {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return;
  const xcb_window_t id = static_cast<xcb_window_t>(w.winId());
  const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
  const xcb_atom_t skipTaskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  const xcb_atom_t skipPager = internAtom(connection, "_NET_WM_STATE_SKIP_PAGER");
  if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) return;

  if (w.isVisible()) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = state;
    event.data.data32[0] = skipTaskbar_ ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    event.data.data32[1] = skipTaskbar;
    event.data.data32[2] = skipPager;
    event.data.data32[3] = 1;  // a normal application
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
  } else {
    auto cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<xcb_atom_t> atoms;
    if (reply && reply->format == 32) {
      auto* data = static_cast<xcb_atom_t*>(xcb_get_property_value(reply));
      atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    std::erase_if(atoms, [&](xcb_atom_t atom) { return atom == skipTaskbar || atom == skipPager; });
    if (skipTaskbar_) {
      atoms.push_back(skipTaskbar);
      atoms.push_back(skipPager);
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
  }
  xcb_flush(connection);
}

void QtWindowControl::destroy() {
  QWindow& w = window();
  destroying_ = true;
  w.close();
  destroying_ = false;
}

bool QtWindowControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Close && preventClose_ && !destroying_) {
    event->ignore();
    if (closeHandler_) closeHandler_();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace scrivo::linux_platform
