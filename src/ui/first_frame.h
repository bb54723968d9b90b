#pragma once
// Work that waits until a window the user is looking at has shown its first
// frame: a start's housekeeping (files written, folders swept, the day's
// snapshot begun) run at once would come before the window's first paint,
// which the event loop only reaches after what was queued ahead of it.

#include <functional>
#include <vector>

class QWidget;

// A window the window manager has not shown by then holds nothing back.
constexpr int kLongestFirstFrameWaitMs = 1000;

// Runs `jobs` one after another from the event loop, each as its own queued
// call (so that a job that opens a message lets the next ones run beneath
// it). Whether to wait is decided on the event loop's next round, so that a
// start may ask before it shows the window: a window then shown, not
// minimised and not yet on the screen is waited for until its first paint,
// at the latest `longestWaitMs` longer; any other runs the jobs at once.
// Jobs not run when `window` goes are dropped.
void runAfterFirstFrame(QWidget &window, std::vector<std::function<void()>> jobs,
                        int longestWaitMs = kLongestFirstFrameWaitMs);
