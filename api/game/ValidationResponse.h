#pragma once

#include "api/client/model/ModelBase.h"

namespace Velmo::BGameApi::Model {

// One problem found in a game's settings document.
class ValidationIssue : public Velmo::Client::ModelBase<ValidationIssue> {
 public:
  explicit ValidationIssue(Velmo::Client::Text path = {}, Velmo::Client::Text section = {},
                           Velmo::Client::Text field = {}, Velmo::Client::Text message = {});
  explicit ValidationIssue(Velmo::Client::DecodeKey) {}

  Velmo::Client::Text Path;
  Velmo::Client::Text Section;
  Velmo::Client::Text Field;
  Velmo::Client::Text Message;

  static const Velmo::Client::ModelDescription<ValidationIssue>& Describe();
};

// The check of a game's settings document.
class ValidationResponse : public Velmo::Client::ModelBase<ValidationResponse> {
 public:
  explicit ValidationResponse(bool valid = false, Velmo::Client::List<ValidationIssue> issues = {});
  explicit ValidationResponse(Velmo::Client::DecodeKey) {}

  bool Valid{false};
  Velmo::Client::List<ValidationIssue> Issues;

  static const Velmo::Client::ModelDescription<ValidationResponse>& Describe();
};

}  // namespace Velmo::BGameApi::Model
