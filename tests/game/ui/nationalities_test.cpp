/*
 * Checks the way from the device language, through the code that LanguageHelper makes of it, to a
 * listed nationality. Hindi shows the fallback: it ends at GBR, the first in the list.
 */
#include "game/ui/text/nationalities.h"

#include "engine/io/device.h"
#include "support/engine_test.h"

namespace game {
namespace {

using NationalitiesTest = EngineTest;

TEST_F(NationalitiesTest, ADeviceLanguageFindsItsListedCountryOrElseTheFirst) {
  // Indonesian and Belarusian must not pass for India or Belgium.
  const std::pair<const char*, const char*> cases[] = {
      {"de", "DEU"}, {"fr", "FRA"}, {"pt", "PRT"}, {"da", "DNK"}, {"bg", "BGR"}, {"el", "GRC"},
      {"lv", "LVA"}, {"lt", "LTU"}, {"sl", "SVN"}, {"zh", "CHN"}, {"sr", "SRB"}, {"hi", "GBR"},
      {"id", "IDN"}, {"be", "BLR"}, {"eu", "BAQ"}, {"he", "ISR"},
  };
  for (const auto& [language, country] : cases) {
    // Replaced in each turn, so the helper must read the language anew.
    Device::Configure({.language = language});
    EXPECT_EQ(Nationalities::GetByCode(LanguageHelper::Get2LetterISO3CodeFromSystemLanguage())
                  .nationalityNameShortcut,
              country)
        << language;
  }
}

}  // namespace
}  // namespace game
