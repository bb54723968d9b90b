#pragma once
// The window an import ends with: the summary in one sentence, and the
// details (every contact changed to fit, every field not kept) in a list
// that scrolls and can be copied, in a window that always fits the screen
// however many lines there are.

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;

class ImportReportWindow : public QDialog {
  Q_OBJECT
public:
  ImportReportWindow(const QString &summary, const QStringList &details, QWidget *parent = nullptr);

  // Puts the selected detail lines, or all of them when none is selected,
  // on the clipboard, the summary first.
  void copyDetails();

private:
  QString summary_;
  QListWidget *details_ = nullptr;
};
