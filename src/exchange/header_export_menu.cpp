/*
 * An event filter on a column header that takes Shift and right clicks for itself and answers the
 * release with a one-item pop-up whose item calls the export callback. Every other event passes on
 * to the header.
 */
#include "exchange/header_export_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Called only after the event type is checked to be a mouse button event, so the static cast
// holds.
bool isShiftRight(const QEvent *event) {
  const auto *mouse = static_cast<const QMouseEvent *>(event);
  return mouse->button() == Qt::RightButton && (mouse->modifiers() & Qt::ShiftModifier);
}

} // namespace

HeaderExportMenu::HeaderExportMenu(QWidget *header, std::function<void()> exportGroup)
    : QObject(header), exportGroup_(std::move(exportGroup)) {
  header->installEventFilter(this);
}

void HeaderExportMenu::fill(QMenu &menu) const {
  QAction *item = menu.addAction(QCoreApplication::translate("HeaderExportMenu", "Export this group…"));
  item->setObjectName(QStringLiteral("mnuExportGroup"));
  connect(item, &QAction::triggered, this, [this] { exportGroup_(); });
}

bool HeaderExportMenu::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
    return QObject::eventFilter(watched, event);
  if (!isShiftRight(event)) return QObject::eventFilter(watched, event);
  // Press and release are both kept from the header: its own release would
  // open the group picker.
  if (type != QEvent::MouseButtonRelease) return true;
  // The pop-up opens at the release's screen position.
  const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
  // Shown once the release is over, as the picker is.
  QTimer::singleShot(0, this, [this, at, header = QPointer<QWidget>(qobject_cast<QWidget *>(watched))] {
    // The header is held by QPointer, so a header destroyed before the timer fires gets no menu.
    if (!header) return;
    QMenu menu(header);
    menu.setObjectName(QStringLiteral("HeaderMenu"));
    fill(menu);
    // exec blocks until the pop-up closes; the menu lives on the lambda's stack and goes with it.
    menu.exec(at);
  });
  return true;
}
