/*
 * Holds the scripted answers, the consent state and the call log that ConsentForm and
 * ConsentInformation share, guarded by mutex_. Next picks the answer to a request, and Deliver
 * turns it into an exception, silence or a delayed callback. ApplyAfter and ApplyChoice change the
 * consent state and write IAB keys to the app's preferences. Callbacks and preference writes run
 * without the lock, so a callback can use the script again.
 */
#include "platform/consent/ConsentScript.h"

#include "platform/android/AndroidBridge.h"
#include "platform/consent/ConsentSdkException.h"

namespace consent {

ConsentScript& ConsentScript::Shared() {
  static ConsentScript script;
  return script;
}

void ConsentScript::SetDefault(Operation operation, ConsentAnswer answer) {
  std::lock_guard lock(mutex_);
  defaults_[operation] = std::move(answer);
}

void ConsentScript::Queue(Operation operation, ConsentAnswer answer) {
  std::lock_guard lock(mutex_);
  queued_[operation].push_back(std::move(answer));
}

// A queued answer wins and is used once; after that the operation's default applies each time, or
// plain success when none is set. With one Error queued and no default, the first call gets the
// error and the second a success.
ConsentAnswer ConsentScript::Next(Operation operation) {
  std::lock_guard lock(mutex_);
  auto& queue = queued_[operation];
  if (!queue.empty()) {
    auto answer = queue.front();
    queue.erase(queue.begin());
    return answer;
  }
  auto found = defaults_.find(operation);
  return found == defaults_.end() ? ConsentAnswer::Success() : found->second;
}

void ConsentScript::SetAfterUpdate(std::optional<ConsentOutcome> outcome) {
  std::lock_guard lock(mutex_);
  afterUpdate_ = std::move(outcome);
}

void ConsentScript::SetAfterForm(std::optional<ConsentOutcome> outcome) {
  std::lock_guard lock(mutex_);
  afterForm_ = std::move(outcome);
}

void ConsentScript::SetFormAvailable(bool available) {
  std::lock_guard lock(mutex_);
  formAvailable_ = available;
}

bool ConsentScript::FormAvailable() const {
  std::lock_guard lock(mutex_);
  return formAvailable_;
}

ConsentStatus ConsentScript::Status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

PrivacyOptionsRequirementStatus ConsentScript::PrivacyOptions() const {
  std::lock_guard lock(mutex_);
  return privacy_;
}

bool ConsentScript::CanRequestAds() const {
  std::lock_guard lock(mutex_);
  return canRequestAds_;
}

void ConsentScript::SetState(ConsentStatus status, PrivacyOptionsRequirementStatus privacy, bool canRequestAds) {
  std::lock_guard lock(mutex_);
  status_ = status;
  privacy_ = privacy;
  canRequestAds_ = canRequestAds;
}

void ConsentScript::SetQueryFailure(std::optional<std::string> message) {
  std::lock_guard lock(mutex_);
  queryFailure_ = std::move(message);
}

void ConsentScript::ThrowIfQueryFails() const {
  std::lock_guard lock(mutex_);
  if (queryFailure_) throw ConsentSdkException(*queryFailure_);
}

namespace {
// The IAB keys go to the app's default shared preferences, where every consent platform leaves them.
void StoreIabKeys(const ConsentOutcome& outcome) {
  // Returning here keeps outcomes without keys from needing an Android activity.
  if (outcome.iabKeys.empty()) return;
  auto activity = android::AndroidBridge::CurrentActivity();
  // Android names an app's default preferences file after the package with _preferences appended;
  // another name would hide the keys from code that reads the defaults.
  auto editor = activity.getSharedPreferences(activity.getPackageName() + "_preferences", android::Activity::MODE_PRIVATE).edit();
  for (const auto& [key, value] : outcome.iabKeys) {
    if (auto* number = std::get_if<int>(&value))
      editor.putInt(key, *number);
    else
      editor.putString(key, std::get<std::string>(value));
  }
  editor.commit();
}
}  // namespace

// With no outcome scripted the consent state stays as it was. The outcome is copied so that the
// keys can be written after the lock is released.
void ConsentScript::ApplyAfter(bool update) {
  std::optional<ConsentOutcome> outcome;
  {
    std::lock_guard lock(mutex_);
    outcome = update ? afterUpdate_ : afterForm_;
    if (!outcome) return;
    status_ = outcome->status;
    privacy_ = outcome->privacyOptions;
    canRequestAds_ = outcome->canRequestAds;
  }
  StoreIabKeys(*outcome);
}

void ConsentScript::ApplyChoice(const ConsentOutcome& choice) {
  {
    std::lock_guard lock(mutex_);
    status_ = choice.status;
    privacy_ = choice.privacyOptions;
    canRequestAds_ = choice.canRequestAds;
    // The choice also becomes the after-update outcome. Otherwise an outcome scripted as Required
    // would, at the next update, overwrite the Obtained the person just gave. The copy has no
    // keys, so later updates do not write them again.
    ConsentOutcome kept = choice;
    kept.iabKeys.clear();  // on the device already
    afterUpdate_ = std::move(kept);
  }
  StoreIabKeys(choice);
}

void ConsentScript::SetFormPresenter(std::function<void(FormRequest)> presenter) {
  std::lock_guard lock(mutex_);
  presenter_ = std::move(presenter);
}

std::function<void(FormRequest)> ConsentScript::FormPresenter() const {
  std::lock_guard lock(mutex_);
  return presenter_;
}

// Leaves afterUpdate_ alone, so the next successful update can bring an outcome back; IAB keys
// already in the preferences are not removed.
void ConsentScript::ForgetConsent() {
  std::lock_guard lock(mutex_);
  status_ = ConsentStatus::Unknown;
  privacy_ = PrivacyOptionsRequirementStatus::Unknown;
  canRequestAds_ = false;
}

void ConsentScript::Record(std::string call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

void ConsentScript::RecordParameters(const ConsentRequestParameters& parameters) {
  std::lock_guard lock(mutex_);
  parameters_.push_back(parameters);
}

std::vector<std::string> ConsentScript::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<ConsentRequestParameters> ConsentScript::UpdateParameters() const {
  std::lock_guard lock(mutex_);
  return parameters_;
}

// Throw raises at once in the caller and Missing never calls back. An Error passes its message and
// a Success passes nullopt, both after the scripted delay on the scripted thread.
void ConsentScript::Deliver(const ConsentAnswer& answer, std::function<void(std::optional<std::string>)> callback) {
  switch (answer.kind) {
    case ConsentAnswer::Kind::Throw: throw ConsentSdkException(answer.message);
    case ConsentAnswer::Kind::Missing: return;
    case ConsentAnswer::Kind::Success:
    case ConsentAnswer::Kind::Error: break;
  }
  std::optional<std::string> error;
  if (answer.kind == ConsentAnswer::Kind::Error) error = answer.message;
  scripted::CallbackDelivery::After(answer.delay, answer.thread,
                                    [callback = std::move(callback), error] { callback(error); });
}

void ConsentScript::Reset() {
  std::lock_guard lock(mutex_);
  defaults_.clear();
  queued_.clear();
  afterUpdate_.reset();
  afterForm_.reset();
  presenter_ = nullptr;
  // A form counts as available after a reset, so a test that needs the opposite must turn this off
  // itself.
  formAvailable_ = true;
  status_ = ConsentStatus::Unknown;
  privacy_ = PrivacyOptionsRequirementStatus::Unknown;
  canRequestAds_ = false;
  queryFailure_.reset();
  calls_.clear();
  parameters_.clear();
}

}  // namespace consent
