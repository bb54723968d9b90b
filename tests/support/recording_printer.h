#pragma once
// A printer for tests that records each call it gets: every character is
// 100 twips wide and every line 300 twips high, on a page of the given size.

#include "editor/print_layout.h"

#include <QStringList>

#include <optional>
#include <utility>

class RecordingPrinter : public platform::NotesPrinter {
public:
  int width = 12000, height = 16000; // portrait; landscape swaps them
  bool installed = true;
  QStringList calls;

  bool setFontName(const QString &name) override { return record("font " + name); }
  bool setFontSize(int points) override { return record(QStringLiteral("size %1").arg(points)); }
  bool setOrientation(int code) override {
    if (code == printlayout::kLandscape) std::swap(width, height);
    return record(QStringLiteral("orientation %1").arg(code));
  }
  std::optional<int> pageWidth() override { return installed ? std::optional<int>(width) : std::nullopt; }
  int pageHeight() override { return height; }
  void setPosition(int x, int y) override { x_ = x, y_ = y; }
  int currentY() const override { return y_; }
  int textWidth(const QString &text) override { return 100 * int(text.size()); }
  void printLine(const QString &line) override {
    calls << QStringLiteral("%1,%2 [%3]").arg(x_).arg(y_).arg(visible(line));
    y_ += 300;
  }
  void newPage() override { calls << QStringLiteral("new page"); }
  bool endDoc() override { return record(QStringLiteral("end")); }

  // The printed lines alone, line ends shown as \r and \n.
  QStringList lines() const {
    QStringList out;
    for (const QString &c : calls)
      if (c.endsWith(']')) out << c.mid(c.indexOf('[') + 1).chopped(1);
    return out;
  }

private:
  bool record(const QString &call) {
    calls << call;
    return true;
  }
  static QString visible(QString s) {
    return s.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
  }
  int x_ = 0, y_ = 0;
};

// Hands the calls on to a RecordingPrinter that the test keeps after the
// print request has let go of its printer.
class RecordingPrinterProxy : public platform::NotesPrinter {
public:
  explicit RecordingPrinterProxy(RecordingPrinter &to) : to_(to) {}
  bool setFontName(const QString &name) override { return to_.setFontName(name); }
  bool setFontSize(int points) override { return to_.setFontSize(points); }
  bool setOrientation(int code) override { return to_.setOrientation(code); }
  std::optional<int> pageWidth() override { return to_.pageWidth(); }
  int pageHeight() override { return to_.pageHeight(); }
  void setPosition(int x, int y) override { to_.setPosition(x, y); }
  int currentY() const override { return to_.currentY(); }
  int textWidth(const QString &text) override { return to_.textWidth(text); }
  void printLine(const QString &line) override { to_.printLine(line); }
  void newPage() override { to_.newPage(); }
  bool endDoc() override { return to_.endDoc(); }

private:
  RecordingPrinter &to_;
};
