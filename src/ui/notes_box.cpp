#include "ui/notes_box.h"
#include "ui/accessible.h"

#include "platform/desktop/alert_sound.h"
#include "store/ansi_text.h"
#include "ui/line_pieces.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <unordered_map>

using linepieces::Stretch;

namespace {

// The mark of a paragraph that goes on the line of the one before it. A
// block format property, because undo brings a removed paragraph back with
// its format (a block's user state would come back empty).
constexpr int kContinuesLine = QTextFormat::UserProperty + 1;

// Enough for the first screenful of any font, put in before the box is shown.
constexpr qsizetype kFirstCharacters = 64 * 1024;
// A slice of the load; the window answers between two slices.
constexpr qsizetype kSliceCharacters = 8 * 1024 * 1024;
constexpr int kSliceMs = 20;
// The rest follows the first screenful once it is painted, or after this
// long in a box that is not painted.
constexpr int kUnpaintedMs = 100;
// What goes in without looking at the clock.
constexpr qsizetype kLongestStretch = 32 * 1024;
// Where a stretch ends is decided by the text up to a piece's length past
// it (ui/line_pieces.h): that much more waits beside it, so that no line is
// cut where the feed's pieces happen to end.
constexpr qsizetype kLookAhead = 2 * linepieces::kLongestPiece + 2;
// What is taken from the feed at a time.
constexpr qsizetype kFeedPiece = 256 * 1024;
// Notes from this long hold their short lines several to a paragraph
// (ui/line_pieces.h): a paragraph per line would cost them twice their text
// in memory and most of their loading time.
constexpr qsizetype kPackedFrom = 1024 * 1024;

QTextBlockFormat lineBreakFormat(QTextBlockFormat format) {
  format.clearProperty(kContinuesLine);
  return format;
}

QTextBlockFormat continuationFormat(QTextBlockFormat format) {
  format.setProperty(kContinuesLine, true);
  return format;
}

bool continuesLine(const QTextBlock &block) { return block.blockFormat().boolProperty(kContinuesLine); }

// Whether a paragraph of `doc` may continue a long line: only then do the
// walk's characters part from the document's positions. The document keeps
// few formats, and may keep one no paragraph uses any more.
bool mayContinueLines(const QTextDocument *doc) {
  const QList<QTextFormat> formats = doc->allFormats();
  return std::any_of(formats.cbegin(), formats.cend(),
                     [](const QTextFormat &f) { return f.isBlockFormat() && f.boolProperty(kContinuesLine); });
}

// Puts a stretch of `text` in at the cursor, after its break; `packed`, its
// short lines several to a paragraph.
void insertStretch(QTextCursor &cursor, const QString &text, const Stretch &stretch, bool packed = false) {
  if (stretch.before != linepieces::Break::None) {
    const QTextBlockFormat here = cursor.blockFormat();
    cursor.insertBlock(stretch.before == linepieces::Break::Cut ? continuationFormat(here) : lineBreakFormat(here));
  }
  if (stretch.end <= stretch.from) return;
  const QStringView lines = QStringView(text).mid(stretch.from, stretch.end - stretch.from);
  cursor.insertText(packed ? linepieces::packedLines(lines) : lines.toString());
}

// Whether a paragraph goes on a line of its own in the notes (the first
// one does not follow a line); most paragraphs share one format, so each
// format is looked at once.
class LineStarts {
public:
  bool operator()(const QTextBlock &block) {
    if (!block.previous().isValid()) return false;
    auto [known, added] = continues_.try_emplace(block.blockFormatIndex(), false);
    if (added) known->second = continuesLine(block);
    return !known->second;
  }

private:
  std::unordered_map<int, bool> continues_;
};

bool holdsLineBreak(const QString &text) {
  for (const QChar c : text)
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator) return true;
  return false;
}

} // namespace

NotesBox::NotesBox(QWidget *parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab and Shift+Tab go on to the next control, as everywhere else;
  // Ctrl+Tab types a tab character (keyPressEvent).
  setTabChangesFocus(true);
  accessible::nameScrollBars(this, QCoreApplication::translate("NotesBox", "Notes"));
  slices_ = new QTimer(this);
  slices_->setInterval(0);
  connect(slices_, &QTimer::timeout, this, [this] { loadSome(kSliceCharacters, kSliceMs); });
  // What the user changes (the notes going in are not the user's).
  connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
    if (isLoading()) return;
    untouchedFrom_ = std::min(untouchedFrom_, position);
    untouchedLast_ = std::min(untouchedLast_, document()->characterCount() - (position + added));
  });
}

