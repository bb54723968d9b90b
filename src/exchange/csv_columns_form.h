#pragma once
// The CSV column check: each column of the header row with the role found
// for it and its first values, which the user may change before anything
// is written.

#include "exchange/csv_contacts.h"

#include <QDialog>

#include <vector>

class QComboBox;

class CsvColumnsForm : public QDialog {
  Q_OBJECT
public:
  CsvColumnsForm(const CsvFile &file, QWidget *parent = nullptr);
  std::vector<CsvRole> roles() const;

private:
  void rolesChanged();
  std::vector<QComboBox *> choices_;
  QWidget *okButton_ = nullptr;
};
