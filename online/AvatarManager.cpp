/*
 * Stores the chosen avatar id and nickname in preferences and matches the id against the picture
 * list held by the instance. Writing does not check the id; reading it back through
 * GetSelectedAvatar does.
 */
#include "online/AvatarManager.h"

#include "platform/engine/Engine.h"

namespace sudoku {

const std::string AvatarManager::NICKNAME_SAVE_KEY = "SelectedNickname";
const std::string AvatarManager::LEADERBOARD_SCORE_KEY = "leaderboardScore";
const std::string AvatarManager::TOURNAMENT_SCORE_KEY = "tournamentScore";

std::vector<engine::Sprite> AvatarManager::DefaultAvatars() {
  std::vector<engine::Sprite> list;
  // Pads to two digits: 3 gives "Avatars/avatar_03" and 11 gives "Avatars/avatar_11", the last of
  // the twelve.
  for (int i = 0; i < 12; ++i) list.push_back({"Avatars/avatar_" + std::string(i < 10 ? "0" : "") + std::to_string(i)});
  return list;
}

void AvatarManager::Awake() {
  SingletonBehaviour::Awake();
  // A duplicate that did not become the instance is not kept across scenes.
  if (instance() == this) engine::GameObject::DontDestroyOnLoad(gameObject());
}

std::optional<engine::Sprite> AvatarManager::GetSelectedAvatar() const {
  // The stored id is read from disk; one outside the list is no avatar, as -1 is.
  int id = GetSelectedAvatarId();
  // The negative test must come first, since the cast would turn -1 into a huge number.
  if (id < 0 || static_cast<size_t>(id) >= avatars.size()) return std::nullopt;
  return GetAvatar(id);
}

bool AvatarManager::IsUserSaved() const {
  return GetSelectedAvatar().has_value() && engine::Prefs().HasKey(NICKNAME_SAVE_KEY);
}

void AvatarManager::SetSelectedAvatar(int id) {
  engine::Prefs().SetInt(AVATAR_SAVE_KEY, id);
  engine::EngineLog::Info(std::to_string(id) + " is selected");
}

int AvatarManager::GetSelectedAvatarId() { return engine::Prefs().GetInt(AVATAR_SAVE_KEY, -1); }

void AvatarManager::SaveNickname(const std::string& nickname) {
  engine::Prefs().SetString(NICKNAME_SAVE_KEY, nickname);
  engine::EngineLog::Info(nickname + " saved");
}

std::string AvatarManager::GetNickname() { return engine::Prefs().GetString(NICKNAME_SAVE_KEY, ""); }

}  // namespace sudoku
