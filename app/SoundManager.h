#pragma once
#include <string>
#include <vector>

namespace sudoku {

// The game's sounds. This machine has no audio device: each sound played is only recorded, in
// order, so a person's actions can be checked for the sound they make.
class SoundManager {
 public:
  static constexpr const char* ClickSound = "click";
  static void Play(const std::string& sound, float volume = 1.0f) {
    played_.push_back(sound);
    volumes_.push_back(volume);
  }
  static const std::vector<std::string>& Played() { return played_; }
  // The volume of each sound played, in the same order.
  static const std::vector<float>& PlayedVolumes() { return volumes_; }
  static void ClearPlayed() {
    played_.clear();
    volumes_.clear();
  }

 private:
  static inline std::vector<std::string> played_;
  static inline std::vector<float> volumes_;
};

}  // namespace sudoku
