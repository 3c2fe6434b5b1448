/*
 * Creates the rows once and afterwards works on them by index: Build appends one element per row
 * to each list, so index i means the same row in all of them. Fill, HighlightEntry and
 * DeHighlightEntry do not check the index, so they need Build to have run and a row from 0 to 100.
 * HighlightEntry and DeHighlightEntry share lastHighlightedEntry, which is -1 until the first
 * highlight.
 */
#include "screens/RankingBoard.h"

#include "app/ThemeManager.h"
#include "online/AvatarManager.h"
#include "platform/engine/UiScrollList.h"

namespace sudoku {

namespace {
// An index into the avatar list, usable only when the list has at least 12 pictures.
constexpr int StandInAvatar = 11;

template <class T>
std::vector<T*> Named(const engine::UiNode* root, const std::string& name) {
  // Other kinds of element may carry the same name; the cast drops them. Before Build the root is
  // null and the result is empty.
  std::vector<T*> found;
  if (!root) return found;
  for (auto* node : root->FindAll(name))
    if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
  return found;
}
}  // namespace

void RankingBoard::Build(engine::UiNode& parent) {
  root = &parent;
  rowList = &parent.Add<engine::UiScrollList>("Rows");
  for (int i = 0; i < Rows; ++i) {
    // Row 100 hangs directly below the parent, outside the scrolling list, so it stays in place
    // while rows 0 to 99 scroll.
    auto& holder = i == PinnedRow ? parent : *rowList;
    auto& row = holder.Add<engine::UiImage>(i == PinnedRow ? "OwnRow" : "Row " + std::to_string(i));
    // The row's own image is switched off because it only holds the children; SetActive then hides
    // the whole row until Fill shows it.
    row.SetEnabled(false);
    row.SetActive(false);
    auto& bg = row.Add<engine::UiImage>("BG");
    bg.SetActive(false);
    leaderboardRecords.push_back(&row);
    bgImages.push_back(&bg);
    rankTexts.push_back(&row.Add<engine::UiText>("Rank"));
    avatarImages.push_back(&row.Add<engine::UiImage>("Avatar"));
    nicknameTexts.push_back(&row.Add<engine::UiText>("Nickname"));
    scoreTexts.push_back(&row.Add<engine::UiText>("Score"));
    seperatorImages.push_back(&row.Add<engine::UiImage>("Seperator"));
  }
}

engine::Sprite RankingBoard::AvatarSprite(int avatarId) {
  const auto avatars = AvatarManager::instance() ? AvatarManager::instance()->Avatars() : AvatarManager::DefaultAvatars();
  // With 12 avatars, id 5 gives picture 5, while -1 and 12 both fall through to picture 11; a
  // shorter list gives an empty sprite there. The sign is checked before the cast, which would
  // turn -1 into a huge index.
  if (avatarId >= 0 && static_cast<size_t>(avatarId) < avatars.size()) return avatars[static_cast<size_t>(avatarId)];
  return avatars.size() > StandInAvatar ? avatars[StandInAvatar] : engine::Sprite{};
}

void RankingBoard::Fill(int row, const std::string& rankText, const std::string& scoreText,
                        const std::string& nickname, int avatarId) {
  auto i = static_cast<size_t>(row);
  rankTexts[i]->SetText(rankText);
  scoreTexts[i]->SetText(scoreText);
  nicknameTexts[i]->SetText(nickname);
  avatarImages[i]->SetSprite(AvatarSprite(avatarId));
  leaderboardRecords[i]->SetActive(true);
}

void RankingBoard::HighlightEntry(int row) {
  // Restores the previous row first: with row 3 highlighted, a call for row 100 resets row 3.
  // Repeating the same row skips this.
  if (lastHighlightedEntry != -1 && lastHighlightedEntry != row) DeHighlightEntry(lastHighlightedEntry);
  lastHighlightedEntry = row;
  auto i = static_cast<size_t>(row);
  for (auto* text : {rankTexts[i], nicknameTexts[i], scoreTexts[i]}) text->SetColor(engine::UiColor::White());
  bgImages[i]->SetColor(ThemeManager::ThemeMainSce.leaderboardHighlightColor);
  bgImages[i]->SetActive(true);
  seperatorImages[i]->SetActive(false);
}

void RankingBoard::DeHighlightEntry(int row) {
  auto i = static_cast<size_t>(row);
  const auto& theme = ThemeManager::ThemeMainSce;
  rankTexts[i]->SetColor(theme.leaderboardRankTextColor);
  nicknameTexts[i]->SetColor(theme.leaderboardNicknameTextColor);
  scoreTexts[i]->SetColor(theme.leaderboardScoreTextColor);
  bgImages[i]->SetActive(false);
  seperatorImages[i]->SetActive(true);
}

void RankingBoard::PaintRows() {
  const auto& theme = ThemeManager::ThemeMainSce;
  // Bounded by the separators, so the text lists need at least as many elements, even after
  // scoreTexts has been replaced from outside.
  for (size_t i = 0; i < seperatorImages.size(); ++i) {
    seperatorImages[i]->SetColor(theme.leaderboardSeperatorColor);
    rankTexts[i]->SetColor(theme.leaderboardRankTextColor);
    nicknameTexts[i]->SetColor(theme.leaderboardNicknameTextColor);
    scoreTexts[i]->SetColor(theme.leaderboardScoreTextColor);
  }
}

std::vector<engine::UiText*> RankingBoard::TextsNamed(const std::string& name) const {
  // Searches from the node given to Build, so matching elements outside the rows are found as
  // well.
  return Named<engine::UiText>(root, name);
}

std::vector<engine::UiImage*> RankingBoard::ImagesNamed(const std::string& name) const {
  return Named<engine::UiImage>(root, name);
}

}  // namespace sudoku
