#include "model/MainView.h"

TMainView* Main = nullptr;
