// The column headers show a group's name centred, or from its start when it
// is too long for the header.

#include "support/main_window_fixture.h"

#include "ui/pointer_label.h"

#include <QImage>

namespace {

class HeaderNames : public MainWindowFixture {
protected:
  void name(int group, const QString &text) {
    GroupNameRecord r;
    r.name = ansi::padded(text);
    writeGroupName(folder(), group, r);
  }
  QImage shown(int column) const { return edit->headerLabel(column)->grab().toImage(); }
  // The columns of `image` that hold any dark (text) pixel, inside `room`.
  static std::pair<int, int> inkColumns(const QImage &image, const QRect &room) {
    int first = -1, last = -1;
    for (int x = room.left(); x <= room.right(); ++x)
      for (int y = room.top(); y <= room.bottom(); ++y)
        if (qGray(image.pixel(x, y)) < 128) {
          if (first < 0) first = x;
          last = x;
          break;
        }
    return {first, last};
  }
};

} // namespace

TEST_F(HeaderNames, ALongNameShowsItsStartAndAShortOneIsCentred) {
  const QString start = "Accounting and Finance Department";
  name(0, start + " Contacts");
  name(1, start + " Contacts of the Northern Region");
  name(2, "Sales");
  open();
  PointerLabel *first = edit->headerLabel(1);
  ASSERT_GT(first->fontMetrics().horizontalAdvance(first->text()), first->contentsRect().width())
      << "the name must be too long for the header";
  ASSERT_EQ(first->size(), edit->headerLabel(2)->size());

  // Two names that begin alike look alike at the left whatever their length.
  const QImage a = shown(1), b = shown(2);
  const QRect leftHalf(0, 0, a.width() / 2, a.height());
  EXPECT_EQ(a.copy(leftHalf), b.copy(leftHalf)) << "the start of the name is shown";
  EXPECT_GE(inkColumns(a, first->contentsRect()).first, 0) << "some text is drawn";

  PointerLabel *third = edit->headerLabel(3);
  const QRect room = third->contentsRect();
  const auto [left, right] = inkColumns(shown(3), room);
  ASSERT_GE(left, 0);
  EXPECT_NEAR(left - room.left(), room.right() - right, 2) << "a short name stays centred";
}
