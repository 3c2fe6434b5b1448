#pragma once
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmo::Client {

// One member of a model enum: its value, the text the wire carries and the member name that
// text output shows.
template <class E>
struct EnumMember {
  E value;
  std::string wireText;
  std::string name;
};

// The member table of one enum nested in a model. A model makes the table reachable by
// declaring, next to the enum, a function found by argument lookup:
//   friend const EnumTable<PlatformEnum>& DescribeEnum(PlatformEnum);
template <class E>
class EnumTable {
 public:
  // Members by value and wire text; each member's name is its wire text without underscores
  // ("STRING_LIST" is STRINGLIST).
  EnumTable(std::string_view typeName, std::initializer_list<std::pair<E, std::string_view>> members)
      : typeName_(typeName) {
    for (const auto& [value, wireText] : members) Add(value, wireText, NameOf(wireText));
  }

  // Members numbered by position from firstValue, for long enums whose values are their order.
  static EnumTable Numbered(std::string_view typeName, std::int64_t firstValue,
                            std::initializer_list<std::string_view> wireTexts) {
    return Numbered(typeName, firstValue, std::span<const std::string_view>(wireTexts.begin(), wireTexts.size()));
  }
  static EnumTable Numbered(std::string_view typeName, std::int64_t firstValue,
                            std::span<const std::string_view> wireTexts) {
    EnumTable table(typeName, {});
    std::int64_t value = firstValue;
    for (std::string_view wireText : wireTexts) table.Add(static_cast<E>(value++), wireText, NameOf(wireText));
    return table;
  }

  // Members that travel as their numbers, never as text; the texts given are only their names.
  static EnumTable AsNumbers(std::string_view typeName, std::initializer_list<std::pair<E, std::string_view>> members) {
    EnumTable table(typeName, members);
    table.asNumbers_ = true;
    return table;
  }

  const std::string& TypeName() const { return typeName_; }
  const std::vector<EnumMember<E>>& Members() const { return members_; }
  bool TravelsAsNumbers() const { return asNumbers_; }

  const EnumMember<E>* Find(E value) const {
    auto it = std::find_if(members_.begin(), members_.end(), [&](const auto& m) { return m.value == value; });
    return it == members_.end() ? nullptr : &*it;
  }
  const EnumMember<E>* FindWireText(std::string_view wireText) const {
    auto it = std::find_if(members_.begin(), members_.end(), [&](const auto& m) { return m.wireText == wireText; });
    return it == members_.end() ? nullptr : &*it;
  }
  const EnumMember<E>* FindNumber(std::int64_t number) const {
    auto it = std::find_if(members_.begin(), members_.end(),
                           [&](const auto& m) { return static_cast<std::int64_t>(m.value) == number; });
    return it == members_.end() ? nullptr : &*it;
  }

 private:
  static std::string NameOf(std::string_view wireText) {
    std::string name;
    for (char c : wireText)
      if (c != '_') name += c;
    return name;
  }
  void Add(E value, std::string_view wireText, std::string name) {
    members_.push_back({value, std::string(wireText), std::move(name)});
  }

  std::string typeName_;
  std::vector<EnumMember<E>> members_;
  bool asNumbers_ = false;
};

// The wire texts of the region enumeration that many models nest, each its own type with these
// 49 members numbered 0 to 48 in this order (not alphabetical: BE before BD, PL before PK):
//   static const auto table = EnumTable<RegionEnum>::Numbered("RegionEnum", 0, kRegionWireTexts);
inline constexpr std::string_view kRegionWireTexts[] = {
    "AE", "AR", "AT", "AU", "BE", "BD", "BR", "CA", "CH", "CN",
    "DE", "DK", "EG", "ES", "FI", "FR", "GB", "HK", "ID", "IN",
    "IS", "IT", "JP", "KR", "KZ", "LATAM", "LU", "MX", "MY", "NA",
    "NG", "NL", "NO", "PL", "PK", "QA", "RU", "SA", "SE", "SG",
    "TH", "TR", "UK", "US", "VN", "WORLD_WIDE", "EMEA", "APAC", "OTHER"};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) {
  { DescribeEnum(value) } -> std::same_as<const EnumTable<E>&>;
};

template <DescribedEnum E>
const EnumTable<E>& EnumTableOf() {
  return DescribeEnum(E{});
}

// The wire text of a value, or nothing for a value that is no member or travels as a number.
template <DescribedEnum E>
std::optional<std::string_view> EnumWireText(E value) {
  if (EnumTableOf<E>().TravelsAsNumbers()) return std::nullopt;
  const EnumMember<E>* member = EnumTableOf<E>().Find(value);
  if (member == nullptr) return std::nullopt;
  return std::string_view(member->wireText);
}

// The member name of a value ("STRINGLIST"); a value that is no member gives its number.
template <DescribedEnum E>
std::string EnumMemberName(E value) {
  const EnumMember<E>* member = EnumTableOf<E>().Find(value);
  if (member == nullptr) return std::to_string(static_cast<std::int64_t>(value));
  return member->name;
}

// The members of such a nested enumeration, in the same order:
//   enum class RegionEnum { VELMO_REGION_ENUM_MEMBERS };
#define VELMO_REGION_ENUM_MEMBERS                                                                                 \
  AE = 0, AR, AT, AU, BE, BD, BR, CA, CH, CN, DE, DK, EG, ES, FI, FR, GB, HK, ID, IN, IS, IT, JP, KR, KZ, LATAM, LU, \
      MX, MY, NA, NG, NL, NO, PL, PK, QA, RU, SA, SE, SG, TH, TR, UK, US, VN, WORLDWIDE, EMEA, APAC, OTHER

}  // namespace Velmo::Client
