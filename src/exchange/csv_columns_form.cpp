/*
 * Shows one row per CSV header with a drop-down of roles and the column's first values, so the
 * user can change the roles before importing. The drop-downs sit in choices_ in column order.
 * roles() therefore gives one role per header, at the same index csvContacts reads row cells by.
 * Each change runs rolesChanged, which enables Import only while some column supplies a name.
 */
#include "exchange/csv_columns_form.h"

#include "ui/accessible.h"

#include "ui/caption_clock.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// The order the roles appear in each drop-down; each item stores its role as an int, which roles()
// turns back into a CsvRole.
constexpr CsvRole kRoles[] = {CsvRole::Ignore,     CsvRole::Name,     CsvRole::FirstName,
                              CsvRole::MiddleName, CsvRole::LastName, CsvRole::Phone,
                              CsvRole::Mobile,     CsvRole::Email,    CsvRole::Notes};
constexpr int kSampleRows = 2;
} // namespace

CsvColumnsForm::CsvColumnsForm(const CsvFile &file, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CsvColumnsForm"));
  setWindowTitle(QCoreApplication::translate("CsvColumnsForm", "%1 - Columns of the CSV file").arg(ProgramTitle));
  auto *layout = new QVBoxLayout(this);
  auto *intro = new QLabel(QCoreApplication::translate(
      "CsvColumnsForm", "Check what each column holds. Columns marked \"(not used)\" are left out."));
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QCoreApplication::translate("CsvColumnsForm", "<b>Column</b>")), 0, 0);
  grid->addWidget(new QLabel(QCoreApplication::translate("CsvColumnsForm", "<b>Holds</b>")), 0, 1);
  grid->addWidget(new QLabel(QCoreApplication::translate("CsvColumnsForm", "<b>First values</b>")), 0, 2);
  for (qsizetype c = 0; c < file.headers.size(); ++c) {
    auto *columnLabel = new QLabel(file.headers[c]);
    grid->addWidget(columnLabel, int(c) + 1, 0);
    auto *choice = new QComboBox;
    choice->setObjectName(QStringLiteral("Role_%1").arg(c));
    // Read by the file's column it maps, not by the value it shows.
    const QString header = file.headers[c].simplified();
    choice->setAccessibleName(header.isEmpty() ? QCoreApplication::translate("CsvColumnsForm", "Column %1").arg(c + 1)
                                               : header);
    // A screen reader on Linux reads a drop-down by its value and the label
    // that names it: the file's column is that label.
    if (header.isEmpty()) columnLabel->setText(choice->accessibleName());
    columnLabel->setBuddy(choice);
    for (const CsvRole role : kRoles) choice->addItem(roleName(role), int(role));
    // file.roles must hold one role per header, as readCsv gives; the guessed role is preselected
    // by its stored int.
    choice->setCurrentIndex(choice->findData(int(file.roles[std::size_t(c)])));
    // Connected only after the first index is set, so filling the drop-down does not run
    // rolesChanged while okButton_ is still null.
    connect(choice, &QComboBox::currentIndexChanged, this, &CsvColumnsForm::rolesChanged);
    choices_.push_back(choice);
    grid->addWidget(choice, int(c) + 1, 1);
    QStringList samples;
    // Takes up to two data rows; a row shorter than the header gives an empty sample through
    // value(), and each sample is simplified and cut to 30 characters.
    for (std::size_t r = 0; r < file.rows.size() && samples.size() < kSampleRows; ++r)
      samples << file.rows[r].cells.value(c).simplified().left(30);
    grid->addWidget(new QLabel(samples.join(QStringLiteral(" | "))), int(c) + 1, 2);
  }
  auto *inner = new QWidget;
  inner->setLayout(grid);
  auto *scroll = new QScrollArea;
  scroll->setAccessibleName(QCoreApplication::translate("CsvColumnsForm", "Columns of the file"));
  accessible::nameScrollBars(scroll, scroll->accessibleName());
  scroll->setWidget(inner);
  scroll->setWidgetResizable(true);
  layout->addWidget(scroll);

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("CsvColumnsForm", "Import"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Allows about 34 pixels a column over a fixed 120, capped at 560: five columns give 290, and
  // thirteen or more give 560.
  resize(640, std::min(120 + 34 * int(file.headers.size()), 560));
  // Sets the Import button for the preset roles, since no change signal has reached rolesChanged
  // yet.
  rolesChanged();
}

std::vector<CsvRole> CsvColumnsForm::roles() const {
  std::vector<CsvRole> roles;
  for (const QComboBox *choice : choices_) roles.push_back(CsvRole(choice->currentData().toInt()));
  return roles;
}

// Without a column of names no contact could be made.
void CsvColumnsForm::rolesChanged() {
  // A CsvFile made only to apply hasNameColumn to the roles chosen now.
  CsvFile chosen;
  chosen.roles = roles();
  okButton_->setEnabled(chosen.hasNameColumn());
}
