/*
 * Turns a sound type into its text name and hands it to SoundManager, provided effects are on and
 * no audio ad is playing.
 */
#include "app/AudioManager.h"

#include "app/SoundManager.h"

namespace sudoku {

const char* ToString(SoundType type) {
  switch (type) {
    case SoundType::ButtonClick: return "ButtonClick";
    case SoundType::NumberPlace: return "NumberPlace";
    case SoundType::NumberErase: return "NumberErase";
    case SoundType::Undo: return "Undo";
    case SoundType::Hint: return "Hint";
    case SoundType::Pencil: return "Pencil";
    case SoundType::WrongNumber: return "WrongNumber";
    case SoundType::LineComplete: return "LineComplete";
    case SoundType::BoxComplete: return "BoxComplete";
    case SoundType::NumberComplete: return "NumberComplete";
    case SoundType::GameWon: return "GameWon";
    case SoundType::GameLost: return "GameLost";
    case SoundType::PopupOpen: return "PopupOpen";
    case SoundType::Achievement: return "Achievement";
  }
  // Reached only by a value outside the enumerators listed above.
  return "Unknown";
}

void AudioManager::PlaySound(SoundType type, float volume) {
  // A suppressed sound is dropped rather than queued, so it leaves no record in SoundManager.
  if (!SoundEffectsOn || AudioAdPlaying()) return;
  SoundManager::Play(ToString(type), volume);
}

void AudioManager::SetAudioAdPlayback(std::weak_ptr<const IAudioAdPlayback> playback) { audioAds_ = std::move(playback); }

bool AudioManager::AudioAdPlaying() {
  // The locked pointer keeps the controller alive during the query; an unset or expired one counts
  // as no ad.
  auto playback = audioAds_.lock();
  return playback && playback->AdPlaying();
}

}  // namespace sudoku
