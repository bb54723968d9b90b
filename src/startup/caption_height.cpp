#include "startup/caption_height.h"

#include "platform/twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyle>
#include <QThread>
#include <QWidget>

int measureCaptionHeight(platform::WindowSystem &windows) {
  QWidget form;
  form.setObjectName(QStringLiteral("CaptionForm"));
  form.setWindowTitle(QStringLiteral("CaptionForm"));
  const auto id = platform::WindowId(form.winId());
  // The window manager tells the frame it would put around the window
  // without the window being shown.
  windows.requestFrameExtents(id);
  QElapsedTimer waited;
  waited.start();
  QMargins frame;
  while (waited.elapsed() < 500) {
    frame = windows.frameExtents(id);
    if (!frame.isNull()) break;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QThread::msleep(10);
  }
  int pixels = frame.top() + frame.bottom();
  if (pixels <= 0) {
    // No answer from the window manager: take the style's caption bar.
    const QStyle *style = QApplication::style();
    pixels = style->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  }
  return int(Twips::fromPixels(pixels) + 0.5);
}
