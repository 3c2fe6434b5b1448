/*
 * Shows one consent form at a time and reports the choice as a string with one '1' or '0' per
 * purpose. Show queues the caller's answer and builds the form if none is up; the buttons lead to
 * Finish, directly or by way of the options page. Finish takes the form down and then calls every
 * queued answer. All functions share a single static state, in which a non-null canvas means that
 * the form is shown.
 */
#include "apps/ConsentFormScreen.h"

#include <memory>
#include <vector>

#include "platform/engine/Subscription.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiCanvas.h"
#include "platform/engine/UiText.h"
#include "platform/engine/UiToggle.h"

namespace sudoku {

namespace {
// The order matters: entry 0 labels "Purpose 1" and decides the first character of the answer.
constexpr const char* kPurposes[ConsentFormScreen::PurposeCount] = {
    "Store and/or access information on a device",
    "Use limited data to select advertising",
    "Create profiles for personalised advertising",
    "Use profiles to select personalised advertising",
    "Create profiles to personalise content",
    "Use profiles to select personalised content",
    "Measure advertising performance",
    "Measure content performance",
    "Understand audiences through statistics or combinations of data from different sources",
    "Develop and improve services"};

// The raw pointers refer to nodes inside the canvas, so they are valid only while it is held.
struct Shown {
  std::shared_ptr<engine::UiCanvas> canvas;
  engine::UiNode* choices = nullptr;
  engine::UiNode* options = nullptr;
  std::vector<engine::UiToggle*> toggles;
  std::vector<ConsentFormScreen::Answer> waiting;
  std::vector<engine::Subscription> clicks;
  std::shared_ptr<engine::UiCanvas> retired;  // taken down inside its own button's click
};
Shown& State() {
  static Shown shown;
  return shown;
}

void TakeDown() {
  auto& state = State();
  if (!state.canvas) return;
  // The pressed button's click may still be running: its handlers stay with the canvas, which
  // lives until the next form.
  for (auto& click : state.clicks) click.Release();
  state.clicks.clear();
  // The move leaves the canvas pointer null, so IsShown turns false at once and a new form can be
  // built.
  state.retired = std::move(state.canvas);
  state.retired->Detach();
  state.choices = state.options = nullptr;
  state.toggles.clear();
}
}  // namespace

void ConsentFormScreen::Show(bool privacyOptions, Answer answer) {
  auto& state = State();
  // Queued before the check below, so a call made while a form is up shares its outcome, and the
  // title chosen by the first call stays.
  state.waiting.push_back(std::move(answer));
  if (state.canvas) return;
  state.canvas = std::make_shared<engine::UiCanvas>(kNodeName);
  auto& canvas = *state.canvas;
  canvas.Add<engine::UiText>("Title", privacyOptions ? "Your privacy choices" : "Velmo Sudoku asks for your consent");
  canvas.Add<engine::UiText>(
      "Text",
      "We and our partners use your personal data to store and access information on your device,\n"
      "show ads and content, measure them and improve our services. Without consent you still get ads,\n"
      "not personalised ones. You can change your choice at any time with \"Privacy choices\".");
  state.choices = &canvas.Add<engine::UiNode>("Choices");
  auto& consent = state.choices->Add<engine::UiButton>(kConsentButton);
  auto& refuse = state.choices->Add<engine::UiButton>(kRefuseButton);
  auto& manage = state.choices->Add<engine::UiButton>(kManageButton);
  state.options = &canvas.Add<engine::UiNode>("Options");
  for (int i = 0; i < PurposeCount; ++i) {
    auto& toggle = state.options->Add<engine::UiToggle>("Purpose " + std::to_string(i + 1));
    toggle.Add<engine::UiText>("Label", kPurposes[i]);
    state.toggles.push_back(&toggle);
  }
  auto& confirm = state.options->Add<engine::UiButton>(kConfirmButton);
  // The purposes stay hidden until the manage button swaps the two groups.
  state.options->SetActive(false);
  state.clicks.push_back(consent.onClick.Add([] { Finish(std::string(PurposeCount, '1')); }, "ConsentFormScreen.Consent"));
  state.clicks.push_back(refuse.onClick.Add([] { Finish(std::string(PurposeCount, '0')); }, "ConsentFormScreen.Refuse"));
  state.clicks.push_back(manage.onClick.Add(&ConsentFormScreen::ShowOptions, "ConsentFormScreen.Manage"));
  state.clicks.push_back(confirm.onClick.Add(
      [] {
        std::string purposes;
        // Toggles are read in the order they were added: with only the first and third on, the
        // text starts "101" and the rest is zeros.
        for (auto* toggle : State().toggles) purposes += toggle->isOn() ? '1' : '0';
        Finish(purposes);
      },
      "ConsentFormScreen.Confirm"));
  // Attached last, when the form is complete and its handlers are in place.
  engine::UiNode::SceneRoot().Attach(state.canvas);
}

void ConsentFormScreen::ShowOptions() {
  auto& state = State();
  // Without a canvas both group pointers are null, so this check guards the calls below.
  if (!state.canvas) return;
  state.choices->SetActive(false);
  state.options->SetActive(true);
}

// An empty optional tells the callers that the form closed without a choice.
void ConsentFormScreen::Finish(std::optional<std::string> purposes) {
  // The list is moved out first, so an answer that calls Show joins a new queue instead of
  // changing the one being walked.
  auto waiting = std::move(State().waiting);
  State().waiting.clear();
  // Taking the form down before answering lets a callback open a fresh one.
  TakeDown();
  for (auto& answer : waiting)
    if (answer) answer(purposes);
}

void ConsentFormScreen::Dismiss() {
  if (IsShown()) Finish(std::nullopt);
}

bool ConsentFormScreen::IsShown() { return State().canvas != nullptr; }

// Unlike Dismiss, this drops the waiting answers without calling them. It also frees the retired
// canvas, so it must not run inside a form button's click.
void ConsentFormScreen::Reset() {
  TakeDown();
  State().waiting.clear();
  State().retired.reset();
}

}  // namespace sudoku