void NotesBox::setNotes(const QString &notes, bool modified) {
  setNotes(std::make_unique<StringFeed>(notes), modified);
}

void NotesBox::setNotes(std::unique_ptr<NotesFeed> feed, bool modified) {
  slices_->stop();
  endsKnown_ = false; // until the notes are all in
  modifiedWhenLoaded_ = modified;
  packed_ = feed->most() >= kPackedFrom;
  feed_ = std::move(feed);
  waiting_ = QString();
  loadedUpTo_ = 0;
  // The first stretch holds no cut: the box takes it as plain text, with
  // its cursor at the start, and the rest goes in after it.
  fillWaiting(kFirstCharacters);
  const Stretch first = linepieces::firstStretch(waiting_, kFirstCharacters);
  const QStringView firstLines = QStringView(waiting_).left(first.end);
  setPlainText(packed_ ? linepieces::packedLines(firstLines) : firstLines.toString());
  document()->setUndoRedoEnabled(false);
  loadedUpTo_ = first.end;
  loadSome(kFirstCharacters - first.end, -1);
  if (isLoading()) {
    setReadOnly(true);
    // What is in can be read, scrolled and copied meanwhile.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QTimer::singleShot(kUnpaintedMs, this, &NotesBox::loadRest);
  }
}

void NotesBox::fillWaiting(qsizetype most) {
  const qsizetype wanted = most + kLookAhead;
  if (waiting_.size() - loadedUpTo_ >= wanted || feed_->atEnd()) return;
  waiting_.remove(0, loadedUpTo_);
  loadedUpTo_ = 0;
  while (waiting_.size() < wanted && !feed_->atEnd())
    waiting_ += feed_->take(std::max(wanted - waiting_.size(), kFeedPiece));
}

void NotesBox::loadSome(qsizetype most, int forMs) {
  QElapsedTimer clock;
  clock.start();
  // The user's cursor and selection stay where they are: one at the end
  // would be pushed along with the notes going in.
  const QTextCursor user = textCursor();
  const int anchor = user.anchor(), position = user.position();
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  end.beginEditBlock();
  qsizetype taken = 0;
  while (taken < most && (forMs < 0 || clock.elapsed() < forMs)) {
    const qsizetype stretchMost = std::min(most - taken, kLongestStretch);
    fillWaiting(stretchMost);
    if (loadedUpTo_ >= waiting_.size()) break;
    const Stretch s = linepieces::nextStretch(waiting_, loadedUpTo_, stretchMost);
    insertStretch(end, waiting_, s, packed_);
    taken += s.end - loadedUpTo_;
    loadedUpTo_ = s.end;
  }
  end.endEditBlock();
  QTextCursor moved = textCursor();
  if (moved.anchor() != anchor || moved.position() != position) {
    moved.setPosition(anchor);
    moved.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(moved);
  }
  if (moreToLoad()) return;

  slices_->stop();
  feed_.reset();
  waiting_ = QString();
  loadedUpTo_ = 0;
  document()->setUndoRedoEnabled(true);
  document()->setModified(modifiedWhenLoaded_);
  setReadOnly(false);
  forgetChanges(!modifiedWhenLoaded_);
}

void NotesBox::forgetChanges(bool asSetOrSaved) {
  endsKnown_ = asSetOrSaved;
  untouchedFrom_ = untouchedLast_ = std::numeric_limits<int>::max();
}

bool NotesBox::isModified() const { return isLoading() ? modifiedWhenLoaded_ : document()->isModified(); }

void NotesBox::markSaved() {
  modifiedWhenLoaded_ = false;
  if (isLoading()) return; // known once the rest is in
  document()->setModified(false);
  forgetChanges(true);
}

void NotesBox::paintEvent(QPaintEvent *event) {
  QPlainTextEdit::paintEvent(event);
  loadRest();
}

void NotesBox::mouseDoubleClickEvent(QMouseEvent *event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  sinceDoubleClick_.start();
  doubleClickAt_ = event->position();
}

