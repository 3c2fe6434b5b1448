/*
 * Checks how colour texts become packed integers and float channels, and that both themes load the
 * expected popup colours. The parsing tests need no engine; the asset test does, and it puts the
 * static theme choice back afterwards.
 */
#include <gtest/gtest.h>

#include "app/ThemeManager.h"
#include "tests/support/EngineFixture.h"

using sudoku::ThemeManager;

namespace {

TEST(ThemeManagerTest, GetRgbaValueTable) {
  struct Case {
    const char* text;
    uint8_t alpha;
    // Red sits in the lowest byte and alpha in the highest: #0E7CFF with alpha 255 gives
    // 0xFFFF7C0E. Eight digits bring their own alpha, so #11223344 gives 0x44332211 and the 255
    // passed in is ignored.
    uint32_t rgba;
  } cases[] = {{"#0E7CFF", 255, 0xFFFF7C0Eu}, {"0E7CFF", 255, 0xFFFF7C0Eu}, {"#487ab2", 0, 0x00B27A48u},
               {"#11223344", 255, 0x44332211u}, {"FFFFFF", 128, 0x80FFFFFFu}, {"#000000", 255, 0xFF000000u}};
  for (auto& c : cases) EXPECT_EQ(ThemeManager::GetRgbaValue(c.text, c.alpha), c.rgba) << c.text;
  // These have a wrong digit count, a character that is not hexadecimal or a second hash sign.
  for (const char* bad : {"", "#", "#12345", "#1234567", "#GG0000", "red", "##0E7CFF", "#0E7CFF00FF"}) {
    try {
      ThemeManager::GetRgbaValue(bad);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Not a colour: \"") + bad + "\"");
    }
  }
}

TEST(ThemeManagerTest, ChannelsAreTheBytesOverTwoFiftyFive) {
  auto c = ThemeManager::Color("#FF8000", 51);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  // 51 / 255 is 0.2.
  EXPECT_FLOAT_EQ(c.a, 0.2f);
}

class ThemeAssetTest : public testing_support::EngineFixture {
 protected:
  ~ThemeAssetTest() override { ThemeManager::SelectedTheme = ThemeManager::ThemeDef; }
};

TEST_F(ThemeAssetTest, BothThemesCarryThePopupColours) {
  struct Theme {
    int theme;
    const char* title;
    const char* button;
  } themes[] = {{ThemeManager::ThemeDef, "#00139E", "#0E7CFF"}, {ThemeManager::ThemeDark, "#FFFFFF", "#487AB2"}};
  for (const auto& t : themes) {
    ThemeManager::SelectedTheme = t.theme;
    // Cleared first, so that colours left from the previous theme cannot pass for loaded ones.
    ThemeManager::ThemeMainSce = {};
    ASSERT_NO_THROW(ThemeManager::LoadThemeColors()) << t.theme;
    EXPECT_EQ(ThemeManager::ThemeMainSce.popupTitleColor, ThemeManager::Color(t.title)) << t.theme;
    EXPECT_EQ(ThemeManager::ThemeMainSce.resumeButtonBGColor, ThemeManager::Color(t.button)) << t.theme;
  }
}

}  // namespace
