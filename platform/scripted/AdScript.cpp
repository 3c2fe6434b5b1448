#include "platform/scripted/AdScript.h"

namespace scripted {

namespace {
// Must be called with the mutex held. It looks up with find, so asking about an unknown unit adds
// no entry. With A and B queued, three calls give A, B and then the fallback.
template <class T>
T Next(std::map<std::string, std::deque<T>>& queues, const std::string& unit, const T& fallback) {
  auto queue = queues.find(unit);
  if (queue == queues.end() || queue->second.empty()) return fallback;
  T next = std::move(queue->second.front());
  queue->second.pop_front();
  return next;
}
}  // namespace

void AdScript::ScriptLoad(const std::string& unit, LoadOutcome outcome) {
  std::lock_guard lock(mutex_);
  loads_[unit].push_back(std::move(outcome));
}

void AdScript::SetDefaultLoad(LoadOutcome outcome) {
  std::lock_guard lock(mutex_);
  defaultLoad_ = std::move(outcome);
}

LoadOutcome AdScript::NextLoad(const std::string& unit) {
  std::lock_guard lock(mutex_);
  return Next(loads_, unit, defaultLoad_);
}

void AdScript::ScriptShow(const std::string& unit, ShowOutcome outcome) {
  std::lock_guard lock(mutex_);
  shows_[unit].push_back(std::move(outcome));
}

void AdScript::SetDefaultShow(ShowOutcome outcome) {
  std::lock_guard lock(mutex_);
  defaultShow_ = std::move(outcome);
}

ShowOutcome AdScript::NextShow(const std::string& unit) {
  std::lock_guard lock(mutex_);
  return Next(shows_, unit, defaultShow_);
}

void AdScript::SetCanShow(const std::string& unit, bool canShow) {
  std::lock_guard lock(mutex_);
  canShow_[unit] = canShow;
}

bool AdScript::CanShow(const std::string& unit) const {
  std::lock_guard lock(mutex_);
  auto found = canShow_.find(unit);
  // A unit that was never switched counts as showable.
  return found == canShow_.end() || found->second;
}

void AdScript::Hold(const std::string& unit, HeldLoad answer) {
  std::lock_guard lock(mutex_);
  held_[unit].push_back(std::move(answer));
}

bool AdScript::AnswerHeld(const std::string& unit, const LoadOutcome& outcome) {
  HeldLoad answer;
  {
    std::lock_guard lock(mutex_);
    auto queue = held_.find(unit);
    if (queue == held_.end() || queue->second.empty()) return false;
    answer = std::move(queue->second.front());
    queue->second.pop_front();
  }
  // Runs outside the lock because the callback may call Hold again, and one thread cannot lock a
  // std::mutex twice. The entry is already popped, so a renewed hold goes to the back of the
  // queue.
  answer(outcome);
  return true;
}

size_t AdScript::HeldCount(const std::string& unit) const {
  std::lock_guard lock(mutex_);
  auto queue = held_.find(unit);
  return queue == held_.end() ? 0 : queue->second.size();
}

void AdScript::ClearQueued() {
  std::lock_guard lock(mutex_);
  loads_.clear();
  shows_.clear();
  canShow_.clear();
}

void AdScript::Reset(LoadOutcome defaultLoad, ShowOutcome defaultShow) {
  std::lock_guard lock(mutex_);
  defaultLoad_ = std::move(defaultLoad);
  defaultShow_ = std::move(defaultShow);
  loads_.clear();
  shows_.clear();
  canShow_.clear();
  held_.clear();
}

}  // namespace scripted
