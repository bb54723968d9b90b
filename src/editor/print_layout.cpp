#include "editor/print_layout.h"

namespace printlayout {

int orientationFor(double releaseX, double buttonWidth) { return releaseX < buttonWidth / 2 ? kPortrait : kLandscape; }

Outcome printNotes(platform::NotesPrinter &printer, const QString &notes, int orientation) {
  if (notes.isEmpty()) return Outcome::NothingToPrint;
  printer.setFontName(QStringLiteral("MS Sans Serif"));
  printer.setFontSize(12);
  printer.setOrientation(orientation);
  const std::optional<int> width = printer.pageWidth();
  if (!width) return Outcome::NoPrinter;
  const int wrapWidth = *width - kSideMargins;

  printer.setPosition(kMargin, kMargin);
  const qsizetype end = notes.size();
  qsizetype start = 0; // the rest still to print begins here
  for (;;) {
    if (printer.currentY() > printer.pageHeight() - kBottomReserve) {
      printer.newPage();
      printer.setPosition(kMargin, kMargin);
    }
    QString line;
    for (qsizetype p = start;; ++p) {
      const QChar c = notes[p];
      line += c;
      if (p == end - 1) {
        // The last character ends the job whatever it is.
        printer.printLine(line);
        return printer.endDoc() ? Outcome::Printed : Outcome::NotHandedOver;
      }
      if (c == QLatin1Char('\r')) {
        qsizetype q = p + 1;
        while (q < end && isLineEndChar(notes[q])) ++q;
        // A run of line ends reaching the end of the notes goes out with
        // the last line.
        if (q < end) {
          printer.printLine(notes.mid(start, q - start));
          start = q;
          break;
        }
      } else if (c == QLatin1Char(' ') && printer.textWidth(line) > wrapWidth) {
        qsizetype s = p - 1;
        while (s >= start && notes[s] != QLatin1Char(' ')) --s;
        // Without an earlier blank the word is wider than the line: it runs
        // on past the margin rather than being split.
        if (s >= start) {
          printer.printLine(notes.mid(start, s - start));
          start = s + 1; // the blank at the break is not printed
          break;
        }
      }
    }
    printer.setPosition(kMargin, printer.currentY());
  }
}

} // namespace printlayout
