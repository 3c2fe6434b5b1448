/*
 * Builds a card's nodes and drives them through the behaviour's life cycle. Awake attaches the
 * layout and subscribes both buttons to one handler; OnEnable takes an index from the controller
 * and starts the coroutine that fills in the entry and waits for its video. That index is kept
 * until the next enable, so a click opens the page of the game on show. Subclasses supply the
 * controller and may veto showing or react to a shown video and a tap.
 */
#include "integration/CrossPromo/CrossPromoScriptCore.h"

#include <map>

#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemLanguage.h"
#include "platform/engine/UrlOpener.h"

namespace VelmoStudio::VelmoLibs::CrossPromo {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CrossPromoScriptCore::CrossPromoScriptCore(engine::UiNode* parent, std::string name) : layout_(parent, std::move(name)) {
  auto& card = *layout_;
  videoContainer = &card.Add<engine::UiNode>("VideoContainer");
  rawImage = &videoContainer->Add<engine::UiRawImage>("Video");
  nameText = &videoContainer->Add<engine::UiText>("Name");
  playButton = &videoContainer->Add<engine::UiButton>("Play");
  buttonPlayText = &playButton->Add<engine::UiText>("PlayLabel", "PLAY");
  downloadButton = &card.Add<engine::UiButton>("Download");
  videoPlayer = &player_;
  // The container starts hidden and is switched on by VideoRoutine once there is a valid entry to
  // fill it with.
  videoContainer->SetActive(false);
}

CrossPromoScriptCore::~CrossPromoScriptCore() { layout_.Detach(); }

std::string CrossPromoScriptCore::PlayLabelFor(const std::string& systemLanguage) {
  namespace L = engine::SystemLanguage;
  static const std::map<std::string, std::string> labels{
      {L::Arabic, "لعب"},          {L::Dutch, "SPELEN"},   {L::French, "JOUER"},
      {L::German, "SPIELEN"},      {L::Italian, "GIOCA"},  {L::Japanese, "プレイ"},
      {L::Korean, "플레이"},       {L::Portuguese, "JOGAR"}, {L::Russian, "ИГРАТЬ"},
      {L::Spanish, "JUGAR"},       {L::Thai, "เล่น"},      {L::Turkish, "OYNA"},
      {L::ChineseSimplified, "开始"}, {L::ChineseTraditional, "開始"},
  };
  auto found = labels.find(systemLanguage);
  return found == labels.end() ? "PLAY" : found->second;
}

// Checks one name per round: "com.a1" counts two and passes, "com" counts one and fails. The loop
// also runs with start at the size, so the empty name after the dot in "com." is seen and refused.
bool CrossPromoScriptCore::IsStorePackageId(const std::string& id) {
  int names = 0;
  size_t start = 0;
  while (start <= id.size()) {
    size_t end = id.find('.', start);
    if (end == std::string::npos) end = id.size();
    if (end == start || !IsLetter(id[start])) return false;
    for (size_t i = start; i < end; ++i)
      if (!IsLetter(id[i]) && !IsDigit(id[i]) && id[i] != '_') return false;
    ++names;
    start = end + 1;
  }
  return names >= 2;
}

void CrossPromoScriptCore::Awake() {
  layout_.Attach();
  downloadClick_ = downloadButton->onClick.Add([this] { OnClicked(); }, "CrossPromoScript.OnClicked");
  playClick_ = playButton->onClick.Add([this] { OnClicked(); }, "CrossPromoScript.OnClicked");
}

void CrossPromoScriptCore::OnEnable() {
  layout_.get()->SetActive(true);
  // Asked on every enable, before an index is taken, so a hidden card does not use up a turn in
  // the controller's list.
  if (!MayShow()) {
    gameObject().SetActive(false);
    layout_.get()->SetActive(false);
    return;
  }
  videoContainer->SetActive(false);
  auto* controller = Controller();
  // Without a list the video container stays hidden, while the download button, which hangs from
  // the card itself, is not affected.
  if (!controller || !controller->HasList()) return;
  _showIndex = controller->GetShowIndex();
  // Waiting for the video is not work: the loop may go idle while it checks.
  routine_ = StartCoroutine(VideoRoutine(), engine::Activity::Background);
}

void CrossPromoScriptCore::OnDisable() {
  // Ends a wait still in progress; otherwise the routine could start the video after the card was
  // disabled.
  StopCoroutine(routine_);
  routine_ = {};
  layout_.get()->SetActive(false);
}

void CrossPromoScriptCore::OnDestroy() {
  downloadClick_ = {};
  playClick_ = {};
  layout_.Detach();
}

void CrossPromoScriptCore::OnClicked() {
  auto* controller = Controller();
  // The index is checked against the list as it is now, since the click comes long after the index
  // was taken.
  if (!controller || !controller->HasList() || _showIndex < 0 ||
      static_cast<size_t>(_showIndex) >= controller->AndroidAppBundleID().size())
    return;
  const std::string& id = controller->AndroidAppBundleID()[static_cast<size_t>(_showIndex)];
  // A malformed id is logged and an empty one passed over quietly; OnTapped runs in both cases, as
  // it does after a page is opened.
  if (IsStorePackageId(id))
    engine::UrlOpener::OpenURL(StorePagePrefix + id);
  else if (!id.empty())
    engine::EngineLog::Warning("Not a store package id, no page opened: \"" + id + "\"");
  OnTapped();
}

void CrossPromoScriptCore::SetButtonPlayText() {
  buttonPlayText->SetText(PlayLabelFor(engine::Application::Facts().systemLanguage));
}

// Fills in the name and label at once, then polls every 0.1 seconds until the player is prepared.
// After the first wait it touches only the card's own members, so it does not depend on the
// controller's list staying the same meanwhile.
engine::Routine CrossPromoScriptCore::VideoRoutine() {
  auto* controller = Controller();
  if (!controller || _showIndex < 0 || static_cast<size_t>(_showIndex) >= controller->VideoClipLocalURL().size())
    co_return;
  auto index = static_cast<size_t>(_showIndex);
  videoContainer->SetActive(true);
  nameText->SetText(controller->Names()[index]);
  SetButtonPlayText();
  const std::string local = controller->VideoClipLocalURL()[index];
  // Clears the picture left from an earlier entry, which would otherwise show beside the new name
  // until the video is ready.
  rawImage->SetTexture(nullptr);
  // Without a local file the name and play button stay up, but nothing plays and OnVideoShown is
  // not called.
  if (local.empty()) co_return;
  videoPlayer->source = engine::VideoPlayer::Source::Url;
  videoPlayer->SetUrl("file://" + local);
  videoPlayer->Prepare();
  while (!videoPlayer->isPrepared()) co_yield engine::WaitForSeconds{0.1f};
  rawImage->SetTexture(videoPlayer->texture());
  videoPlayer->Play();
  OnVideoShown();
}

}  // namespace VelmoStudio::VelmoLibs::CrossPromo
