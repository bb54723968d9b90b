#pragma once
// Notes as a NOTE property shows them to other programs, and back.

#include <QByteArray>
#include <QString>

namespace vcard {

// Every line end (CR LF, a lone CR or a lone LF) becomes one "\n"; control
// characters other programs would choke on are left out.
QString shownNotes(const QString &notes);

// Lines of a NOTE joined by CR LF, as the editor saves them.
QString notesFromShown(const QString &shown);

} // namespace vcard
