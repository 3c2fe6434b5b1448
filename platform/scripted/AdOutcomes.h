#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "platform/engine/Clock.h"

namespace scripted {

// How one ad request of an ad SDK stand-in ends: filled or not filled after a virtual delay,
// held until the test answers it, or the load call itself throws.
struct LoadOutcome {
  enum class Kind { Fill, NoFill, Hold, Throw };
  static constexpr engine::Duration kDefaultDelay = std::chrono::milliseconds(500);

  Kind kind = Kind::Fill;
  engine::Duration delay = kDefaultDelay;
  int code = 0;
  std::string message;

  static LoadOutcome Fill(engine::Duration delay = kDefaultDelay) { return {Kind::Fill, delay, 0, {}}; }
  static LoadOutcome NoFill(int code, std::string message, engine::Duration delay = kDefaultDelay) {
    return {Kind::NoFill, delay, code, std::move(message)};
  }
  static LoadOutcome Hold() { return {Kind::Hold, engine::Duration{0}, 0, {}}; }
  static LoadOutcome Throw(std::string message) { return {Kind::Throw, engine::Duration{0}, 0, std::move(message)}; }
};

// How one show of a full-screen ad goes: it opens and later closes (after a virtual time, or
// when a person or the test closes it), with a reward just before the close, just after it, at
// the end of its video while it is still up (as a real ad network grants it) or none; or it
// fails to show.
struct ShowOutcome {
  enum class Kind { OpenAndClose, FailToShow };
  enum class Reward { BeforeClose, AfterClose, None, AtVideoEnd };

  Kind kind = Kind::OpenAndClose;
  Reward reward = Reward::BeforeClose;
  std::optional<engine::Duration> closeAfter;  // none: stays on screen until closed
  int code = 0;
  std::string message;
  engine::Duration videoLength{0};  // AtVideoEnd: real time from the show to the reward

  static ShowOutcome Close(std::optional<engine::Duration> after, Reward reward = Reward::BeforeClose) {
    return {Kind::OpenAndClose, reward, after, 0, {}};
  }
  // The reward when the video ends, if the ad is still up then; the close later.
  static ShowOutcome RewardAtVideoEnd(engine::Duration videoLength, std::optional<engine::Duration> closeAfter = {}) {
    ShowOutcome outcome = Close(closeAfter, Reward::AtVideoEnd);
    outcome.videoLength = videoLength;
    return outcome;
  }
  static ShowOutcome Fail(int code, std::string message) {
    return {Kind::FailToShow, Reward::None, std::nullopt, code, std::move(message)};
  }
};

}  // namespace scripted
