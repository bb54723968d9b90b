#include "editor/entry_editor.h"

#include "editor/contact_fields.h"
#include "editor/entry_editor_layout.h"
#include "editor/entry_rules.h"
#include "store/ansi_text.h"
#include "ui/ansi_input.h"
#include "ui/caption_clock.h"
#include "ui/colour_options.h"
#include "ui/fonts.h"
#include "ui/form_controls.h"
#include "ui/mouse_up_button.h"
#include "ui/number_filter.h"
#include "ui/program_icon.h"
#include "ui/slot_label.h"
#include "ui/window_frame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <tuple>

using namespace entryeditorlayout;
using namespace contactfields;

namespace {

QSize sizeTwips(QSize pixels) {
  const QPoint twips = Twips::fromPixels(QPoint(pixels.width(), pixels.height()));
  return {twips.x(), twips.y()};
}

// A window's outer rectangle, in twips.
QRect outerTwips(const QRect &r) { return {Twips::fromPixels(r.topLeft()), sizeTwips(r.size())}; }

} // namespace

EntryEditor::EntryEditor(ContactEntry &entry, SlotLabel &label, QWidget &editor, const QWidget &mainWindow)
    : QDialog(&editor, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      entry_(entry), label_(label) {
  setObjectName(QStringLiteral("AddExtra"));
  setModal(true);
  setFont(dialogFont());
  setFixedSize(Twips::toPixels(kClientSize));
  buildControls();
  // The window sees every key before the control that has the focus.
  qApp->installEventFilter(this);
  load();
  place(editor, mainWindow);
  contact_->setFocus();
}

EntryEditor::~EntryEditor() { qApp->removeEventFilter(this); }

void EntryEditor::buildControls() {
  QLabel *contactLabel = fieldLabel(this, QStringLiteral("ContactLabel"),
                                    QCoreApplication::translate("EntryEditor", "Name"), kContactLabel);
  contact_ = placed(new EntryField(QStringLiteral("Contact"), kNameLimit, this), QStringLiteral("Contact"), kContact);
  contactLabel->setBuddy(contact_); // the field's name for a screen reader
  QLabel *numberLabel = fieldLabel(this, QStringLiteral("NumberLabel"),
                                   QCoreApplication::translate("EntryEditor", "Phone Number"), kNumberLabel);
  number_ = placed(new EntryField(QStringLiteral("Number"), kNumberLimit, this), QStringLiteral("Number"), kNumber);
  numberLabel->setBuddy(number_);
  installNumberFilter(number_);
  QLabel *emailLabel =
      fieldLabel(this, QStringLiteral("EmailLabel"), QCoreApplication::translate("EntryEditor", "Email"), kEmailLabel);
  email_ = placed(new EntryField(QStringLiteral("Email"), kEmailLimit, this), QStringLiteral("Email"), kEmail);
  emailLabel->setBuddy(email_);
  fieldLabel(this, QStringLiteral("ColorLabel_0"), QCoreApplication::translate("EntryEditor", "Highlight Color"),
             kColorLabel);
  colours_ = new ColourOptions(this, kColorOptionPlace, [this](int) { colourReleased(); });

  auto *ok =
      placed(new QPushButton(QCoreApplication::translate("EntryEditor", "OK"), this), QStringLiteral("OKBtn"), kOKBtn);
  ok->setAutoDefault(false);
  ok->setFocusPolicy(Qt::TabFocus);
  connect(ok, &QPushButton::clicked, this, &EntryEditor::confirm);
}

void EntryEditor::load() {
  // The contact editor has cleared its highlight first: the label shows the
  // entry's own colour, white for a blank entry.
  colours_->select(colourButtonFor(label_.background()));
  setWindowTitle(QCoreApplication::translate("EntryEditor", "%1 - Entry").arg(ProgramTitle));
  setWindowIcon(programIcon());
  for (auto [field, limit, stored] :
       {std::tuple{contact_, kNameLimit, entry_.name}, std::tuple{number_, kNumberLimit, entry_.number},
        std::tuple{email_, kEmailLimit, entry_.email}}) {
    const QString text = entryrules::shownDetail(stored);
    field->setMaxLength(maxLengthFor(limit, text));
    field->setText(text);
  }
}

void EntryEditor::place(QWidget &editor, const QWidget &mainWindow) {
  // Not yet shown, this window has no frame; it will get the contact
  // editor's kind of frame.
  const QMargins frame = windowframe::of(editor);
  const QSize outer = sizeTwips(windowframe::outerSize(size(), frame));
  const int entryTop = Twips::fromPixels(label_.pos()).y();
  // The main window is hidden meanwhile, in its place, with a frame like the editor's.
  const QPoint place = entryrules::entryEditorPlace(outerTwips(windowframe::outerOf(editor, frame)), entryTop, outer,
                                                    outerTwips(windowframe::outerOf(mainWindow, frame)));
  windowframe::moveOuterTo(*this, Twips::toPixels(place), frame);
}

void EntryEditor::confirm() {
  const std::optional<int> button = colours_->selected();
  const std::optional<Colour> colour = button ? std::optional<Colour>(kHighlightPalette[*button]) : std::nullopt;
  entry_ = entryrules::confirmedEntry(entry_, contact_->text(), number_->text(), email_->text(), colour);
  if (colour) label_.setBackground(*colour);
  label_.setText(entryrules::confirmedCaption(contact_->text()));
  accept();
}

void EntryEditor::colourReleased() {
  switch (focusAfterColour(contact_->text(), number_->text(), email_->text())) {
  case Field::Contact: contact_->setFocus(); break;
  case Field::Number: number_->setFocus(); break;
  case Field::Email: email_->setFocus(); break;
  }
}

bool EntryEditor::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  auto *target = qobject_cast<QWidget *>(watched);
  if (!target || target->window() != this) return false;
  const auto *key = static_cast<QKeyEvent *>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // Escape and Enter act when the key comes up; on the way down they must
  // not reach the dialog's own handling.
  if (type == QEvent::KeyPress) return key->key() == Qt::Key_Escape || enter;
  if (key->isAutoRepeat()) return false;
  return keyReleased(target, key->key());
}

bool EntryEditor::keyReleased(QWidget *target, int key) {
  if (key == Qt::Key_Escape) {
    reject();
    return true;
  }
  // The dialog's own Enter handling is kept from the key on its way down,
  // so OK answers it here, as Space already does.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && target->objectName() == QLatin1String("OKBtn")) {
    confirm();
    return true;
  }
  return moveAmongFields(target, key, contact_, number_, email_, [this] { confirm(); });
}
