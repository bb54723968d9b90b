#pragma once
// The notes printer on Linux: the desktop's default printer (CUPS) through
// QPrinter, or a PDF file. The job starts with the first printed line, so a
// request that stops before it leaves no job behind.

#include "platform/modules/notes_printer.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace platform {

class QtNotesPrinter : public NotesPrinter {
public:
  // The default printer; without one pageWidth() has nothing to report.
  QtNotesPrinter();
  // Prints into a PDF file instead.
  explicit QtNotesPrinter(const QString &pdfFile);
  ~QtNotesPrinter() override;

  bool setFontName(const QString &name) override;
  bool setFontSize(int points) override;
  bool setOrientation(int code) override;
  std::optional<int> pageWidth() override;
  int pageHeight() override;
  void setPosition(int x, int y) override;
  int currentY() const override { return y_; }
  int textWidth(const QString &text) override;
  void printLine(const QString &line) override;
  void newPage() override;
  bool endDoc() override;

private:
  double toDevice(double twips) const;
  double toTwips(double device) const;
  bool begin();

  std::unique_ptr<QPrinter> printer_;
  bool hasPrinter_ = false;
  QPainter painter_;
  QFont font_;
  int x_ = 0, y_ = 0;
};

} // namespace platform
