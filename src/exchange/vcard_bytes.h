#pragma once
// vCard text written straight from the data files' Windows-1252 bytes:
// escaped and in UTF-8, with no string made per field. What each byte
// becomes is worked out once from the record codec's decoding and the
// text rules of vcard_lines and vcard_notes, so it cannot drift from them.

#include <QtGlobal>

namespace vcard {

// The most octets one input byte can become (a backslash pair, or a
// character of three UTF-8 octets). Writers also keep this much room past
// the end: each byte's octets are stored four at a time.
inline constexpr qsizetype kMostOctetsPerByte = 3;
inline constexpr qsizetype kStoreSlack = 4;

// escapeText of the decoded text, in UTF-8. Returns the end of what was written.
char *writeEscapedText(char *to, const char *windows1252, qsizetype size);

// escapeText of shownNotes of the decoded notes, in UTF-8. `exact` is
// cleared when notesFromShown would not give back the very same bytes
// (a lone CR or LF, or a byte the NOTE leaves out).
char *writeEscapedNotes(char *to, const char *windows1252, qsizetype size, bool &exact);

// escapeText of text that is UTF-8 already.
char *writeEscapedUtf8(char *to, const char *utf8, qsizetype size);

// The size of a stored field of ansi::kFieldWidth bytes without its
// padding spaces: zero for a blank one.
qsizetype unpaddedFieldSize(const char *field);
// Whether three such fields are all spaces: most of a record's are.
bool areBlankFields(const char *a, const char *b, const char *c);

} // namespace vcard
