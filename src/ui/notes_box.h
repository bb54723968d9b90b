#pragma once
// The notes box: many lines, Windows-1252 only (a typed or pasted character
// outside it is refused with the alert sound, as in the one-line fields).
// Long notes go in from the event loop a slice at a time, so that the
// window answers while they load, and a very long line is held as pieces
// (ui/line_pieces.h) so that typing into it stays immediate.

#include "ui/notes_feed.h"
#include "ui/text_walk.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

class QTimer;

class NotesBox : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit NotesBox(QWidget *parent);

  // Shows `notes`, lines separated by line feeds, from their start. What
  // does not go in at once follows from the event loop; until all of it is
  // in, the box is read-only and has no undo history.
  // `modified` carries the user's changes over from another box.
  void setNotes(const QString &notes, bool modified = false);
  // The same for notes taken from `feed` as they go in.
  void setNotes(std::unique_ptr<NotesFeed> feed, bool modified = false);
  // The notes as the user has them: whole even while they still load, no-
  // break spaces as they are, every line break one line feed.
  QString notes() const;
  // The same a paragraph at a time, for notes too long to copy whole. The
  // walk reads the box as it is when walked.
  TextWalk notesWalk() const;
  bool isLoading() const { return feed_ != nullptr; }
  // Whether the user changed the notes since they were set or last saved:
  // unchanged notes need not be read out of the box to be compared.
  bool isModified() const;
  void markSaved();
  // How much of the walk's start and end the user left as the notes were
  // when set or last saved, found without reading the text; nothing while
  // the notes load, or when they were set with the user's changes.
  std::optional<UntouchedEnds> untouchedEnds() const;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;
  void insertFromMimeData(const QMimeData *source) override;
  QMimeData *createMimeDataFromSelection() const override;
  void paintEvent(QPaintEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

private:
  // Puts in the next stretches of the notes being loaded, `most` characters
  // or until about `forMs` milliseconds have passed.
  void loadSome(qsizetype most, int forMs);
  // Goes on loading from the event loop, once the first screenful is shown.
  void loadRest();
  // Takes text from the feed until `most` characters and what the next
  // stretch's end is decided by are waiting, or the feed is empty.
  void fillWaiting(qsizetype most);
  bool moreToLoad() const { return loadedUpTo_ < waiting_.size() || !feed_->atEnd(); }
  // Inserts text as typed or pasted at the cursor, in place of its selection.
  void insertTyped(const QString &text);
  // After a triple click in a paragraph of several lines: the line clicked
  // on and its break, as a paragraph of one line would be selected.
  void selectLineAt(const QTextCursor &clicked);
  void walkNotes(WalkFrom from, const StretchTaker &take) const;
  // From now on the user's changes are counted anew; `asSetOrSaved`: the
  // box holds the notes as set or saved.
  void forgetChanges(bool asSetOrSaved);
  // The user's text between two positions of the document.
  QString textBetween(int from, int to) const;

  std::unique_ptr<NotesFeed> feed_; // the notes still going in, while they do
  QString waiting_;                 // taken from the feed, in from loadedUpTo_ on
  qsizetype loadedUpTo_ = 0;
  bool modifiedWhenLoaded_ = false;
  // The document's positions the user's changes have not reached since the
  // notes were set or saved: those before `untouchedFrom_`, and the last
  // `untouchedLast_`; `endsKnown_` once the box holds what was set or saved.
  bool endsKnown_ = false;
  int untouchedFrom_ = 0, untouchedLast_ = 0;
  bool packed_ = false; // the notes loading hold their short lines several to a paragraph
  QTimer *slices_ = nullptr;
  QElapsedTimer sinceDoubleClick_;
  QPointF doubleClickAt_;
};
