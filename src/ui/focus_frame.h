#pragma once
// A frame that follows the keyboard focus through a window and stands out
// in light and dark palettes alike: the style's own focus marks (a faint
// dotted line, a tint of the face) are lost on the push-style option
// buttons, whose chosen one is drawn in the selection colours.

class QWidget;

void showKeyboardFocus(QWidget *window);
