#pragma once
// The Calls window's search text as the log is asked for it.

#include "calls/call_store.h"

// Part of a name, or of a number written any way: "234-234" finds what went
// out as 234234. Blanks around the text do not count.
CallFilter callFilterFor(const QString &searchText);
