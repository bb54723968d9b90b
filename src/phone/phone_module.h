#pragma once
// The SIP stack (sofia-sip and its glib root) lives in a module of its own,
// loaded at the first dial or test through the phone system: a program that
// dials by modem, or has not dialled yet, maps none of it and holds no
// socket. Found as every module of the program is (platform/program_module.h).

#include "phone/click_to_dial.h"

#include <QString>

#include <memory>

inline constexpr char kClickToDialEntry[] = "telvarin_new_click_to_dial_v4";
using NewClickToDial = ClickToDial *(*)();

QString phoneModuleName();

// What the user is told when the module is missing or damaged.
QString noPhoneSupportMessage();

// A new click-to-dial from the module of the program in `programFolder`,
// or nothing (with the reason on standard error) when it cannot be loaded.
std::unique_ptr<ClickToDial> clickToDialFrom(const QString &programFolder);
