/*
 * Asks the X server two things through Qt's own xcb connection: the frame margins a window manager
 * will add to a window not yet shown, and detectable key auto-repeat for this client. Frame
 * margins come from Qt when it already knows them. Otherwise, if the manager lists
 * _NET_REQUEST_FRAME_EXTENTS in the root's _NET_SUPPORTED, the code sends that request and polls
 * _NET_FRAME_EXTENTS until it appears or 250 ms pass. Without xcb in both the build and Qt, both
 * functions ask nothing and return empty margins or false.
 */
#include "platform/X11Session.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#if SKYHOP_WITH_XCB && QT_CONFIG(xcb)
// Everything under SKYHOP_ASKS_X11 drops out unless both the build option and Qt's xcb support are
// present.
#define SKYHOP_ASKS_X11 1
#include <xcb/xcb.h>
// The header names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace {

#if SKYHOP_ASKS_X11

// Null when no QGuiApplication exists or the running platform is not X11; callers then ask
// nothing.
xcb_connection_t* QtConnection() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// openbox answers within 2 ms; a manager that says it answers but does not costs this much once.
constexpr int AnswerWaitMs = 250;
// Beyond this a frame side is taken for garbage.
constexpr std::uint32_t MaxFrameSide = 1000;

// xcb hands replies back as malloc'd blocks that the caller must free.
struct TFreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using TReply = std::unique_ptr<T, TFreeReply>;

// XCB_ATOM_NONE when no client has named the atom yet: then no window manager uses it.
xcb_atom_t ExistingAtom(xcb_connection_t* connection, const char* name) {
  // The 1 is only_if_exists, so asking never creates the atom; a failed request gives no reply and
  // so XCB_ATOM_NONE.
  const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit items of window's property, at most maxItems; none when it is missing.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type, std::uint32_t maxItems) {
  // Reads from offset 0 without deleting the property; a missing property comes back with a
  // different type, so it gives an empty vector.
  const TReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, maxItems), nullptr));
  if (!reply || reply->type != type || reply->format != 32)
    return {};
  const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The value length is in bytes, hence the division by 4 to count 32-bit items.
  return std::vector<std::uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

// Returns empty margins when there is no screen, when any of the three atoms is unnamed, or when
// the manager does not list the request.
QMargins ManagerFrameMargins(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_atom_t supported = ExistingAtom(connection, "_NET_SUPPORTED");
  const xcb_atom_t request = ExistingAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = ExistingAtom(connection, "_NET_FRAME_EXTENTS");
  if (!screen || supported == XCB_ATOM_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE)
    return {};
  const std::vector<std::uint32_t> atoms = Property32(connection, screen->root, supported, XCB_ATOM_ATOM, 4096);
  if (std::find(atoms.begin(), atoms.end(), request) == atoms.end())
    return {};

  // The zeroed message carries no data; only its type and window matter.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  // The substructure masks on the root are what route the message to the window manager.
  xcb_send_event(connection, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // The flush must come before polling, or the request could sit in xcb's buffer while the wait
  // runs out.
  xcb_flush(connection);

  // Qt's own thread takes the connection's events, so look at the property instead of waiting
  // for its change.
  const QDeadlineTimer deadline(AnswerWaitMs);
  for (;;) {
    // Left, right, top, bottom.
    const std::vector<std::uint32_t> sides = Property32(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (sides.size() == 4) {
      for (std::uint32_t side : sides)
        if (side > MaxFrameSide)
          return {};
      // QMargins takes left, top, right, bottom, so the items are reordered; for example left 1,
      // right 1, top 24, bottom 1 gives QMargins(1, 24, 1, 1).
      return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
    }
    if (deadline.hasExpired())
      return {};
    // One millisecond between polls, so a silent manager costs at most about 250 polls.
    QThread::msleep(1);
  }
}

#endif

}  // namespace

// Qt's own margins come first, so X11 is asked only when the platform has none yet.
QMargins ExpectedFrameMargins(QWidget& window) {
  if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
    return handle->frameMargins();
#if SKYHOP_ASKS_X11
  if (xcb_connection_t* connection = QtConnection())
    return ManagerFrameMargins(connection, static_cast<xcb_window_t>(window.winId()));
#endif
  return {};
}

bool UseDetectableKeyRepeat() {
#if SKYHOP_ASKS_X11
  xcb_connection_t* connection = QtConnection();
  if (!connection)
    return false;
  // The extension must be enabled for this client before any XKB request is made.
  const TReply<xcb_xkb_use_extension_reply_t> extension(xcb_xkb_use_extension_reply(
      connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
  if (!extension || !extension->supported)
    return false;
  const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  // The flag appears as both change mask and value, which sets it and leaves the other per-client
  // flags alone.
  const TReply<xcb_xkb_per_client_flags_reply_t> flags(xcb_xkb_per_client_flags_reply(
      connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
  // The reply holds the flags' state after the change, so the result says whether the server
  // really turned it on.
  return flags && (flags->value & flag);
#else
  return false;
#endif
}
