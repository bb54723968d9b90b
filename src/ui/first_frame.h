#pragma once
// Work that waits until a window the user is looking at has shown its first
// frame: a start's housekeeping (files written, folders swept, the day's
// snapshot begun) run at once would come before the window's first paint,
// which the event loop only reaches after what was queued ahead of it.

#include <functional>
#include <vector>

class QWidget;

// Runs `jobs` one after another from the event loop, each as its own queued
// call (so that a job that opens a message lets the next ones run beneath
// it): after `window`'s first paint when the window is shown and not
// minimised, at the latest `longestWaitMs` after this call; otherwise on the
// event loop's next round. Jobs not run when `window` goes are dropped.
void runAfterFirstFrame(QWidget &window, std::vector<std::function<void()>> jobs, int longestWaitMs);
