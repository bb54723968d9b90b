/*
 * Lets a column header accept a drag of exactly one local .vcf, .vcard or .csv file and passes its
 * path to a callback once the drop has ended. droppedContactsFile decides both whether a drag is
 * accepted and which path a drop yields.
 */
#include "exchange/header_file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

QString droppedContactsFile(const QMimeData *data) {
  // Several files or none are refused, as are URLs that are not local; the extension test ignores
  // case, so Contacts.VCF passes.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  const QString lower = path.toLower();
  return lower.endsWith(QLatin1String(".vcf")) || lower.endsWith(QLatin1String(".vcard")) ||
                 lower.endsWith(QLatin1String(".csv"))
             ? path
             : QString();
}

HeaderFileDrop::HeaderFileDrop(QWidget *header, std::function<void(const QString &)> dropped)
    : QObject(header), dropped_(std::move(dropped)) {
  header->setAcceptDrops(true);
  header->installEventFilter(this);
}

bool HeaderFileDrop::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::DragEnter:
  case QEvent::DragMove: {
    auto *drag = static_cast<QDragMoveEvent *>(event);
    // Every drag event is consumed here, and an unsuitable one is ignored so the cursor shows it
    // cannot be dropped.
    if (droppedContactsFile(drag->mimeData()).isEmpty()) drag->ignore();
    else drag->acceptProposedAction();
    return true;
  }
  case QEvent::Drop: {
    auto *drop = static_cast<QDropEvent *>(event);
    const QString path = droppedContactsFile(drop->mimeData());
    // An unsuitable drop is still consumed, so the header never sees it.
    if (path.isEmpty()) return true;
    drop->acceptProposedAction();
    // The file manager waits for the drop to end: the import runs after it.
    QTimer::singleShot(0, this, [this, path] { dropped_(path); });
    return true;
  }
  default: return QObject::eventFilter(watched, event);
  }
}
