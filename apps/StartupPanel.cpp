/*
 * Paints a text panel of the start-up's progress and collects the engine log until the start-up
 * ends. Log lines arrive through a sink on whatever thread wrote them and wait in a mutex-guarded
 * buffer. Update runs once per frame, moves the buffer into the panel's rows and rewrites the
 * status lines from what the services report at that moment. The sink owns a share of the buffer
 * and touches no UI node, so nodes change only in the constructor and in Update.
 */
#include "apps/StartupPanel.h"

#include <iterator>

#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Initialization/VelmoThirdPartyInitiator.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Privacy/VelmoPrivacy.h"
#include "Runtime/Utilities/AppInitializer.h"
#include "Runtime/VelmoAdService.h"
#include "Runtime/VelmoApi.h"
#include "online/NakamaController.h"
#include "platform/engine/EngineLog.h"
#include "platform/scripted/AdScreen.h"

namespace sudoku {

namespace {
using Velmo::Utilities::AppInitializer;

// Must match the start of the logged line to the letter, since the sink finds the consent outcome
// by this prefix.
constexpr char kConsentLine[] = "[VelmoSdkCheck] Consent flow: outcome=";
constexpr size_t kStepsPerRow = 3;
// More would only mean a start-up that logs in a loop; the panel keeps its first lines.
constexpr size_t kMostLogRows = 400;

// The success text must match as a whole, the two failure texts only at their start, because
// details follow them. rfind with position 0 tests just the beginning of the text.
bool EndsStartUp(const std::string& text) {
  return text == "All SDKs initialized successfully!" || text.rfind("Some SDKs failed: ", 0) == 0 ||
         text.rfind("Failed to initialize SDKs: ", 0) == 0;
}

// A log text on one row: its lines joined with spaces.
std::string OneRow(const engine::LogLine& line) {
  std::string text = line.text;
  // Each line-break character becomes its own space, so "a\r\nb" gives two spaces between a and b.
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  if (line.type == engine::LogType::Warning) return "[Warning] " + text;
  if (line.type != engine::LogType::Info) return std::string("[") + engine::ToString(line.type) + "] " + text;
  return text;
}

const char* YesNo(bool value, const char* yes, const char* no) { return value ? yes : no; }

// The player's choice as the published consent state holds it.
std::string ChoiceText() {
  if (!Velmo::VelmoConsentState::IsKnown()) return "nothing stored";
  auto snapshot = Velmo::VelmoConsentState::Current();
  if (snapshot->GdprApplies() == false) return "not required";
  // An empty consent string reads the same as an unknown state.
  if (snapshot->TcString().empty()) return "nothing stored";
  std::string given;
  constexpr int kPurposes = 10;
  bool all = true;
  // Purposes are numbered from 1. Consent to 1 and 3 alone gives "purposes 1, 3", consent to all
  // ten gives "all purposes", and consent to none gives "no purposes".
  for (int purpose = 1; purpose <= kPurposes; ++purpose) {
    if (!snapshot->HasPurposeConsent(purpose)) {
      all = false;
      continue;
    }
    given += (given.empty() ? "" : ", ") + std::to_string(purpose);
  }
  if (all) return "all purposes";
  return given.empty() ? "no purposes" : "purposes " + given;
}

// What the person sees of one kind of full-screen ad: on screen, loaded, or not yet.
std::string FullScreenState(const char* title, bool loaded) {
  // Both kinds of full-screen ad use the same node name, so the start of the ad's text tells which
  // kind is up. Showing is tested first and wins over the loaded flag.
  auto* ad = engine::UiNode::SceneRoot().Find(scripted::AdScreen::kFullScreenName);
  auto* text = ad ? ad->Find<engine::UiText>("Ad text") : nullptr;
  if (text && ad->IsVisible() && text->text().rfind(title, 0) == 0) return "showing";
  return loaded ? "ready" : "loading";
}
}  // namespace

StartupPanel::StartupPanel(engine::UiNode& parent, Sources sources)
    : sources_(std::move(sources)), remoteConfigCached_(Velmo::VelmoFirebaseService::HasCachedRemoteConfig()) {
  // Nodes are added in the order they appear on the panel.
  root = &parent.Add<engine::UiNode>(kNodeName);
  summary = &root->Add<engine::UiText>("Summary", "Start-up: running");
  steps = &root->Add<engine::UiText>("Steps");
  consent = &root->Add<engine::UiText>("Consent", "Consent: asking");
  login = &root->Add<engine::UiText>("Login", "Login: waiting");
  ads = &root->Add<engine::UiText>("Ads");
  online = &root->Add<engine::UiText>("Online", "Online: not signed in");
  privacyButton = &root->Add<engine::UiButton>("Privacy choices");
  privacyButton->Add<engine::UiText>("Label");
  root->Add<engine::UiText>("LogTitle", "Start-up log:");
  log = &root->Add<engine::UiScrollList>("Rows");
  // The lambda copies the shared pointer and not this, so a call that is still running keeps the
  // buffer alive after the panel is gone.
  sink_ = engine::EngineLog::AddSink([captured = captured_](const engine::LogLine& line) {
    std::lock_guard lock(captured->mutex);
    // The latest flow's outcome: one that gave up may come after the summary, a retry later still.
    if (line.text.rfind(kConsentLine, 0) == 0) {
      // sizeof counts the closing zero, hence the minus one. The outcome is the word up to the
      // first space: "outcome=abc x=1" leaves "abc". Without a space the whole rest is kept.
      auto outcome = line.text.substr(sizeof(kConsentLine) - 1);
      captured->consentOutcome = outcome.substr(0, outcome.find(' '));
    }
    // Placed after the consent check, so a later outcome is still taken when no more lines are.
    // The limit here counts lines waiting since the last frame; AppendLog applies the same limit
    // to the rows shown.
    if (!captured->summary.empty() || captured->pending.size() >= kMostLogRows) return;
    captured->pending.push_back(OneRow(line));
    // Set after the line was queued, so the summary line itself still reaches the log as its last
    // entry.
    if (EndsStartUp(line.text)) captured->summary = line.text;
  });
  // A first paint, so these texts are not blank before the first Update.
  steps->SetText(StepsText());
  ads->SetText(AdsText());
}

StartupPanel::~StartupPanel() { engine::EngineLog::RemoveSink(sink_); }

void StartupPanel::Update() {
  AppendLog();
  steps->SetText(StepsText());
  // The user is read from storage: once signed in, the line stays.
  if (!loginSettled_) {
    // Repainted until the login is settled, after which the stored user is no longer read each
    // frame.
    login->SetText(LoginText());
    loginSettled_ = Velmo::VelmoApi::IsInitialized();
  }
  ads->SetText(AdsText());
  online->SetText(OnlineText());
}

// Takes what the sink gathered and turns it into UI. Rows are added once, but the consent text is
// built again on each call because the stored choice and the ad permission can change after the
// outcome was logged.
void StartupPanel::AppendLog() {
  std::vector<std::string> lines;
  std::string outcome, summaryLine;
  {
    // The lock covers only the swap and two copies. UI work stays outside it, so a logging thread
    // waits briefly, and a line logged by that work can enter the sink without this thread already
    // holding the mutex.
    std::lock_guard lock(captured_->mutex);
    lines.swap(captured_->pending);
    outcome = captured_->consentOutcome;
    summaryLine = captured_->summary;
  }
  // Rows past the limit are dropped, which keeps the first ones.
  for (auto& line : lines)
    if (log->children().size() < kMostLogRows) log->Add<engine::UiText>("Row", std::move(line));
  if (!outcome.empty())
    consent->SetText("Consent: " + outcome + ", " + ChoiceText() + ", ads " +
                     YesNo(Velmo::VelmoGdprManager::CanRequestAds(), "allowed", "not allowed"));
  // The captured summary is not cleared, so finished_ stays true from here on.
  if (!summaryLine.empty()) {
    summary->SetText("Start-up: " + summaryLine);
    finished_ = true;
  }
}

std::string StartupPanel::StepsText() const {
  using Velmo::ThirdPartyInitiator::VelmoThirdPartyInitiator;
  // Fixes the order in which the steps are listed, whatever order they finish in.
  static constexpr AppInitializer::SdkId order[] = {
      AppInitializer::SdkId::AdjustPart1, AppInitializer::SdkId::Firebase,     AppInitializer::SdkId::CmpAtt,
      AppInitializer::SdkId::AdjustPart2, AppInitializer::SdkId::VelmoApi,     AppInitializer::SdkId::Facebook,
      AppInitializer::SdkId::RemoteConfig, AppInitializer::SdkId::AdManager};
  std::string text = "Steps:";
  for (size_t i = 0; i < std::size(order); ++i) {
    const char* name = AppInitializer::ToString(order[i]);
    auto result = VelmoThirdPartyInitiator::GetSdkResult(name);
    // A step with no recorded result yet shows as "Pending".
    std::string state = result ? Velmo::ThirdPartyInitiator::ToString(result->State()) : "Pending";
    // The mark needs both a cache that existed when the panel was made and a completed step, so a
    // configuration first fetched in this run does not get it.
    if (order[i] == AppInitializer::SdkId::RemoteConfig && remoteConfigCached_ && result &&
        result->State() == Velmo::ThirdPartyInitiator::SdkInitializationState::Completed)
      state += " (cached configuration)";
    // Breaks before indexes 3 and 6, so the eight steps fall into rows of 3, 3 and 2.
    if (i > 0 && i % kStepsPerRow == 0) text += "\n      ";
    text += std::string("  ") + name + " " + state;
  }
  return text;
}

std::string StartupPanel::LoginText() const {
  if (!Velmo::VelmoApi::IsInitialized()) return "Login: waiting";
  auto id = Velmo::VelmoPrivacy::UserId();
  std::string text = "Login: " + id.value_or("signed in");
  // An empty function means the app cannot tell, and then neither ending is added.
  if (sources_.registrationsThisRun)
    text += sources_.registrationsThisRun() > 0 ? ", registered now" : ", stored session";
  return text;
}

std::string StartupPanel::AdsText() {
  using Velmo::VelmoAdService;
  // Until the ad manager is initialised no loaded state is asked for; the text says only whether
  // consent is what it waits for.
  if (!VelmoAdService::IsAdManagerInitialized())
    return VelmoAdService::IsWaitingForConsent() ? "Ads: waiting for consent" : "Ads: not started";
  // Loaded whatever the game's rules say; the rules decide at the show.
  const bool interstitial = VelmoAdService::IsInterstitialLoadedForQa().value_or(VelmoAdService::IsInterstitialAdReady());
  return "Ads: interstitial " + FullScreenState("Interstitial", interstitial) + ", rewarded " +
         FullScreenState("Rewarded", VelmoAdService::IsRewardedAdReady()) + ", banner " +
         YesNo(VelmoAdService::IsBannerViewVisible(), "showing", "hidden");
}

std::string StartupPanel::OnlineText() {
  // The controller may be absent, for example in a scene without online objects, and that reads as
  // not signed in.
  auto* controller = NakamaController::Instance();
  return std::string("Online: ") + YesNo(controller && controller->CurrentSession(), "signed in", "not signed in");
}

}  // namespace sudoku
