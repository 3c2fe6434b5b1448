#include "Runtime/Utilities/VelmoUtil.h"


#include "platform/engine/Application.h"

namespace Velmo::Utilities {
namespace {

constexpr size_t kMaxNameLength = 10;

// Byte length of the first `count` characters of a UTF-8 text, so a cut never splits one.
size_t Utf8PrefixBytes(const std::string& text, size_t count) {
  size_t bytes = 0;
  for (size_t chars = 0; bytes < text.size() && chars < count; ++chars) {
    ++bytes;
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return bytes;
}

}  // namespace

std::string VelmoUtil::GetShortenedAndCleanedGameName() {
  std::string name = engine::Application::Facts().productName;
  std::erase(name, ' ');
  return name.substr(0, Utf8PrefixBytes(name, kMaxNameLength));
}

}  // namespace Velmo::Utilities
