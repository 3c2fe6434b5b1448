#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/UiButton.h"
#include "platform/engine/UiNode.h"
#include "platform/engine/UiScrollList.h"
#include "platform/engine/UiText.h"

namespace sudoku {

// The start-up at a glance, below the main menu: each start-up step's state (the remote
// configuration's step marked when an earlier run left the configuration cached), the consent
// flow's outcome with the player's current choice, the back-end login, each kind of ad as the
// ad layer holds it (ready, loading, showing), whether online play is signed in, the
// privacy-choices button and the engine log of the start-up up to its summary line. Repaints once per frame from what the
// services report; log lines may come from any thread.
class StartupPanel final : public engine::Behaviour {
 public:
  static constexpr char kNodeName[] = "StartupPanel";

  struct Sources {
    // Players the back end registered in this run; none when the app cannot tell.
    std::function<int()> registrationsThisRun;
  };

  StartupPanel(engine::UiNode& parent, Sources sources);
  ~StartupPanel() override;

  void Update() override;
  // The start-up's summary line is on the panel.
  bool Finished() const { return finished_; }

  engine::UiNode* root = nullptr;
  engine::UiText* summary = nullptr;
  engine::UiText* steps = nullptr;
  engine::UiText* consent = nullptr;
  engine::UiText* login = nullptr;
  engine::UiText* ads = nullptr;
  engine::UiText* online = nullptr;
  engine::UiButton* privacyButton = nullptr;
  engine::UiScrollList* log = nullptr;

 private:
  std::string StepsText() const;
  std::string LoginText() const;
  static std::string AdsText();
  static std::string OnlineText();
  void AppendLog();

  Sources sources_;
  const bool remoteConfigCached_;  // when the scene was made, before this run's fetch
  bool finished_ = false;
  bool loginSettled_ = false;
  // Shared with the log sink, which a line written on another thread may still call while the
  // panel goes.
  struct Captured {
    std::mutex mutex;
    std::vector<std::string> pending;  // lines not yet on the panel
    std::string consentOutcome;
    std::string summary;  // the summary line once written; nothing is kept after it
  };
  std::shared_ptr<Captured> captured_ = std::make_shared<Captured>();
  int sink_ = 0;
};

}  // namespace sudoku
