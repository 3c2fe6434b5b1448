#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/SingletonBehaviour.h"
#include "platform/engine/Sprite.h"

namespace sudoku {

// The player's online profile: the built-in avatar pictures, the chosen avatar and the nickname,
// both kept in preferences, and the keys of the two pending scores. A persistent single object.
class AvatarManager final : public SingletonBehaviour<AvatarManager> {
 public:
  static constexpr const char* AVATAR_SAVE_KEY = "SelectedAvatar";
  static const std::string NICKNAME_SAVE_KEY;
  static const std::string LEADERBOARD_SCORE_KEY;
  static const std::string TOURNAMENT_SCORE_KEY;

  // The built-in pictures; the screens show position 11 for an id they cannot show.
  static std::vector<engine::Sprite> DefaultAvatars();

  explicit AvatarManager(std::vector<engine::Sprite> avatars = DefaultAvatars()) : avatars(std::move(avatars)) {}
  void Awake() override;

  const std::vector<engine::Sprite>& Avatars() const { return avatars; }
  // An id outside the list is the caller's error.
  const engine::Sprite& GetAvatar(int id) const { return avatars.at(id); }
  std::optional<engine::Sprite> GetSelectedAvatar() const;
  bool IsUserSaved() const;

  // The profile lives in the preferences alone, so these need no instance.
  static void SetSelectedAvatar(int id);
  static int GetSelectedAvatarId();
  static void SaveNickname(const std::string& nickname);
  static std::string GetNickname();

 private:
  std::vector<engine::Sprite> avatars;
};

}  // namespace sudoku
