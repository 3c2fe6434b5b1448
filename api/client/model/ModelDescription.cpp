#include "api/client/model/ModelDescription.h"

#include <cctype>

namespace Velmo::Client {

std::string PropertyNameOf(std::string_view wireName) {
  std::string name;
  bool upper = true;
  for (char c : wireName) {
    if (c == '_') {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

std::string ParameterNameOf(std::string_view propertyName) {
  std::string name(propertyName);
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace Velmo::Client
