/*
 * Pairs an overall verdict with the list of issues found. Both are Required and listed
 * independently: the member list does not derive Valid from Issues.
 */
#pragma once
#include "api/client/model/ModelBase.h"
#include "api/game/ValidationIssue.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_VALIDATION_RESPONSE_MEMBERS(X)      \
  X(bool, Valid, "valid", Required)                    \
  X(List<ValidationIssue>, Issues, "issues", Required)

// The check of a game's settings document.
class ValidationResponse : public Velmo::Client::ModelBase<ValidationResponse> {
 public:
  VELMO_MODEL(ValidationResponse, VELMO_GAME_VALIDATION_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
