#pragma once
// CallsForm: the call log's window. A list of the calls, newest first, a
// search box that filters it as the user types, redial, a row's pop-up
// menu, export to CSV and clearing the log.

#include "calls/call_record.h"

#include <QWidget>

#include <functional>
#include <optional>

class CallListModel;
class CallLog;
class HelpPanel;
class QLineEdit;
class QMenu;
class QTableView;

class CallsForm : public QWidget {
  Q_OBJECT
public:
  struct Actions {
    std::function<void(const CallRecord &call)> redial;      // dials through dialNumber
    std::function<void(const CallRecord &call)> showContact; // the main window shows the contact
  };
  CallsForm(CallLog &log, Actions actions, QWidget *parent = nullptr);
  ~CallsForm() override;

  // Reads the log again, keeping the search text.
  void reload();
  // Where "Export..." writes, asked of the user unless a test says.
  void setExportPathChooser(std::function<QString()> choose) { chooseExportPath_ = std::move(choose); }

  QTableView *list() const { return list_; }
  CallListModel *model() const { return model_; }
  QLineEdit *searchText() const { return search_; }
  QMenu *rowMenu() const { return rowMenu_; }
  HelpPanel *helpPanel() const { return help_; }

  // The actions, as the controls call them.
  void redialCurrent();
  void copyCurrentNumber();
  void showCurrentContact();
  void deleteCurrent();
  void clearLog();
  void exportShown();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  std::optional<CallRecord> currentCall() const;
  void showRowMenu(const QPoint &pos);
  void tell(const QString &text);

  CallLog &log_;
  Actions actions_;
  CallListModel *model_ = nullptr;
  QTableView *list_ = nullptr;
  QLineEdit *search_ = nullptr;
  QMenu *rowMenu_ = nullptr;
  HelpPanel *help_ = nullptr;
  std::function<QString()> chooseExportPath_;
};
