#pragma once
// A notes file's bytes going into the notes box, decoded a stretch at a time
// by the rules of editor/notes_text.h. The memory of the bytes already
// decoded goes back to the system as the load goes on: long notes are held
// once as bytes before they go in and once as the box's text after, never
// both whole at once.

#include "ui/notes_feed.h"

#include <QByteArray>

class NotesFileFeed final : public NotesFeed {
public:
  explicit NotesFileFeed(QByteArray fileBytes);
  qsizetype most() const override { return bytes_.size() - at_; }
  bool atEnd() const override { return at_ >= bytes_.size(); }
  // Takes `most` bytes' worth, and the LF after a CR it would end with, so
  // that a CR LF pair is one line feed wherever the stretches fall.
  QString take(qsizetype most) override;
  QString rest() const override;

private:
  // Gives back the whole pages of bytes that were taken.
  void releaseTaken();

  QByteArray bytes_;
  qsizetype at_ = 0;
  qsizetype releasedUpTo_ = 0;
};
