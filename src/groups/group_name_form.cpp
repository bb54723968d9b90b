#include "groups/group_name_form.h"

#include "groups/group_name_layout.h"
#include "store/ansi_text.h"
#include "ui/accessible.h"
#include "ui/ansi_input.h"
#include "ui/colour_options.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/placed.h"
#include "ui/program_icon.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include <algorithm>

using namespace groupnamelayout;

GroupNameForm::GroupNameForm(GroupNameRecord &working, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      working_(working) {
  setObjectName(QStringLiteral("GroupNameForm"));
  setModal(true);
  setFont(dialogFont());
  setWindowIcon(programIcon());
  setFixedSize(Twips::toPixels(kClientSize));
  // No caption text; an empty title would make the window system show the
  // program's file name instead.
  setWindowTitle(QStringLiteral(" "));
  accessible::describe(this, QCoreApplication::translate("GroupNameForm", "Group name and style"));

  text1_ = placed(new EntryField(QStringLiteral("Text1"), ansi::kFieldWidth, this), QStringLiteral("Text1"), kText1);
  bold_ = placed(new QCheckBox(QCoreApplication::translate("GroupNameForm", " Bold"), this),
                 QStringLiteral("BoldCheck"), kBoldCheck);
  italic_ = placed(new QCheckBox(QCoreApplication::translate("GroupNameForm", "Italic"), this),
                   QStringLiteral("ItalicCheck"), kItalicCheck);
  placed(new QLabel(QCoreApplication::translate("GroupNameForm", "Background Color"), this), QStringLiteral("Label1"),
         kLabel1);
  accessible::describe(text1_, QCoreApplication::translate("GroupNameForm", "Group name"));
  holdFocus_ = holdFocusPanel(this, kHoldfocus);
  colours_ = new ColourOptions(this, kColorOptionPlace, [this](int) { holdFocus_->setFocus(); });
  auto *ok = placed(new QPushButton(QCoreApplication::translate("GroupNameForm", "OK"), this), QStringLiteral("OKBtn"),
                    kOKBtn);
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &GroupNameForm::confirm);

  // The window sees every key before the control that has the focus.
  qApp->installEventFilter(this);
  load();
  text1_->setFocus();
}

GroupNameForm::~GroupNameForm() { qApp->removeEventFilter(this); }

void GroupNameForm::load() {
  bold_->setChecked(working_.bold != 0);
  italic_->setChecked(working_.italic != 0);
  const auto *match = std::find(kHighlightPalette.begin(), kHighlightPalette.end(), working_.colour);
  colours_->select(match == kHighlightPalette.end() ? std::nullopt
                                                    : std::optional<int>(int(match - kHighlightPalette.begin())));
  text1_->setText(ansi::trimRight(ansi::shownText(working_.name)));
}

void GroupNameForm::confirm() {
  working_.bold = bold_->isChecked() ? 1 : 0;
  working_.italic = italic_->isChecked() ? 1 : 0;
  // No colour chosen keeps the one handed in, off the palette or not.
  if (const std::optional<int> chosen = colours_->selected()) working_.colour = kHighlightPalette[*chosen];
  working_.name = ansi::padded(text1_->text());
  accept();
}

bool GroupNameForm::eventFilter(QObject *watched, QEvent *event) {
  auto *target = qobject_cast<QWidget *>(watched);
  if (!target || target->window() != this) return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonRelease && (target == bold_ || target == italic_)) {
    // After the box has taken the click, so that it shows no focus frame.
    QTimer::singleShot(0, holdFocus_, [this] { holdFocus_->setFocus(); });
    return false;
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  const auto *key = static_cast<QKeyEvent *>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  // Enter acts when it comes up; on the way down it must not reach a control.
  // Only an Enter pressed here counts: the one that chose "Rename…" in the
  // header's menu goes up over this window.
  if (key->isAutoRepeat()) return true;
  if (type == QEvent::KeyPress) enterPressedHere_ = true;
  else if (std::exchange(enterPressedHere_, false)) confirm();
  return true;
}
