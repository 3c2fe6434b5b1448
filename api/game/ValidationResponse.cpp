#include "api/game/ValidationResponse.h"

namespace Velmo::BGameApi::Model {

using Velmo::Client::ModelDescription;
using Velmo::Client::Text;

ValidationIssue::ValidationIssue(Text path, Text section, Text field, Text message)
    : Path(std::move(path)), Section(std::move(section)), Field(std::move(field)), Message(std::move(message)) {
  CheckRequired();
}

const ModelDescription<ValidationIssue>& ValidationIssue::Describe() {
  static const auto description = ModelDescription<ValidationIssue>("ValidationIssue")
      .Required("path", &ValidationIssue::Path)
      .Required("section", &ValidationIssue::Section)
      .Required("field", &ValidationIssue::Field)
      .Required("message", &ValidationIssue::Message);
  return description;
}

ValidationResponse::ValidationResponse(bool valid, Velmo::Client::List<ValidationIssue> issues)
    : Valid(valid), Issues(std::move(issues)) {
  CheckRequired();
}

const ModelDescription<ValidationResponse>& ValidationResponse::Describe() {
  static const auto description = ModelDescription<ValidationResponse>("ValidationResponse")
      .Required("valid", &ValidationResponse::Valid)
      .Required("issues", &ValidationResponse::Issues);
  return description;
}

}  // namespace Velmo::BGameApi::Model
