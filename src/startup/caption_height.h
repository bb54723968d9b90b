#pragma once
// CaptionHeight: the height, in twips, of a caption bar with the window's
// top and bottom borders, as the window manager draws it around a plain
// captioned window. The window manager is asked once, early in start-up,
// and answers in its own time; nothing waits for it. Until it has answered,
// or when it never does, the style's caption bar stands in.

#include "platform/x11/frame_extents_watch.h"
#include "platform/x11/window_system.h"

#include <QWidget>

#include <functional>
#include <memory>

// The style's caption bar and borders, in twips.
int styleCaptionHeight();

class CaptionHeightProbe {
public:
  // `answered` gets the window manager's height when its answer comes, once.
  CaptionHeightProbe(platform::WindowSystem &windows, std::function<void(int twips)> answered);
  ~CaptionHeightProbe();

  // The window manager's height if it has answered by now, else the style's.
  // One look, no waiting.
  int twips();
  // The frame the window manager puts around a plain window, in pixels;
  // none until it has answered.
  QMargins frame();

private:
  // The height the window manager's frame of the probe window gives; 0 when unknown.
  int answeredTwips();

  platform::WindowSystem &windows_;
  std::function<void(int)> answered_;
  std::unique_ptr<QWidget> form_; // CaptionForm: never shown
  std::unique_ptr<platform::FrameExtentsWatch> watch_;
  int known_ = 0;
  bool told_ = false; // `answered` has been given the height
};
