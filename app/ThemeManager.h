#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Sprite.h"
#include "platform/engine/UiColor.h"

namespace sudoku {

// The game's light and dark themes. The colours of the selected theme come from the built-in
// theme asset ("Themes/ThemeColors") and are read by the screens when they repaint.
class ThemeManager {
 public:
  static constexpr int ThemeDef = 0;
  static constexpr int ThemeDark = 1;
  static constexpr const char* ThemeAsset = "Themes/ThemeColors";

  // 0 is the light theme; anything else the dark one.
  static inline int SelectedTheme = ThemeDef;
  static bool IsDark() { return SelectedTheme != ThemeDef; }

  // The main scene's colours of the selected theme.
  struct MainScene {
    engine::UiColor leaderboardBGColor, leaderboardBackbuttonColor, leaderboardTop100TextColor,
        leaderboardTitleColor, leaderboardCrownTopColor, leaderboardCrownBottomColor, leaderboardSeperatorColor,
        leaderboardRankTextColor, leaderboardNicknameTextColor, leaderboardScoreTextColor,
        leaderboardHighlightColor, avatarPopupTitleColor, avatarPopupSmallBGColor, avatarPopupInputTextColor,
        avatarPopupSaveTextColor, avatarPopupSaveBGColor, avatarSelectionColor;
    engine::UiColor popupBGTopColor, popupBGBottomColor, popupTitleColor, popupCloseButtonColor, resumeButtonBGColor;
    engine::Sprite sudokuNewIcon;
  };
  static inline MainScene ThemeMainSce;
  struct ThemeOtherGamesPage {
    static engine::UiColor DarkBackground() { return Color("505565"); }
    static engine::UiColor LightBackground() { return Color("CFE2F6"); }
    static engine::UiColor DarkText() { return Color("FFFFFF"); }
    static engine::UiColor LightText() { return Color("0E7CFF"); }
  };
  struct ThemeGameSce {
    static inline engine::UiColor genericButtonColor;
  };

  // Fills the colours of the selected theme from the theme asset; a missing asset, set or entry,
  // or an entry that is not a colour, throws naming it.
  static void LoadThemeColors();

  // The packed colour r | g<<8 | b<<16 | a<<24 of six or eight hexadecimal digits, a leading "#"
  // dropped; six digits take the given alpha. Any other text throws naming it.
  static uint32_t GetRgbaValue(const std::string& text, uint8_t alpha = 255);
  // A packed colour as channels, each byte divided by 255.
  static engine::UiColor ToColor(uint32_t rgba);
  // Both at once: a colour text as channels.
  static engine::UiColor Color(const std::string& text, uint8_t alpha = 255) { return ToColor(GetRgbaValue(text, alpha)); }
};

}  // namespace sudoku
