/*
 * Runs a list of start-up steps as coroutines, each as soon as its dependencies allow. Init checks
 * the list and enters each step in the shared result list as skipped or pending; a scheduling loop
 * then starts the ready steps and sleeps until one ends. A running step writes its state into that
 * same list, where the loop's next pass reads it to find what has become ready, so the state must
 * be stored before the end is signalled. The list stays available for lookups after the run, until
 * another run or a reset clears it.
 */
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "Runtime/Initialization/SdkInitTimeoutException.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/WithTimeout.h"

namespace Velmo::ThirdPartyInitiator {

using engine::EngineLog;

std::vector<SdkInitResult> VelmoThirdPartyInitiator::s_initResults;
bool VelmoThirdPartyInitiator::s_isInitializing = false;

namespace {

// Builds the failure report handed to RaiseEach; the name is captured by value because the
// returned function outlives this call.
VelmoThirdPartyInitiator::StepEvent::FailureReport LogFailedSubscriber(std::string eventName) {
  return [eventName](const std::string& label, const std::string& message) {
    EngineLog::Error("ThirdPartyInitiator: " + eventName + " subscriber " + label + " failed: " + message);
  };
}

// Ids are the keys of the result list, so two steps with the same id would share one entry. Init
// calls this before it touches any state: a refused list leaves the last run's results in place.
void ValidateSteps(const VelmoThirdPartyInitiator::StepList& configs) {
  std::set<std::string> ids;
  for (auto& step : configs) {
    if (!step) throw std::invalid_argument("ThirdPartyInitiator: the step list holds a null step");
    if (!ids.insert(step->SdkId()).second)
      throw std::invalid_argument("ThirdPartyInitiator: SDK id '" + step->SdkId() + "' is given more than once");
  }
}

}  // namespace

// The steps of a run that have started and not yet finished, and a signal for "one finished".
struct VelmoThirdPartyInitiator::InFlight : std::enable_shared_from_this<InFlight> {
  size_t running = 0;
  std::shared_ptr<engine::CompletionSource> finished = std::make_shared<engine::CompletionSource>();

