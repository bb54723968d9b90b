// Which translation the program looks for, from the languages the desktop
// asks for in order.

#include "ui/program_language.h"

#include <gtest/gtest.h>

TEST(ProgramLanguage, TheDesktopsLanguagesAreTriedInOrderUntilEnglish) {
  const struct {
    QStringList asked;
    QStringList tried;
  } cases[] = {
      {{"de-DE"}, {"de_DE", "de"}},
      {{"fr-CA", "fr"}, {"fr_CA", "fr"}},
      {{"es-ES", "de-AT"}, {"es_ES", "es", "de_AT", "de"}},
      // English is the program's own: nothing asked for after it is wanted more.
      {{"en-GB", "de-DE"}, {}},
      {{"de-DE", "en-US", "fr-FR"}, {"de_DE", "de"}},
      {{"C"}, {}},
      {{}, {}},
  };
  for (const auto &c : cases) EXPECT_EQ(language::wantedNames(c.asked), c.tried) << c.asked.join(',').toStdString();
}
