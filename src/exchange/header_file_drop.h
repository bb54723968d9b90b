#pragma once
// A .vcf or .csv file dropped from the file manager onto a column header
// is imported into that column's group.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

class HeaderFileDrop : public QObject {
  Q_OBJECT
public:
  // `dropped` gets the local path of the one file dropped on `header`.
  HeaderFileDrop(QWidget *header, std::function<void(const QString &)> dropped);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  std::function<void(const QString &)> dropped_;
};

// The local file a drop carries when it is one file of contacts, else empty.
class QMimeData;
QString droppedContactsFile(const QMimeData *data);
