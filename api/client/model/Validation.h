#pragma once
#include <string>
#include <vector>

namespace Velmo::Client {

// What a model's validation hook is given; it carries nothing the models use.
struct ValidationContext {};

// One problem a validation rule found, with the members it concerns.
struct ValidationResult {
  std::string ErrorMessage;
  std::vector<std::string> MemberNames;
};

}  // namespace Velmo::Client
