#pragma once
// Notes on their way into the notes box. Long notes are handed over as a
// feed rather than as one string: the box takes their text a stretch at a
// time as it fills its document, so that the whole of the text is never
// held beside the document it goes into.

#include <QString>

#include <memory>

class NotesFeed {
public:
  virtual ~NotesFeed() = default;
  // At most this many characters follow; the box holds notes from a size
  // on in fewer paragraphs.
  virtual qsizetype most() const = 0;
  virtual bool atEnd() const = 0;
  // The next characters, lines separated by line feeds: some but not many
  // more than `most`, and none only at the end.
  virtual QString take(qsizetype most) = 0;
  // All that is still to be taken, leaving it there.
  virtual QString rest() const = 0;
};

// Notes that are already a string: it is taken by pieces of itself.
class StringFeed : public NotesFeed {
public:
  explicit StringFeed(QString text) : text_(std::move(text)) {}
  qsizetype most() const override { return text_.size() - at_; }
  bool atEnd() const override { return at_ >= text_.size(); }
  QString take(qsizetype most) override {
    const QString piece = text_.mid(at_, most);
    at_ += piece.size();
    return piece;
  }
  QString rest() const override { return text_.mid(at_); }

private:
  QString text_;
  qsizetype at_ = 0;
};
