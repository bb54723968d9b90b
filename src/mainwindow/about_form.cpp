/*
 * Builds the modal About window at fixed twip positions converted to pixels, and acts on its two
 * live controls. The link label and the Close button both pass through eventFilter, which treats
 * the release of any mouse button inside either of them as a click. The link opens the upgrades
 * page through the session and then closes the window. A frame placed off the visible area takes
 * the focus, and the window is centred below its parent's caption when the parent is shown.
 */
#include "mainwindow/about_form.h"
#include "ui/placed.h"

#include "dialing/links.h"
#include "platform/desktop/twips.h"
#include "ui/caption_clock.h"
#include "ui/fonts.h"
#include "ui/program_icon.h"
#include "ui/window_frame.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Client area in twips; the constructor converts it to pixels and fixes the size.
constexpr QSize kClientSize(5400, 3000);

// Plain text, so a translated string that holds markup characters is shown as it is rather than
// read as rich text.
QLabel *textLabel(QWidget *parent, const QString &name, const QString &text, const QRect &twips) {
  auto *label = placed(new QLabel(text, parent), name, twips);
  label->setTextFormat(Qt::PlainText);
  return label;
}

// True only for a release that ends inside the widget's own rectangle, so pressing and then moving
// off before letting go does nothing. The button is not checked, so any mouse button counts.
bool releasedOver(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  auto *widget = static_cast<QWidget *>(watched);
  return widget->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint());
}

} // namespace

AboutForm::AboutForm(const Session &session, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      session_(session) {
  setObjectName(QStringLiteral("AboutForm"));
  setWindowTitle(ProgramTitle);
  setWindowIcon(programIcon());
  setFont(dialogFont());
  setModal(true);
  setFixedSize(Twips::toPixels(kClientSize));

  auto *icon = placed(new QLabel(this), QStringLiteral("IconImage"), QRect(300, 300, 480, 480));
  // The pixmap is asked for at the label's own twip size in pixels, so that it fits the label.
  icon->setPixmap(programIcon().pixmap(Twips::toPixels(QSize(480, 480))));

  QLabel *title = textLabel(this, QStringLiteral("TitleLabel"), ProgramTitle.trimmed(), QRect(1080, 240, 4000, 420));
  QFont big = dialogFont();
  big.setPointSize(14);
  big.setBold(true);
  title->setFont(big);

  textLabel(this, QStringLiteral("VersionLabel"),
            QCoreApplication::translate("AboutForm", "Version %1").arg(QStringLiteral(TELVARIN_VERSION)),
            QRect(1080, 660, 4000, 260));
  textLabel(this, QStringLiteral("NoticeLabel"),
            QCoreApplication::translate("AboutForm", "Contact book and telephone dialer.\nMade by Orvane Software, %1")
                .arg(kMakerHost),
            QRect(1080, 1020, 4100, 520));

  auto *line = placed(new QFrame(this), QStringLiteral("Line1"), QRect(300, 1680, 4800, 30));
  line->setFrameStyle(QFrame::HLine | QFrame::Sunken);

  textLabel(this, QStringLiteral("UpgradesLabel"),
            QCoreApplication::translate("AboutForm", "New versions and upgrades:"), QRect(300, 1860, 2300, 260));
  urlLink_ = textLabel(this, QStringLiteral("URLLink"), QCoreApplication::translate("AboutForm", "Upgrades Link"),
                       QRect(2640, 1860, 1500, 260));
  // Blue text and a pointing cursor mark the label as a link; the event filter gives it its click.
  QPalette blue = urlLink_->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  urlLink_->setPalette(blue);
  urlLink_->setCursor(Qt::PointingHandCursor);
  urlLink_->installEventFilter(this);

  closeBtn_ = placed(new QPushButton(QCoreApplication::translate("AboutForm", "Close"), this),
                     QStringLiteral("CloseBtn"), QRect(3900, 2400, 1200, 375));
  // Default, so Enter pressed anywhere in the window acts on Close.
  closeBtn_->setDefault(true);
  closeBtn_->installEventFilter(this);
  connect(closeBtn_, &QPushButton::clicked, this, &QDialog::accept); // Enter and Space

  // Off the visible area, so that no control keeps a focus frame.
  auto *holdFocus = placed(new QFrame(this), QStringLiteral("Holdfocus"), QRect(-600, -600, 15, 15));
  holdFocus->setFocusPolicy(Qt::StrongFocus);

  // Below the caption of the window it opens over, centred across it.
  if (parent && parent->isVisible()) {
    const QMargins frame = windowframe::of(*parent);
    const QRect over = windowframe::outerOf(*parent, frame);
    const QSize outer = windowframe::outerSize(size(), frame);
    // With the parent's outer frame 800 px wide at x 100 and this window's outer width 400 px, x =
    // 100 + (800 - 400) / 2 = 300; y is the parent's outer top plus the session's caption height
    // converted from twips.
    const QPoint place(over.left() + (over.width() - outer.width()) / 2,
                       over.top() + Twips::toPixels(session.captionHeight));
    windowframe::moveOuterTo(*this, place, frame);
  }
}

bool AboutForm::eventFilter(QObject *watched, QEvent *event) {
  // Like every button of the program, these act on the release of any mouse
  // button over them.
  if (watched == urlLink_ && releasedOver(watched, event)) {
    openUpgradesPage();
    // Consumed, so the label does not see this release itself.
    return true;
  }
  // Not consumed here: whether the release goes on to the button is left to QDialog::eventFilter.
  if (watched == closeBtn_ && releasedOver(watched, event)) accept();
  return QDialog::eventFilter(watched, event);
}

void AboutForm::openUpgradesPage() {
  // The window is closed once the link has been passed to openWebLink.
  openWebLink(session_, makerUpgradesPage());
  accept();
}
