#include "startup/caption_height.h"

#include "platform/desktop/twips.h"

#include <QApplication>
#include <QStyle>

namespace {

int toTwips(int pixels) { return int(Twips::fromPixels(pixels) + 0.5); }

} // namespace

int styleCaptionHeight() {
  const QStyle *style = QApplication::style();
  return toTwips(style->pixelMetric(QStyle::PM_TitleBarHeight) +
                 2 * style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
}

CaptionHeightProbe::CaptionHeightProbe(platform::WindowSystem &windows, std::function<void(int)> answered)
    : windows_(windows), answered_(std::move(answered)), form_(std::make_unique<QWidget>()) {
  form_->setObjectName(QStringLiteral("CaptionForm"));
  form_->setWindowTitle(QStringLiteral("CaptionForm"));
  const auto id = platform::WindowId(form_->winId());
  // The answer is told once it has come, even where twips() read it first:
  // the notice of a quick answer may reach the event loop after that look.
  watch_ = std::make_unique<platform::FrameExtentsWatch>(id, [this] {
    if (told_) return;
    if (known_ == 0) known_ = answeredTwips();
    if (known_ == 0) return;
    told_ = true;
    if (answered_) answered_(known_);
  });
  // The window manager tells the frame it would put around the window
  // without the window being shown.
  windows_.requestFrameExtents(id);
}

CaptionHeightProbe::~CaptionHeightProbe() = default;

QMargins CaptionHeightProbe::frame() { return windows_.frameExtents(platform::WindowId(form_->winId())); }

int CaptionHeightProbe::answeredTwips() {
  const QMargins answer = frame();
  const int pixels = answer.top() + answer.bottom();
  return pixels > 0 ? toTwips(pixels) : 0;
}

int CaptionHeightProbe::twips() {
  if (known_ == 0) known_ = answeredTwips();
  return known_ != 0 ? known_ : styleCaptionHeight();
}
