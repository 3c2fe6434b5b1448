/*
 * Parses hexadecimal colour texts and fills the shared theme fields from a JSON asset.
 * LoadThemeColors picks the light or dark set, then passes each colour entry through GetRgbaValue
 * and ToColor. Screens read the static fields, so a change of SelectedTheme has no effect on them
 * until the colours are loaded again.
 */
#include "app/ThemeManager.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace sudoku {

// For example, "#0E7CFF" with the default alpha gives the bytes 14, 124, 255 and 255, packed as
// 0xFFFF7C0E.
uint32_t ThemeManager::GetRgbaValue(const std::string& text, uint8_t alpha) {
  std::string digits = !text.empty() && text.front() == '#' ? text.substr(1) : text;
  auto notAColour = [&] { return std::invalid_argument("Not a colour: \"" + text + "\""); };
  // This check also keeps the index i / 2 below within the four bytes.
  if (digits.size() != 6 && digits.size() != 8) throw notAColour();
  // The given alpha survives only when there are six digits; a seventh and eighth overwrite it.
  uint32_t bytes[4] = {0, 0, 0, alpha};
  for (size_t i = 0; i < digits.size(); ++i) {
    char c = digits[i];
    uint32_t v;
    if (c >= '0' && c <= '9') v = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') v = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') v = static_cast<uint32_t>(c - 'A' + 10);
    else throw notAColour();
    // The first digit of a pair assigns the high half, clearing what was there, and the second
    // fills the low half: '7' gives 0x70, then 'C' makes it 0x7C.
    if (i % 2 == 0) bytes[i / 2] = v << 4;
    else bytes[i / 2] |= v;
  }
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

engine::UiColor ThemeManager::ToColor(uint32_t rgba) {
  // Byte 0 is the lowest, which is red. For 0xFFFF7C0E, channel(1) is 124 / 255, about 0.486.
  auto channel = [rgba](int byte) { return static_cast<float>((rgba >> (8 * byte)) & 0xFF) / 255.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

void ThemeManager::LoadThemeColors() {
  auto text = engine::Engine::Current().resources().LoadText(ThemeAsset);
  if (!text) throw std::runtime_error(std::string("The theme asset ") + ThemeAsset + " is missing.");
  // Malformed JSON does not throw here; it becomes a non-object and fails the check for the set.
  auto asset = nlohmann::json::parse(*text, nullptr, false);
  const char* setName = IsDark() ? "dark" : "light";
  if (!asset.is_object() || !asset.contains(setName) || !asset[setName].is_object())
    throw std::runtime_error(std::string("The theme asset has no ") + setName + " set.");
  const auto& set = asset[setName];
  // The presence test must come first, because reading an absent key from a const JSON object is
  // undefined.
  auto entry = [&](const char* key) {
    if (!set.contains(key) || !set[key].is_string())
      throw std::runtime_error(std::string("The ") + setName + " theme has no entry " + key + ".");
    return set[key].get<std::string>();
  };
  auto& m = ThemeMainSce;
  struct Slot {
    const char* key;
    engine::UiColor* color;
  };
  // Each row ties an asset key to the field it fills. A new colour needs a field, a row here and
  // an entry in both the light and dark sets.
  const Slot slots[] = {{"leaderboardBGColor", &m.leaderboardBGColor},
                        {"leaderboardBackbuttonColor", &m.leaderboardBackbuttonColor},
                        {"leaderboardTop100TextColor", &m.leaderboardTop100TextColor},
                        {"leaderboardTitleColor", &m.leaderboardTitleColor},
                        {"leaderboardCrownTopColor", &m.leaderboardCrownTopColor},
                        {"leaderboardCrownBottomColor", &m.leaderboardCrownBottomColor},
                        {"leaderboardSeperatorColor", &m.leaderboardSeperatorColor},
                        {"leaderboardRankTextColor", &m.leaderboardRankTextColor},
                        {"leaderboardNicknameTextColor", &m.leaderboardNicknameTextColor},
                        {"leaderboardScoreTextColor", &m.leaderboardScoreTextColor},
                        {"leaderboardHighlightColor", &m.leaderboardHighlightColor},
                        {"avatarPopupTitleColor", &m.avatarPopupTitleColor},
                        {"avatarPopupSmallBGColor", &m.avatarPopupSmallBGColor},
                        {"avatarPopupInputTextColor", &m.avatarPopupInputTextColor},
                        {"avatarPopupSaveTextColor", &m.avatarPopupSaveTextColor},
                        {"avatarPopupSaveBGColor", &m.avatarPopupSaveBGColor},
                        {"avatarSelectionColor", &m.avatarSelectionColor},
                        {"popupBGTopColor", &m.popupBGTopColor},
                        {"popupBGBottomColor", &m.popupBGBottomColor},
                        {"popupTitleColor", &m.popupTitleColor},
                        {"popupCloseButtonColor", &m.popupCloseButtonColor},
                        {"resumeButtonBGColor", &m.resumeButtonBGColor},
                        {"genericButtonColor", &ThemeGameSce::genericButtonColor}};
  for (const auto& slot : slots) *slot.color = Color(entry(slot.key));
  // This entry is used as text for the sprite rather than parsed as a colour, so it stays out of
  // the table.
  m.sudokuNewIcon = engine::Sprite{entry("sudokuNewIcon")};
}

}  // namespace sudoku
