#include "platform/X11Session.h"

#include <QGuiApplication>

#if SKYHOP_WITH_XCB && QT_CONFIG(xcb)
#define SKYHOP_ASKS_X11 1
#include <xcb/xcb.h>
// The header names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdint>
#include <cstdlib>
#include <memory>
#endif

namespace {

#if SKYHOP_ASKS_X11

xcb_connection_t* QtConnection() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

struct TFreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using TReply = std::unique_ptr<T, TFreeReply>;

#endif

}  // namespace

bool UseDetectableKeyRepeat() {
#if SKYHOP_ASKS_X11
  xcb_connection_t* connection = QtConnection();
  if (!connection)
    return false;
  const TReply<xcb_xkb_use_extension_reply_t> extension(xcb_xkb_use_extension_reply(
      connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
  if (!extension || !extension->supported)
    return false;
  const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  const TReply<xcb_xkb_per_client_flags_reply_t> flags(xcb_xkb_per_client_flags_reply(
      connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
  return flags && (flags->value & flag);
#else
  return false;
#endif
}
