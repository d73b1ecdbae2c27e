/*
 * Defines the per-thread Main view pointer, null until a view is installed.
 */
#include "model/MainView.h"

constinit thread_local TMainView* Main = nullptr;
