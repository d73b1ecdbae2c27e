#pragma once
// What the window asks of the X server and the window manager, through Qt's own connection.
// Elsewhere (offscreen, Wayland) these ask nothing.

#include <QMargins>

class QWidget;

// The margins between window's client area and its outer frame once it shows: those the
// platform knows already; else, on X11, those the window manager says it will add
// (_NET_REQUEST_FRAME_EXTENTS, answered within a fraction of a second or taken as none); else
// none, as without a window manager. window is a top-level window, created but not yet shown.
QMargins ExpectedFrameMargins(QWidget& window);

// On X11, a key held down comes as repeated presses and one release, when it is let go (the X
// keyboard extension's detectable auto-repeat). Otherwise the server sends a release and a press
// for each repeat, and Qt 6.4 marks such a release as a repeat only when the press has already
// reached it: on a busy machine held Enter would run Calculate again and again. Returns whether
// the server does so now.
bool UseDetectableKeyRepeat();
