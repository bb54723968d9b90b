#include "ui/message_box_title.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace messageboxtitle {
namespace {

const char *const kWidened = "telvarinTitleRoom";

class TitleRoom : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // Before the box's own show, which fixes its size from its layout.
    if (event->type() != QEvent::Show) return false;
    auto *box = qobject_cast<QMessageBox *>(watched);
    if (!box || box->property(kWidened).toBool()) return false;
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid) return false;
    box->setProperty(kWidened, true);
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box->windowTitle());
    // A spacer across the box's grid: its minimum width is what Qt reckons with.
    grid->addItem(new QSpacerItem(title + kTitleBarRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                  0, 1, grid->columnCount());
    return false;
  }
};

} // namespace

void install(QApplication &app) { app.installEventFilter(new TitleRoom(&app)); }

} // namespace messageboxtitle
