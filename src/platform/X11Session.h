#pragma once
// What the window asks of the X server, through Qt's own connection. Elsewhere (offscreen,
// Wayland) this asks nothing.

// On X11, a key held down comes as repeated presses and one release, when it is let go (the X
// keyboard extension's detectable auto-repeat). Otherwise the server sends a release and a press
// for each repeat, and Qt 6.4 marks such a release as a repeat only when the press has already
// reached it: on a busy machine held Enter would run Calculate again and again. Returns whether
// the server does so now.
bool UseDetectableKeyRepeat();
