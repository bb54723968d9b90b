#pragma once
// The notes a save of the contact editor writes, given to the store's atomic
// replace a stretch at a time: long notes are never held whole, not the
// box's text and not the file's bytes.

#include "editor/notes_bytes.h"
#include "editor/notes_fingerprint.h"
#include "editor/notes_text.h"
#include "store/atomic_file.h"
#include "ui/text_walk.h"

#include <stdexcept>

// The notes file as loaded changed while it was read for the save: what was
// read of it is no ground for one.
class NotesChangedWhileRead : public std::runtime_error {
public:
  NotesChangedWhileRead() : std::runtime_error("the notes file changed while it was read") {}
};

// The box's text, every line break CR LF.
ByteSource typedNotes(TextWalk typed);
// The file as loaded, byte for byte.
ByteSource loadedNotes(NotesBytes &loaded);
// The file as loaded with the edit laid over it.
ByteSource editedNotes(NotesBytes &loaded, NotesEdit edit, TextWalk typed);

// Replaces the notes at `path` by what `source` gives, kill-safe. Where the
// file it reads from changed under the save, `otherwise` is written instead.
// The fingerprint of what was written.
NotesFingerprint saveNotes(const QString &path, const ByteSource &source, const ByteSource &otherwise);
