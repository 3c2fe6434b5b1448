#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/consent/ConsentRequestParameters.h"
#include "platform/engine/Clock.h"
#include "platform/scripted/CallbackDelivery.h"

namespace consent {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };

// How one asynchronous operation of the consent SDK answers: after a virtual delay on the chosen
// thread, with success or an error message; or never; or the call itself throws.
struct ConsentAnswer {
  enum class Kind { Success, Error, Missing, Throw };
  Kind kind = Kind::Success;
  engine::Duration delay{};
  scripted::CallbackThread thread = scripted::CallbackThread::MainLoop;
  std::string message;

  static ConsentAnswer Success(engine::Duration delay = {},
                               scripted::CallbackThread thread = scripted::CallbackThread::MainLoop) {
    return {Kind::Success, delay, thread, {}};
  }
  static ConsentAnswer Error(std::string message, engine::Duration delay = {},
                             scripted::CallbackThread thread = scripted::CallbackThread::MainLoop) {
    return {Kind::Error, delay, thread, std::move(message)};
  }
  static ConsentAnswer Missing() { return {Kind::Missing, {}, scripted::CallbackThread::MainLoop, {}}; }
  static ConsentAnswer Throw(std::string message) {
    return {Kind::Throw, {}, scripted::CallbackThread::MainLoop, std::move(message)};
  }
};

// What the device knows after an operation: the SDK's statuses and the IAB keys the form leaves
// in the app's default shared preferences.
struct ConsentOutcome {
  ConsentStatus status = ConsentStatus::Unknown;
  PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::Unknown;
  bool canRequestAds = false;
  std::map<std::string, std::variant<int, std::string>> iabKeys;
};

// A form put in front of a person: the privacy-options form or the first consent form. Its
// answer takes the person's choice, or none for a form closed without one; only the first
// answer counts. Any thread.
struct FormRequest {
  bool privacyOptions = false;
  std::function<void(std::optional<ConsentOutcome> choice)> answer;
};

// The scripted, process-wide state of the consent SDK stand-in: the answer of each operation
// (a queue over a default), what an update and a form leave behind, and every call recorded.
// Any thread.
class ConsentScript {
 public:
  enum class Operation { Update, LoadAndShowIfRequired, LoadForm, ShowPrivacyOptions };

  static ConsentScript& Shared();

  void SetDefault(Operation operation, ConsentAnswer answer);
  void Queue(Operation operation, ConsentAnswer answer);
  ConsentAnswer Next(Operation operation);

  // Applied when an update succeeds, and when a form is dismissed.
  void SetAfterUpdate(std::optional<ConsentOutcome> outcome);
  void SetAfterForm(std::optional<ConsentOutcome> outcome);
  // While set, a form the script answers with success is handed to the presenter, on the main
  // loop after the answer's delay, and its callback waits for the person's answer.
  void SetFormPresenter(std::function<void(FormRequest)> presenter);
  std::function<void(FormRequest)> FormPresenter() const;
  void SetFormAvailable(bool available);
  bool FormAvailable() const;

  ConsentStatus Status() const;
  PrivacyOptionsRequirementStatus PrivacyOptions() const;
  bool CanRequestAds() const;
  void SetState(ConsentStatus status, PrivacyOptionsRequirementStatus privacy, bool canRequestAds);
  // While set, every query throws ConsentSdkException with this message.
  void SetQueryFailure(std::optional<std::string> message);
  void ThrowIfQueryFails() const;

  // Applies the outcome after an update (true) or a form (false), when one is scripted.
  void ApplyAfter(bool update);
  // Stores a person's choice: the statuses and IAB keys now, and the statuses every later
  // update reports, as the SDK keeps the choice on the device.
  void ApplyChoice(const ConsentOutcome& choice);
  // Forgets the stored consent, as the SDK's reset does.
  void ForgetConsent();

  void Record(std::string call);
  void RecordParameters(const ConsentRequestParameters& parameters);
  std::vector<std::string> Calls() const;
  std::vector<ConsentRequestParameters> UpdateParameters() const;

  // Answers the callback as the answer says; a throwing answer throws here.
  static void Deliver(const ConsentAnswer& answer, std::function<void(std::optional<std::string>)> callback);

  // Back to a fresh process.
  void Reset();

 private:
  mutable std::mutex mutex_;
  std::map<Operation, ConsentAnswer> defaults_;
  std::map<Operation, std::vector<ConsentAnswer>> queued_;
  std::optional<ConsentOutcome> afterUpdate_, afterForm_;
  std::function<void(FormRequest)> presenter_;
  bool formAvailable_ = true;
  ConsentStatus status_ = ConsentStatus::Unknown;
  PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
  bool canRequestAds_ = false;
  std::optional<std::string> queryFailure_;
  std::vector<std::string> calls_;
  std::vector<ConsentRequestParameters> parameters_;
};

}  // namespace consent
