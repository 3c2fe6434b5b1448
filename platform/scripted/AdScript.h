#pragma once
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/scripted/AdOutcomes.h"

namespace scripted {

// The scripted answers of one ad SDK stand-in: per ad unit a queue of load and show outcomes
// over a default, whether a loaded ad of a unit may be shown, and the loads held until the test
// answers them. Setters are safe from any thread; held loads are answered on the main thread.
class AdScript {
 public:
  using HeldLoad = std::function<void(const LoadOutcome&)>;

  void ScriptLoad(const std::string& unit, LoadOutcome outcome);
  void SetDefaultLoad(LoadOutcome outcome);
  // The next outcome of the unit's queue, else the default.
  LoadOutcome NextLoad(const std::string& unit);

  void ScriptShow(const std::string& unit, ShowOutcome outcome);
  void SetDefaultShow(ShowOutcome outcome);
  ShowOutcome NextShow(const std::string& unit);

  // A loaded ad of the unit answers "cannot show" while this is off.
  void SetCanShow(const std::string& unit, bool canShow);
  bool CanShow(const std::string& unit) const;

  // Keeps a held load until AnswerHeld; the oldest of a unit is answered first.
  void Hold(const std::string& unit, HeldLoad answer);
  // Answers the oldest held load of the unit with the outcome (a Hold outcome holds it again);
  // false when none was held.
  bool AnswerHeld(const std::string& unit, const LoadOutcome& outcome);
  size_t HeldCount(const std::string& unit) const;

  void Reset(LoadOutcome defaultLoad, ShowOutcome defaultShow);
  // Forgets the queued outcomes and can-show switches; the defaults and held loads stay.
  void ClearQueued();

 private:
  mutable std::mutex mutex_;
  LoadOutcome defaultLoad_;
  ShowOutcome defaultShow_ = ShowOutcome::Close(std::nullopt);
  std::map<std::string, std::deque<LoadOutcome>> loads_;
  std::map<std::string, std::deque<ShowOutcome>> shows_;
  std::map<std::string, bool> canShow_;
  std::map<std::string, std::deque<HeldLoad>> held_;
};

}  // namespace scripted
