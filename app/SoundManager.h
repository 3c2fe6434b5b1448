#pragma once
#include <string>
#include <vector>

namespace sudoku {

// The game's sounds. This machine has no audio device: each sound played is only recorded, in
// order, so a person's actions can be checked for the sound they make.
class SoundManager {
 public:
  static constexpr const char* ClickSound = "click";
  static void Play(const std::string& sound) { played_.push_back(sound); }
  static const std::vector<std::string>& Played() { return played_; }
  static void ClearPlayed() { played_.clear(); }

 private:
  static inline std::vector<std::string> played_;
};

}  // namespace sudoku
