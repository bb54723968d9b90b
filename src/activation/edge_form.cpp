#include "activation/edge_form.h"

#include "platform/desktop/twips.h"
#include "ui/mouse_up_button.h"
#include "ui/placed.h"
#include "ui/program_icon.h"
#include <QCoreApplication>

EdgeForm::EdgeForm(QWidget *parent)
    // Outside the window manager's care: no frame, no task-bar entry, no
    // focus taken, and placed exactly where asked, even over a panel.
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
                          Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("EdgeForm"));
  setWindowTitle(QCoreApplication::translate("EdgeForm", "Dialer"));
  setWindowIcon(programIcon());
  setAttribute(Qt::WA_ShowWithoutActivating);
  winBtn_ = placed(new MouseUpButton(QCoreApplication::translate("EdgeForm", "Dialer"), this), QStringLiteral("WinBtn"),
                   QRect(QPoint(0, 0), kWinBtnSize));
  setFixedSize(Twips::toPixels(kWinBtnSize));
}
