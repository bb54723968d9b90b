/*
 * Builds the byte sources a notes save can write from: the box's text, the loaded file unchanged,
 * or the loaded file with an edit spliced in. saveNotes runs one through the store's atomic write
 * while hashing and counting what passes.
 */
#include "editor/notes_save.h"

#include "store/notes_file.h"

#include <utility>

namespace {

void requireIntact(const NotesBytes &loaded, bool wholeRead) {
  if (!wholeRead || !loaded.intact()) throw NotesChangedWhileRead();
}

} // namespace

ByteSource typedNotes(TextWalk typed) {
  return [typed = std::move(typed)](const ByteSink &sink) { writeNotesFileBytes(typed, sink); };
}

ByteSource loadedNotes(NotesBytes &loaded) {
  return [&loaded](const ByteSink &sink) {
    requireIntact(loaded, loaded.walk(0, loaded.size(), [&](QByteArrayView s) { sink(s.data(), s.size()); }));
  };
}

ByteSource editedNotes(NotesBytes &loaded, NotesEdit edit, TextWalk typed) {
  return [&loaded, edit, typed = std::move(typed)](const ByteSink &sink) {
    requireIntact(loaded, writeEditedNotes(loaded, edit, typed, sink));
  };
}

NotesFingerprint saveNotes(const QString &path, const ByteSource &source, const ByteSource &otherwise) {
  NotesFingerprint written;
  const auto counted = [&written](const ByteSource &from) {
    return [&written, &from](const ByteSink &sink) {
      NotesHash hash;
      written.size = 0;
      from([&](const char *bytes, qint64 size) {
        hash.add(bytes, size);
        written.size += size;
        sink(bytes, size);
      });
      written.hash = hash.value();
    };
  };
  // On NotesChangedWhileRead the write is redone from `otherwise`; counted resets the size and
  // starts a fresh hash, so the fingerprint describes only the second write, and its stamp stays
  // unknown.
  try {
    writeNotesAtomically(path, counted(source));
  } catch (const NotesChangedWhileRead &) {
    writeNotesAtomically(path, counted(otherwise));
  }
  return written;
}
