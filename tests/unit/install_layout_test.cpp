/*
 * Checks installedStateFolder, which maps an install root's bin folder to the state folder beneath
 * that same root. It returns nullopt for any other program folder.
 */
#include "store/install_layout.h"

#include <gtest/gtest.h>

TEST(InstallLayout, AnInstalledProgramKeepsTheCommonSetInTheStateFolderBelowItsRoot) {
  const struct {
    const char *programFolder;
    std::optional<QString> state;
  } cases[] = {
      {"/usr/bin/", QStringLiteral("/var/lib/telvarin/")},
      {"/usr/bin", QStringLiteral("/var/lib/telvarin/")},
      {"/tmp/unpacked/usr/bin/", QStringLiteral("/tmp/unpacked/var/lib/telvarin/")},
      {"/home/ann/telvarin/build/", std::nullopt},
      {"/opt/xusr/bin/", std::nullopt},
      {"/usr/local/bin/", std::nullopt},
      {"/usr/bin/tools/", std::nullopt},
  };
  // The trailing slash on the program folder is optional. A match needs the bin folder to be the
  // last whole path components, so xusr, local and tools give nullopt.
  for (const auto &c : cases)
    EXPECT_EQ(installedStateFolder(QString::fromLatin1(c.programFolder), QStringLiteral("/usr/bin"),
                                   QStringLiteral("/var/lib/telvarin")),
              c.state)
        << c.programFolder;
  // With "/" as the bin folder, no root can be derived, so even /usr/bin/ gives nullopt.
  EXPECT_EQ(installedStateFolder(QStringLiteral("/usr/bin/"), QStringLiteral("/"), QStringLiteral("/var/lib/t")),
            std::nullopt);
}
