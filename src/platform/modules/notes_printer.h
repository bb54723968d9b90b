#pragma once
// The printer the notes are printed on, as the print layout drives it. All
// places and widths are in twips; the position is the top left of the next
// line. The real one is the default printer through Qt; tests record calls.

#include <QString>

#include <optional>

namespace platform {

class NotesPrinter {
public:
  virtual ~NotesPrinter() = default;

  // Why nothing can be printed at all, not even a printer looked for (the
  // print support could not be loaded); empty when printing can be tried.
  virtual QString unavailable() const { return {}; }

  // Each may fail; the printer's own default then stays.
  virtual bool setFontName(const QString &name) = 0;
  virtual bool setFontSize(int points) = 0;
  virtual bool setOrientation(int code) = 0; // 1 portrait, 2 landscape

  // The page's size for the chosen orientation. No width: there is no
  // printer to print on, and nothing has been started.
  virtual std::optional<int> pageWidth() = 0;
  virtual int pageHeight() = 0;

  virtual void setPosition(int x, int y) = 0;
  virtual int currentY() const = 0;
  // The width `text` takes in the current font.
  virtual int textWidth(const QString &text) = 0;
  // Prints `line`, which may end in its own CR and LF characters, at the
  // current position and moves the position down past it.
  virtual void printLine(const QString &line) = 0;
  virtual void newPage() = 0;
  // Ends the document and hands the job to the printer; false when it could
  // not be handed over.
  virtual bool endDoc() = 0;
};

} // namespace platform
