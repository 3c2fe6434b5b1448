#include "Runtime/Utilities/CallSite.h"

namespace Velmo::Utilities {
namespace {

// Position of the '(' that opens the bracket group closing at `close`, or npos.
size_t MatchingOpen(std::string_view text, size_t close) {
  int depth = 0;
  for (size_t i = close + 1; i-- > 0;) {
    if (text[i] == ')') ++depth;
    if (text[i] == '(' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

// Position just past the last "::" or blank that is not inside template brackets.
size_t QualifiedNameStart(std::string_view head) {
  int depth = 0;
  for (size_t i = head.size(); i-- > 0;) {
    char c = head[i];
    if (c == '>') ++depth;
    if (c == '<' && depth > 0) --depth;
    if (depth > 0) continue;
    if (c == ' ') return i + 1;
    if (c == ':' && i > 0 && head[i - 1] == ':') return i + 1;
  }
  return 0;
}

bool IsNameChar(char c) { return c == '_' || c == '~' || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); }

}  // namespace

std::string_view CallSite::MemberName(std::string_view signature) {
  std::string_view text = signature;
  // Template arguments ("[with T = int]") and enclosed lambdas do not name the member.
  if (size_t with = text.find(" [with "); with != std::string_view::npos) text = text.substr(0, with);
  if (size_t lambda = text.find("::<lambda"); lambda != std::string_view::npos) text = text.substr(0, lambda);
  size_t close = text.rfind(')');
  if (close == std::string_view::npos) return text;
  size_t open = MatchingOpen(text, close);
  if (open == std::string_view::npos) return text;
  std::string_view head = text.substr(0, open);
  // Operators keep their whole name, "operator int" and "operator<" alike.
  for (size_t at = head.find("operator"); at != std::string_view::npos; at = head.find("operator", at + 1))
    if ((at == 0 || !IsNameChar(head[at - 1])) && (at + 8 == head.size() || !IsNameChar(head[at + 8])))
      return head.substr(at);
  std::string_view name = head.substr(QualifiedNameStart(head));
  // An explicit specialization ("Get<int>") is still the member "Get".
  if (size_t angle = name.find('<'); angle != std::string_view::npos && angle > 0) name = name.substr(0, angle);
  return name.empty() ? text : name;
}

std::string_view CallSite::FileName(std::string_view path) {
  if (size_t slash = path.find_last_of("/\\"); slash != std::string_view::npos) path = path.substr(slash + 1);
  if (size_t dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
  return path;
}

}  // namespace Velmo::Utilities
