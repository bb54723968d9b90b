#pragma once

#include <QString>

// The password line from standard input; typed at a terminal, it is not
// shown on the screen.
QString passwordFromStandardInput();
