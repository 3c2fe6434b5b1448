#pragma once
#include <string>
#include <vector>

#include "platform/engine/UiImage.h"
#include "platform/engine/UiNode.h"
#include "platform/engine/UiText.h"
#include "screens/LeaderBoardEntry.h"

namespace sudoku {

// The rows of a ranking screen, shared by the global and the tournament windows: parallel lists
// with one element per row, rows 0 to Rows - 2 in a scrolling list and the last row pinned below
// it for the player's own rank. Highlighting keeps one row highlighted at a time.
class RankingBoard {
 public:
  static constexpr int Rows = 101;
  static constexpr int PinnedRow = Rows - 1;

  // Builds the rows below parent: a list "Rows" and the pinned row "OwnRow", all hidden.
  void Build(engine::UiNode& parent);

  // Rows a list of this many entries fills: never past the last ranking row.
  static size_t FilledRows(size_t entries) { return std::min<size_t>(entries, PinnedRow); }
  // Row i shows rank, score, nickname and the avatar; the row is shown.
  void Fill(int row, const std::string& rankText, const std::string& scoreText, const std::string& nickname,
            int avatarId);
  void HighlightEntry(int row);
  void DeHighlightEntry(int row);
  // Separators and the three texts of every row in the theme's colours.
  void PaintRows();
  // The text and image elements below the board's root whose object has this name, in layout
  // order, inactive ones included.
  std::vector<engine::UiText*> TextsNamed(const std::string& name) const;
  std::vector<engine::UiImage*> ImagesNamed(const std::string& name) const;

  // The avatar to show for an id: avatar 11 when the id is -1 or has no picture.
  static engine::Sprite AvatarSprite(int avatarId);

  engine::UiNode* root = nullptr;
  engine::UiNode* rowList = nullptr;
  std::vector<engine::UiImage*> leaderboardRecords;
  std::vector<engine::UiText*> rankTexts;
  std::vector<engine::UiImage*> avatarImages;
  std::vector<engine::UiText*> nicknameTexts;
  std::vector<engine::UiText*> scoreTexts;
  std::vector<engine::UiImage*> bgImages;
  std::vector<engine::UiImage*> seperatorImages;
  int lastHighlightedEntry = -1;
};

}  // namespace sudoku
