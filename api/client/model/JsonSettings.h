#pragma once
#include <optional>

namespace Velmo::Client {

// How one client encodes and decodes bodies. What a record leaves unset comes from the
// process-wide defaults (JsonDefaults) at the moment of each encode or decode.
struct JsonSettings {
  // Whether members holding null are left out of written JSON; unset takes the process default.
  std::optional<bool> omitNullMembers = std::nullopt;
  // Whether a JSON member the model does not know fails the decode (it is ignored otherwise).
  bool rejectUnknownMembers = false;
  // Whether the null rule also governs reading: while nulls are omitted, a JSON null read into
  // a member leaves the member at its default instead of failing for a value-typed member.
  bool nullRuleAppliesToReading = false;
  // Whether member names are matched without regard to letter case when reading.
  bool caseInsensitiveNames = false;
  // Whether a required member absent from the JSON keeps its default instead of failing the
  // decode, in nested models too (records whose every member may be missing).
  bool absentMembersKeepDefaults = false;

  bool EffectiveOmitNullMembers() const;
};

// The process-wide JSON defaults beneath every settings record. The back-end facade switches
// null omission on once at start; before that, null required members are written as null.
class JsonDefaults {
 public:
  static void SetOmitNullMembers(bool omit);
  static bool OmitNullMembers();
};

}  // namespace Velmo::Client