void NotesBox::mousePressEvent(QMouseEvent *event) {
  const bool tripleClick = event->button() == Qt::LeftButton && sinceDoubleClick_.isValid() &&
                           !sinceDoubleClick_.hasExpired(QApplication::doubleClickInterval()) &&
                           (event->position() - doubleClickAt_).manhattanLength() < QApplication::startDragDistance();
  // Where the click fell, before the box's own selection scrolls the view.
  const QTextCursor clicked = tripleClick ? cursorForPosition(event->position().toPoint()) : QTextCursor();
  QPlainTextEdit::mousePressEvent(event);
  if (!tripleClick) return;
  sinceDoubleClick_.invalidate();
  selectLineAt(clicked);
}

void NotesBox::selectLineAt(const QTextCursor &clicked) {
  const QTextBlock block = clicked.block();
  const QString text = block.text();
  if (!text.contains(QChar::LineSeparator)) return;
  const int inBlock = clicked.positionInBlock();
  const int start = inBlock == 0 ? 0 : text.lastIndexOf(QChar::LineSeparator, inBlock - 1) + 1;
  const int separator = text.indexOf(QChar::LineSeparator, inBlock);
  // The last line takes the paragraph's break with it, as Qt's own selection does.
  const int end = separator >= 0 ? block.position() + separator + 1
                                 : std::min(block.position() + block.length(), document()->characterCount() - 1);
  QTextCursor line(document());
  line.setPosition(block.position() + start);
  line.setPosition(end, QTextCursor::KeepAnchor);
  setTextCursor(line);
}

void NotesBox::loadRest() {
  if (isLoading() && !slices_->isActive()) slices_->start();
}

QString NotesBox::notes() const {
  QString text = textBetween(0, document()->characterCount() - 1);
  // While they load, the document ends where a stretch did: the next one's
  // line feed, if it has one, is still waiting.
  if (isLoading()) {
    text += QStringView(waiting_).mid(loadedUpTo_);
    text += feed_->rest();
  }
  return text;
}

TextWalk NotesBox::notesWalk() const {
  return [this](WalkFrom from, const StretchTaker &take) { walkNotes(from, take); };
}

void NotesBox::walkNotes(WalkFrom from, const StretchTaker &take) const {
  // A paragraph after another is on a line of its own unless it only
  // continues a long line.
  LineStarts startsLine;
  const QString lineFeed(QLatin1Char('\n'));
  const QStringView stillWaiting = isLoading() ? QStringView(waiting_).mid(loadedUpTo_) : QStringView();
  QTextDocument *doc = document();
  if (from == WalkFrom::Start) {
    for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
      if (startsLine(block) && !take(lineFeed)) return;
      if (!take(linepieces::joinedText(block.text(), {}))) return;
    }
    if (isLoading() && take(stillWaiting)) take(feed_->rest());
  } else {
    if (isLoading() && (!take(feed_->rest()) || !take(stillWaiting))) return;
    for (QTextBlock block = doc->lastBlock(); block.isValid(); block = block.previous()) {
      if (!take(linepieces::joinedText(block.text(), {}))) return;
      if (startsLine(block) && !take(lineFeed)) return;
    }
  }
}

std::optional<UntouchedEnds> NotesBox::untouchedEnds() const {
  if (isLoading() || !endsKnown_) return std::nullopt;
  QTextDocument *doc = document();
  const int last = doc->characterCount() - 1; // the document's own end, no character of the notes
  const int headAt = std::min(untouchedFrom_, last);
  const int tailAt = std::max(last + 1 - untouchedLast_, 0);
  // Every paragraph after the first starts a line: a position is the walk's
  // own character count, and long notes need not be walked paragraph by paragraph.
  if (!mayContinueLines(doc)) {
    const qsizetype tailFrom = std::min(tailAt, last);
    return UntouchedEnds{last, std::min<qsizetype>(headAt, tailFrom), last - tailFrom};
  }
  // The walk's character at a document position, counted a paragraph at a
  // time: a paragraph gives its text, and a line feed before it when it
  // starts a line.
  LineStarts startsLine;
  qsizetype walked = 0, head = -1, tailFrom = -1;
  for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
    if (startsLine(block)) ++walked;
    const int position = block.position(), length = block.length() - 1;
    if (head < 0 && headAt <= position + length) head = walked + std::max(headAt - position, 0);
    if (tailFrom < 0 && tailAt <= position + length) tailFrom = walked + std::max(tailAt - position, 0);
    walked += length;
  }
  if (head < 0) head = walked;
  if (tailFrom < 0) tailFrom = walked;
  // Both ends untouched up to one place: nothing lies between them.
  return UntouchedEnds{walked, std::min(head, tailFrom), walked - tailFrom};
}

