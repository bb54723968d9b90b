#pragma once

#include "platform/window_system.h"

// The height, in twips, of a caption bar with the window's top and bottom
// borders, as the window manager draws it around a plain captioned window.
int measureCaptionHeight(platform::WindowSystem &windows);
