/*
 * Checks that Hook grabs only the chosen function key through FakeKeyGrab and releases the
 * previous one as soon as another is chosen. A grab refused because another program holds the key
 * is reported, and the hook's own key presses arrive back as key-ups.
 */
#include "activation/hook.h"
#include "support/fake_key_grab.h"

#include <gtest/gtest.h>

TEST(Hook, WatchesOnlyTheChosenKeyAndGivesTheOldOneBackAtOnce) {
  FakeKeyGrab keys;
  Hook hook(keys);
  int releases = 0;
  hook.setOnKeyUp([&] { ++releases; });

  // Arming 5 grabs 5 alone, and typing 5 is swallowed (type returns true) and fires the key-up
  // callback once.
  EXPECT_TRUE(hook.ArmHook(5));
  EXPECT_EQ(keys.grabbed, std::set<int>{5});
  EXPECT_TRUE(keys.type(5));
  EXPECT_EQ(releases, 1);

  EXPECT_TRUE(hook.ArmHook(9));
  EXPECT_EQ(keys.grabbed, std::set<int>{9});
  // The switch to 9 has already released 5, so typing 5 is no longer caught.
  EXPECT_FALSE(keys.type(5)) << "F5 must reach other programs again";
  EXPECT_TRUE(keys.type(9));
  EXPECT_EQ(releases, 2);

  EXPECT_TRUE(hook.ArmHook(9)); // the same choice again keeps the key
  EXPECT_EQ(keys.grabbed, std::set<int>{9});
  EXPECT_EQ(hook.watchedKey(), 9);
}

TEST(Hook, NoneAndValuesOutsideTheKeysWatchNothing) {
  // Each value arrives after 7 was armed: ArmHook still returns true, but 7 is released and
  // watchedKey reads 0.
  for (std::int16_t none : {1, 0, 13, -4}) {
    FakeKeyGrab keys;
    Hook hook(keys);
    ASSERT_TRUE(hook.ArmHook(7));
    EXPECT_TRUE(hook.ArmHook(none)) << none;
    EXPECT_TRUE(keys.grabbed.empty()) << none;
    EXPECT_EQ(hook.watchedKey(), 0) << none;
  }
}

TEST(Hook, AKeyHeldByAnotherProgramIsReportedAndNothingIsWatched) {
  FakeKeyGrab keys;
  keys.heldElsewhere = {8};
  Hook hook(keys);
  ASSERT_TRUE(hook.ArmHook(6));
  EXPECT_FALSE(hook.ArmHook(8));
  // Failing to grab 8 still drops 6, so nothing stays watched.
  EXPECT_TRUE(keys.grabbed.empty()) << "the old key is given back even so";
  EXPECT_EQ(hook.watchedKey(), 0);
  EXPECT_FALSE(hook.ArmHook(8)); // tried again when chosen again
  keys.heldElsewhere.clear();
  EXPECT_TRUE(hook.ArmHook(8));
  EXPECT_EQ(keys.grabbed, std::set<int>{8});
}

TEST(Hook, ItsOwnPressComesBackThroughTheHook) {
  FakeKeyGrab keys;
  Hook hook(keys);
  int releases = 0;
  hook.setOnKeyUp([&] { ++releases; });
  hook.ArmHook(12);
  hook.pressKey(12);
  EXPECT_EQ(keys.pressed, std::vector<int>{12});
  EXPECT_EQ(releases, 1);
}

TEST(Hook, TheMessageNamesTheKey) {
  EXPECT_EQ(functionKeyName(2), "F2");
  EXPECT_EQ(functionKeyName(12), "F12");
  // Only 2 to 12 produce a name here; 1 gives the empty string.
  EXPECT_EQ(functionKeyName(1), "");
  EXPECT_TRUE(keyInUseMessage(7).contains("F7 "));
}
