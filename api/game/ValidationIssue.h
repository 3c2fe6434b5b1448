/*
 * Locates one settings problem by path, section and field and explains it in a message. All four
 * texts are Required, and none of them carries a severity.
 */
#pragma once
#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_VALIDATION_ISSUE_MEMBERS(X) \
  X(Text, Path, "path", Required)              \
  X(Text, Section, "section", Required)        \
  X(Text, Field, "field", Required)            \
  X(Text, Message, "message", Required)

// One problem found in a game's settings document.
class ValidationIssue : public Velmo::Client::ModelBase<ValidationIssue> {
 public:
  VELMO_MODEL(ValidationIssue, VELMO_GAME_VALIDATION_ISSUE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