  // Runs the step at once up to its first real wait.
  void Start(std::shared_ptr<ISDKInitConfig> step) {
    // Counted before the spawn, since a step without a real wait may end inside SpawnWith and
    // lower the count right there.
    ++running;
    engine::SpawnWith(InitializeSingleSDK(std::move(step)), [self = shared_from_this()](std::exception_ptr) {
      --self->running;
      self->finished->TrySetResult({});
    });
  }
  engine::Task<void> WaitForAny() {
    // The local copy keeps the awaited source alive when the member is replaced. If a step has
    // already ended, the source is set and the wait is over at once.
    auto signal = finished;
    co_await *signal;
    // Every step that finished meanwhile is already out of the count; wait afresh next time.
    finished = std::make_shared<engine::CompletionSource>();
  }
  engine::Task<void> WaitForAll() {
    while (running > 0) co_await WaitForAny();
  }
};

// Meant for a moment when no step work is running, as each work lowers the counter again at its
// end.
void VelmoThirdPartyInitiator::ResetForTesting() {
  s_initResults.clear();
  s_isInitializing = false;
  s_stepWorksRunning = 0;
}

engine::Duration VelmoThirdPartyInitiator::Now() { return engine::MainLoop::Current().GetClock().Elapsed(); }

engine::Task<InitializationResult> VelmoThirdPartyInitiator::Init(StepList configs) {
  if (s_isInitializing)
    throw std::logic_error("ThirdPartyInitiator: Already initializing SDKs. Only one initialization sequence can run at a time.");
  ValidateSteps(configs);
  // Set after both checks, together with the guard: a refused call must not clear the flag of the
  // run in progress.
  s_isInitializing = true;
  // Cleared however the run ends, also when its coroutine is destroyed at shutdown.
  struct RunGuard {
    ~RunGuard() { s_isInitializing = false; }
  } guard;
  const auto start = Now();
  EngineLog::Info("ThirdPartyInitiator: Starting initialization of " + std::to_string(configs.size()) + " SDKs");
  s_initResults.clear();

  // Entering all steps before any starts fixes the order of the results to that of the list.
  // Skipped steps are final here, so soft dependencies on them are met from the first pass and
  // hard ones never are.
  StepList kept;
  for (auto& step : configs) {
    if (!step->ShouldInitialize()) {
      ProcessSdkResult(SdkInitResult(step->SdkId(), SdkInitializationState::Skipped), true, true);
    } else {
      ProcessSdkResult(SdkInitResult(step->SdkId(), SdkInitializationState::Pending), true, false);
      kept.push_back(step);
    }
  }
  co_await InitializeInDependencyOrder(std::move(kept));

  // Copies the results, so the returned object stays as it is when the next run clears the list.
  InitializationResult result(Now() - start, s_initResults);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", std::chrono::duration<double>(result.TotalDuration()).count());
  EngineLog::Info(std::string("ThirdPartyInitiator: Completed initialization in ") + seconds + "s. " +
                  "Success: " + std::to_string(result.SuccessfulSdks().size()) + ", " +
                  "Failed: " + std::to_string(result.FailedSdks().size()) + ", " +
                  "Skipped: " + std::to_string(result.SkippedSdks().size()));
  // Subscribers are called while the run still counts as in progress, so an Init run from inside
  // one is refused.
  OnAllSdksInitialized().RaiseEach(LogFailedSubscriber("OnAllSdksInitialized"), result);
  co_return result;
}

engine::Task<void> VelmoThirdPartyInitiator::InitializeInDependencyOrder(StepList steps) {
  StepList remaining = std::move(steps);
  auto inFlight = std::make_shared<InFlight>();
  while (!remaining.empty()) {
    StepList ready;
    std::copy_if(remaining.begin(), remaining.end(), std::back_inserter(ready),
                 [](const auto& step) { return AreAllDependenciesCompleted(*step); });
    // Stable, so equal priorities keep their list order: a, b, c with priorities 0, 5, 0 start as
    // b, a, c.
    std::stable_sort(ready.begin(), ready.end(), [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });

    if (ready.empty()) {
      bool initializing = std::any_of(s_initResults.begin(), s_initResults.end(), [](const SdkInitResult& r) {
        return r.State() == SdkInitializationState::Initializing;
      });
      // A step in its delay after the work still counts as running but is already Completed, and
      // its dependents have been looked at with that state. So once no step is Initializing,
      // waiting longer would make nothing ready. Steps whose hard dependency failed or was skipped
      // end up here too.
      if (!initializing || inFlight->running == 0) {
        // Nothing can change any more: what is left waits for ids that will never qualify.
        for (auto& step : remaining) {
          EngineLog::Error("ThirdPartyInitiator: Circular dependency or missing dependency detected for SDK: " + step->SdkId());
          ProcessSdkResult(SdkInitResult(step->SdkId(), SdkInitializationState::Failed, {},
                                         std::make_exception_ptr(std::logic_error("Circular dependency or missing dependency detected"))),
                           true, true);
        }
        break;
      }
    }
    for (auto& step : ready) {
      // Taken out before it starts, so that no later pass can start it again.
      remaining.erase(std::find(remaining.begin(), remaining.end(), step));
      inFlight->Start(step);
    }
    // When the started steps have all ended inside Start, there is nothing to wait for, and the
    // next pass sees at once what they made ready.
    if (inFlight->running > 0) co_await inFlight->WaitForAny();
  }
  // The loop ends when nothing is left to start, while started steps may still be working; their
  // outcomes belong in the result.
  co_await inFlight->WaitForAll();
}

// An id without an entry gives nullopt, which equals no state, so an unknown dependency, hard or
// soft, keeps the step from ever becoming ready.
bool VelmoThirdPartyInitiator::AreAllDependenciesCompleted(const ISDKInitConfig& step) {
  auto stateOf = [](const std::string& id) -> std::optional<SdkInitializationState> {
    for (auto& result : s_initResults)
      if (result.SdkId() == id) return result.State();
    return std::nullopt;
  };
  for (auto& id : step.HardDependencies())
    if (stateOf(id) != SdkInitializationState::Completed) return false;
  for (auto& id : step.SoftDependencies()) {
    auto state = stateOf(id);
    if (state != SdkInitializationState::Completed && state != SdkInitializationState::Failed &&
        state != SdkInitializationState::Skipped)
      return false;
  }
  return true;
}

// Takes one step from start to result. A throw, a false return, a time-out and an exception from
// OnInitializationCompleted all reach the same catch, so a duration is stored and subscribers are
// told either way. In the last case the state goes from Completed to Failed.
engine::Task<void> VelmoThirdPartyInitiator::InitializeSingleSDK(std::shared_ptr<ISDKInitConfig> step) {
  const std::string id = step->SdkId();
  const auto start = Now();
  EngineLog::Info("ThirdPartyInitiator: Starting initialization of " + id);
  EntryOf(id).SetState(SdkInitializationState::Initializing);
  std::exception_ptr failure;
  try {
    if (step->DelayBeforeInitMs() > 0) co_await engine::DelayRealtime(engine::milliseconds(step->DelayBeforeInitMs()));
    if (!co_await RunStepWork(step, id)) throw std::runtime_error("SDK initialization returned false : " + id);
    // Set before the callback, so that code in it which asks for this step's result sees
    // Completed.
    EntryOf(id).SetState(SdkInitializationState::Completed);
    step->OnInitializationCompleted();
    EngineLog::Info("ThirdPartyInitiator: Successfully initialized " + id);
    if (step->DelayAfterInitMs() > 0) co_await engine::DelayRealtime(engine::milliseconds(step->DelayAfterInitMs()));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    EntryOf(id).SetState(SdkInitializationState::Failed);
    EntryOf(id).SetException(failure);
    // An exception from the failure callback is only logged; let out, it would skip the duration
    // and the notification below.
    try {
      step->OnInitializationFailed(failure);
    } catch (...) {
      EngineLog::Error("ThirdPartyInitiator: OnInitializationFailed of " + id +
                       " threw: " + engine::ExceptionMessage(std::current_exception()));
    }
    EngineLog::Error("ThirdPartyInitiator: Failed to initialize " + id + ": " + engine::ExceptionMessage(failure));
  }
  // Spans the delays and callbacks too: 200 ms before, 1000 ms of work and 300 ms after give at
  // least 1500 ms.
  EntryOf(id).SetInitializationDuration(Now() - start);
  ProcessSdkResult(EntryOf(id), false, true);
}

engine::Task<bool> VelmoThirdPartyInitiator::RunStepWork(std::shared_ptr<ISDKInitConfig> step, std::string sdkId) {
  auto work = step->InitializeAsync();
  if (!work.Valid()) throw std::logic_error("InitializeAsync gave no task for SDK '" + sdkId + "'");
  // A timed-out work is not stopped; it runs on and its late end is ignored. It keeps the step
  // alive until then: the work may still use what the step holds (the captures of its function)
  // after the run has finished and dropped the step list.
  auto holdingStep = [](engine::Task<bool> w, std::shared_ptr<ISDKInitConfig>) -> engine::Task<bool> {
    // Counting through a local object lowers the count on a normal end, on an exception and when
    // the coroutine is destroyed.
    struct Running {
      Running() { ++s_stepWorksRunning; }
      ~Running() { --s_stepWorksRunning; }
    } running;
    co_return co_await std::move(w);
  };
  // The limit covers the work alone, as the caller waits out both delays outside this call.
  const int32_t timeoutMs = step->TimeoutMs();
  if (timeoutMs <= 0) co_return co_await holdingStep(std::move(work), step);

  engine::TimeoutOptions options;
  options.base = engine::TimeBase::Real;
  options.error = [timeoutMs, sdkId] {
    return std::make_exception_ptr(SdkInitTimeoutException("SDK initialization timed out after " +
                                                           std::to_string(timeoutMs) + "ms : " + sdkId));
  };
  co_return co_await engine::WithTimeout(holdingStep(std::move(work), step), engine::milliseconds(timeoutMs),
                                         std::move(options));
}

// A pending entry is registered silently, a skipped or unstartable step is registered and
// announced, and a finished one, already updated in place, is only announced.
void VelmoThirdPartyInitiator::ProcessSdkResult(const SdkInitResult& result, bool registerResult, bool notify) {
  if (registerResult) EntryOf(result.SdkId()) = result;
  if (notify) OnSdkInitialized().RaiseEach(LogFailedSubscriber("OnSdkInitialized"), result);
}

// Adds a pending entry for an unknown id. The reference points into the vector, so use it at once:
// a later insertion can move the entries.
SdkInitResult& VelmoThirdPartyInitiator::EntryOf(const std::string& sdkId) {
  for (auto& result : s_initResults)
    if (result.SdkId() == sdkId) return result;
  return s_initResults.emplace_back(sdkId, SdkInitializationState::Pending);
}

std::optional<SdkInitResult> VelmoThirdPartyInitiator::GetSdkResult(const std::string& sdkId) {
  for (auto& result : s_initResults)
    if (result.SdkId() == sdkId) return result;
  return std::nullopt;
}

// Created on first use, so code that subscribes during static initialization already finds it
// constructed.
VelmoThirdPartyInitiator::StepEvent& VelmoThirdPartyInitiator::OnSdkInitialized() {
  static StepEvent event;
  return event;
}

VelmoThirdPartyInitiator::RunEvent& VelmoThirdPartyInitiator::OnAllSdksInitialized() {
  static RunEvent event;
  return event;
}

}  // namespace Velmo::ThirdPartyInitiator
