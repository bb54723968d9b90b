#include "platform/modules/qt_notes_printer.h"

#include "print/page_model.h"

#include <QFontMetricsF>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace platform {

namespace {

constexpr double kTwipsPerPoint = 20.0;

} // namespace

QtNotesPrinter::QtNotesPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  hasPrinter_ = !QPrinterInfo::defaultPrinterName().isEmpty() && printer_->isValid() &&
                printer_->outputFormat() == QPrinter::NativeFormat;
  printer_->setFullPage(true); // margins are measured from the paper's edge
  printer_->setDocName(QStringLiteral("Telvarin notes"));
}

QtNotesPrinter::QtNotesPrinter(const QString &pdfFile)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(pdfFile);
  printer_->setFullPage(true);
  printer_->setDocName(QStringLiteral("Telvarin notes"));
  hasPrinter_ = true;
}

QtNotesPrinter::~QtNotesPrinter() {
  if (painter_.isActive()) painter_.end();
}

bool QtNotesPrinter::setFontName(const QString &name) {
  // The Windows face is not on a Linux desktop; the sans faces with its
  // metrics stand in.
  font_.setFamilies({name, QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Nimbus Sans")});
  if (painter_.isActive()) painter_.setFont(font_);
  return true;
}

bool QtNotesPrinter::setFontSize(int points) {
  font_.setPointSize(points);
  if (painter_.isActive()) painter_.setFont(font_);
  return true;
}

bool QtNotesPrinter::setOrientation(int code) {
  if (painter_.isActive()) return false;
  return printer_->setPageOrientation(code == printlayout::kLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

std::optional<int> QtNotesPrinter::pageWidth() {
  if (!hasPrinter_) return std::nullopt;
  return int(printer_->pageLayout().fullRect(QPageLayout::Point).width() * kTwipsPerPoint);
}

int QtNotesPrinter::pageHeight() {
  return int(printer_->pageLayout().fullRect(QPageLayout::Point).height() * kTwipsPerPoint);
}

void QtNotesPrinter::setPosition(int x, int y) {
  x_ = x;
  y_ = y;
}

double QtNotesPrinter::toDevice(double twips) const { return twips * printer_->resolution() / 1440.0; }
double QtNotesPrinter::toTwips(double device) const { return device * 1440.0 / printer_->resolution(); }

int QtNotesPrinter::textWidth(const QString &text) {
  return int(toTwips(QFontMetricsF(font_, printer_.get()).horizontalAdvance(text)));
}

bool QtNotesPrinter::begin() {
  if (painter_.isActive()) return true;
  if (!painter_.begin(printer_.get())) return false;
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
  return true;
}

void QtNotesPrinter::printLine(const QString &line) {
  const printlayout::LineEnd split = printlayout::splitLineEnd(line);
  const QFontMetricsF metrics(font_, printer_.get());
  if (begin() && !split.text.isEmpty()) {
    // A control character left inside a line prints as a blank.
    QString text = split.text;
    for (QChar &c : text)
      if (c.unicode() < 0x20) c = QLatin1Char(' ');
    painter_.drawText(QPointF(toDevice(x_), toDevice(y_) + metrics.ascent()), text);
  }
  // Each line end behind the text is a line of its own: an empty line in
  // the notes is an empty line on paper.
  y_ += int(toTwips(metrics.lineSpacing())) * std::max(1, split.breaks);
}

void QtNotesPrinter::newPage() {
  if (begin()) printer_->newPage();
}

bool QtNotesPrinter::endDoc() {
  if (!painter_.isActive()) return false;
  if (!painter_.end()) return false;
  if (printer_->outputFormat() != QPrinter::NativeFormat) return true;
  // The toolkit hands the finished job to the print system and does not
  // look at the answer; a queue that refuses jobs leaves its refusal as the
  // last answer of this thread's print-system requests.
  return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace platform
