/*
 * Shows ads as nodes under the scene root: at most one full-screen ad, plus banners kept by key.
 * Each full-screen ad gets a new id, so a late close meant for an earlier ad cannot hit the
 * current one. Closing, by button or by call, runs the onClose callback; replacing or resetting
 * drops it unrun. The state is shared and has no lock, so calls must not overlap across threads.
 */
#include "platform/scripted/AdScreen.h"

#include <map>
#include <memory>

#include "platform/engine/UiButton.h"
#include "platform/engine/UiCanvas.h"
#include "platform/engine/UiText.h"

namespace scripted {

namespace {
struct Shown {
  std::shared_ptr<engine::UiCanvas> fullScreen;
  std::function<void()> onClose;
  engine::Subscription closeClick;
  std::shared_ptr<engine::UiCanvas> retired;  // the last canvas taken down, kept until the next
  std::map<std::string, std::shared_ptr<engine::UiNode>> banners;
  // Ids start at 1, so 0 matches no ad. shownId keeps its value after a close, which is why the id
  // check also tests fullScreen.
  uint64_t shownId = 0, nextId = 1;
};
Shown& State() {
  static Shown shown;
  return shown;
}
}  // namespace

uint64_t AdScreen::ShowFullScreen(const std::string& text, std::function<void()> onClose) {
  // An ad still up is taken down here without its onClose being run.
  RemoveFullScreen();
  auto& state = State();
  state.shownId = state.nextId++;
  state.fullScreen = std::make_shared<engine::UiCanvas>(kFullScreenName);
  state.fullScreen->Add<engine::UiText>("Ad text", text);
  auto& close = state.fullScreen->Add<engine::UiButton>(kCloseButtonName);
  state.closeClick = close.onClick.Add([] { CloseFullScreen(); }, "AdScreen.Close");
  state.onClose = std::move(onClose);
  engine::UiNode::SceneRoot().Attach(state.fullScreen);
  return state.shownId;
}

// If ad 2 has replaced ad 1, closing id 1 returns false and leaves ad 2 up.
bool AdScreen::CloseFullScreen(uint64_t id) { return IsFullScreenShown(id) && CloseFullScreen(); }

bool AdScreen::CloseFullScreen() {
  auto& state = State();
  if (!state.fullScreen) return false;
  // Moved out first because RemoveFullScreen clears it. It runs last, with the screen already
  // free, so the callback may show the next ad at once.
  auto onClose = std::move(state.onClose);
  RemoveFullScreen();
  if (onClose) onClose();
  return true;
}

void AdScreen::RemoveFullScreen() {
  auto& state = State();
  state.onClose = nullptr;
  if (!state.fullScreen) return;
  // The close button's own click may be running: its canvas stays alive until the next ad.
  state.closeClick.Release();
  // The move empties fullScreen, which marks the ad as gone, and lets go of the canvas retired
  // before it.
  state.retired = std::move(state.fullScreen);
  state.retired->Detach();
}

bool AdScreen::IsFullScreenShown() { return State().fullScreen != nullptr; }

bool AdScreen::IsFullScreenShown(uint64_t id) { return State().fullScreen && State().shownId == id; }

void AdScreen::ShowBanner(const std::string& key, const std::string& text) {
  auto& banners = State().banners;
  if (auto found = banners.find(key); found != banners.end()) {
    // A known key keeps its strip and its first text; the new text is not used.
    found->second->SetActive(true);
    return;
  }
  auto strip = std::make_shared<engine::UiNode>(kBannerName);
  strip->Add<engine::UiText>("Banner text", text);
  engine::UiNode::SceneRoot().Attach(strip);
  banners[key] = strip;
}

void AdScreen::HideBanner(const std::string& key) {
  auto& banners = State().banners;
  auto found = banners.find(key);
  if (found == banners.end()) return;
  found->second->Detach();
  banners.erase(found);
}

// Tells whether the key has a strip, not whether that strip is active.
bool AdScreen::IsBannerShown(const std::string& key) { return State().banners.count(key) != 0; }

// Ids are not reset, so an id from before still matches no later ad.
void AdScreen::Reset() {
  RemoveFullScreen();
  for (auto& [key, strip] : State().banners) strip->Detach();
  State().banners.clear();
}

}  // namespace scripted
