#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "Runtime/Utilities/PersistentSingleton.h"
#include "online/TournamentInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SubscriberList.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"

namespace sudoku {

// Holds what the game knows of the weekly tournament, refreshes it from the server's status
// documents, raises every applied state for the tournament screens, decides and pays the week's
// hint reward, and computes the week-of-month the screens show. A persistent single object.
class TournamentManager final : public Velmo::Utilities::PersistentSingleton<TournamentManager> {
 public:
  // Places that earn the reward, the same for the test and the claim: 3, 2 and 1 hints.
  static constexpr int RewardedPlaces = 3;
  static constexpr int RankingLimit = 50;

  static TournamentManager* instance() { return Live(); }
  static const std::chrono::system_clock::time_point epoch;
  // Raised with every state a status document applied. Static, so the screens subscribe whether
  // or not the manager exists yet; a subscriber that throws fails the refresh.
  inline static engine::SubscriberList<const sudoku::TournamentInfo&> OnTournamentUpdated;

  void Start() override;

  sudoku::TournamentInfo TournamentInfo() const { return tournamentInfo; }
  // Starts a refresh and returns at once.
  void Initialize();
  // Starts a join and returns at once.
  void JoinTournament();
  engine::Task<void> InitializeWithStatus(std::string document);
  // Reads the player info's tournament id, then that tournament's ranking. False, with one
  // warning and nothing changed, when the player info holds no tournament id text.
  engine::Task<bool> SetTournamentRecords();
  bool HasReward() const;
  // The claim for the state the popup was given: hints added (0 when already claimed this year).
  int ClaimReward(const sudoku::TournamentInfo& info);
  // The claim marker: the tournament id followed by the current local calendar year.
  static std::string ClaimMarkerKey(const std::string& tournamentId);
  static int GetWeekNumberOfMonth(int32_t unixTime);
  static std::chrono::system_clock::time_point FromUnixTime(int32_t unixTime);
  void OnSceneLoaded(const std::string& scene);

 private:
  engine::Task<void> InitializeAsync();
  engine::Task<void> JoinTournamentAsync();

  sudoku::TournamentInfo tournamentInfo;
  // Records of the ranking whose score and rank read as numbers: the top three exist when 3 or more.
  size_t readableRecords_ = 0;
  engine::Subscription sceneSubscription_;
  engine::Subscription readySubscription_;
};

}  // namespace sudoku