QString NotesBox::textBetween(int from, int to) const {
  QTextDocument *doc = document();
  const bool whole = from == 0 && to == doc->characterCount() - 1;
  QTextCursor span(doc);
  span.setPosition(from);
  span.setPosition(to, QTextCursor::KeepAnchor);
  QString raw = whole ? doc->toRawText() : span.selectedText();

  // A paragraph's place is only asked for where a line was cut: finding it
  // costs a walk of the document's tree. Most paragraphs share one format,
  // so each format is looked at once.
  QVector<qsizetype> cuts;
  std::unordered_map<int, bool> marked;
  const QTextBlock last = doc->findBlock(to);
  for (QTextBlock block = doc->findBlock(from); block != last && block.isValid();) {
    block = block.next();
    auto [known, added] = marked.try_emplace(block.blockFormatIndex(), false);
    if (added) known->second = continuesLine(block);
    if (known->second) cuts.append(block.position() - 1 - from);
  }
  return linepieces::joinedText(std::move(raw), cuts);
}

void NotesBox::keyPressEvent(QKeyEvent *event) {
  // Notes written elsewhere may hold tabs: Ctrl+Tab types one. With Shift
  // it leaves backwards, as Shift+Tab does.
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier)) {
    if (event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier)) focusNextPrevChild(false);
    else if (!isReadOnly()) insertTyped(QStringLiteral("\t"));
    return;
  }
  if (!ansi::canEncode(event->text())) {
    playAsteriskSound();
    return;
  }
  if (!isReadOnly()) {
    QTextCursor cursor = textCursor();
    if (event->matches(QKeySequence::InsertParagraphSeparator)) {
      // A line break typed into a piece of a long line is a real one: the
      // paragraph after it must not take the piece's mark.
      cursor.insertBlock(lineBreakFormat(cursor.blockFormat()), cursor.charFormat());
      setTextCursor(cursor);
      ensureCursorVisible();
      return;
    }
    // Where a long line is cut, the keys that act on the character before
    // or after the cursor act on the one on the other side of the cut, as
    // they would at a wrapped line's end: the cut itself is no character.
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool plainOrShift = modifiers == Qt::NoModifier || shift;
    const bool towardsStart = plainOrShift && (key == Qt::Key_Left || key == Qt::Key_Backspace);
    const bool towardsEnd =
        (plainOrShift && key == Qt::Key_Right) || (key == Qt::Key_Delete && modifiers == Qt::NoModifier);
    const bool extends = shift && (key == Qt::Key_Left || key == Qt::Key_Right);
    if ((towardsStart || towardsEnd) && (extends || !cursor.hasSelection())) {
      const QTextBlock block = cursor.block();
      const QTextCursor::MoveMode mode = extends ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
      if (towardsStart && cursor.atBlockStart() && continuesLine(block)) {
        cursor.setPosition(cursor.position() - 1, mode);
        setTextCursor(cursor);
      } else if (towardsEnd && cursor.atBlockEnd() && block.next().isValid() && continuesLine(block.next())) {
        cursor.setPosition(cursor.position() + 1, mode);
        setTextCursor(cursor);
      }
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

void NotesBox::inputMethodEvent(QInputMethodEvent *event) {
  const QString commit = event->commitString();
  if (!ansi::canEncode(commit)) {
    playAsteriskSound();
    event->setCommitString(QString());
  } else if (!isReadOnly() && holdsLineBreak(commit)) {
    event->setCommitString(QString());
    QPlainTextEdit::inputMethodEvent(event);
    insertTyped(commit);
    return;
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void NotesBox::insertFromMimeData(const QMimeData *source) {
  if (!source->hasText()) return;
  const QString text = source->text();
  if (!ansi::canEncode(text)) {
    playAsteriskSound();
    return;
  }
  insertTyped(text);
}

QMimeData *NotesBox::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  auto *data = new QMimeData;
  data->setText(textBetween(selection.selectionStart(), selection.selectionEnd()));
  return data;
}

void NotesBox::insertTyped(const QString &typed) {
  QString text = typed;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  // One paragraph at a time: each line break is put in as such, never as a
  // copy of the paragraph the cursor stood in.
  Stretch s = linepieces::firstStretch(text, 0);
  insertStretch(cursor, text, s);
  while (s.end < text.size()) {
    s = linepieces::nextStretch(text, s.end, 0);
    insertStretch(cursor, text, s);
  }
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
}
