// The phone system's password held for the run: in memory the kernel
// reports locked while it is held and no longer once it is let go, given
// back only for the settings it was read for.

#include "phone/phone_password_cache.h"
#include "platform/desktop/locked_secret.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The process's locked memory in kB, as the kernel counts it.
long lockedKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmLck:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

PhoneSettings settingsFor(const char *phone) {
  PhoneSettings s;
  s.account = QStringLiteral("sip:200@pbx.example.org");
  s.phone = QString::fromLatin1(phone);
  return s;
}

} // namespace

TEST(LockedSecret, HeldInLockedMemoryAndWipedWhenLetGo) {
  const long before = lockedKb();
  ASSERT_GE(before, 0);
  platform::LockedSecret secret;
  EXPECT_FALSE(secret.text());
  ASSERT_TRUE(secret.keep(QStringLiteral("pw200 \u00e9t\u00e9")));
  EXPECT_EQ(secret.text(), QStringLiteral("pw200 \u00e9t\u00e9"));
  EXPECT_GT(lockedKb(), before);
  // Another takes its place in memory of its own, still locked.
  ASSERT_TRUE(secret.keep(QStringLiteral("other")));
  EXPECT_EQ(secret.text(), QStringLiteral("other"));
  EXPECT_GT(lockedKb(), before);
  platform::wipeLockedSecrets(); // as the program ends
  EXPECT_FALSE(secret.text());
  EXPECT_EQ(lockedKb(), before);
  // What cannot be held is not held at all.
  EXPECT_FALSE(secret.keep(QString()));
  EXPECT_FALSE(secret.keep(QString(100000, QLatin1Char('x'))));
  EXPECT_FALSE(secret.text());
}

TEST(PhonePasswordCache, GivesThePasswordOnlyForTheSettingsItWasReadFor) {
  PhonePasswordCache &cache = PhonePasswordCache::program();
  cache.forget();
  const PhoneSettings mine = settingsFor("sip:201@pbx.example.org");
  EXPECT_FALSE(cache.password(mine));
  cache.keep(mine, QStringLiteral("pw200"));
  EXPECT_EQ(cache.password(mine), QStringLiteral("pw200"));
  // The road chosen does not change it.
  PhoneSettings chosen = mine;
  chosen.throughPhoneSystem = !chosen.throughPhoneSystem;
  EXPECT_EQ(cache.password(chosen), QStringLiteral("pw200"));
  // Any other change does.
  EXPECT_FALSE(cache.password(settingsFor("sip:202@pbx.example.org")));
  PhoneSettings otherUser = mine;
  otherUser.user = QStringLiteral("alice");
  EXPECT_FALSE(cache.password(otherUser));
  cache.forget();
  EXPECT_FALSE(cache.password(mine));
}
