/*
 * Describes one weekly goal by its kind, target, progress, completion flag, coin reward and order,
 * all marked Required. The completion flag is a member of its own and is not worked out here from
 * the current and target values.
 */
#pragma once
#include <cstdint>

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_GOAL_SNAPSHOT_MEMBERS(X)               \
  X(TypeEnum, Type, "type", Required)                     \
  X(std::int32_t, TargetValue, "targetValue", Required)   \
  X(std::int32_t, CurrentValue, "currentValue", Required) \
  X(bool, IsCompleted, "isCompleted", Required)           \
  X(std::int32_t, RewardCoins, "rewardCoins", Required)   \
  X(std::int32_t, Order, "order", Required)

// The state of one weekly team goal.
class GoalSnapshot : public Velmo::Client::ModelBase<GoalSnapshot> {
 public:
  enum class TypeEnum {
    WEEKLYMEMBERCOUNT = 0,
    WEEKLYHELPS = 1,
    WEEKLYLEVELS = 2,
    WEEKLYTEAMADVENTURE = 3,
    WEEKLYBATTLETOPRANK = 4
  };
  // As a friend, this function is found through its enum argument by code outside the class.
  friend const Velmo::Client::EnumTable<TypeEnum>& DescribeEnum(TypeEnum);

  VELMO_MODEL(GoalSnapshot, VELMO_GAME_GOAL_SNAPSHOT_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
