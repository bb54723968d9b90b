/*
 * Reads one password line from standard input, turning echo off while it is typed when the input
 * is a terminal.
 */
#include "startup/password_input.h"

#include <QTextStream>

#include <cstdio>

#include <termios.h>
#include <unistd.h>

QString passwordFromStandardInput() {
  termios shown{};
  const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &shown) == 0;
  if (terminal) {
    std::fprintf(stderr, "Password: ");
    std::fflush(stderr);
    termios hidden = shown;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
  }
  QTextStream in(stdin);
  const QString password = in.readLine();
  if (terminal) {
    // The saved settings bring echo back, and the newline the hidden typing never showed is
    // written.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
    std::fprintf(stderr, "\n");
  }
  return password;
}
