#include "api/client/model/JsonSettings.h"

#include <atomic>

namespace Velmo::Client {
namespace {

// Installed once at start and read by every encode and decode, from any thread.
std::atomic<bool> omitNullMembersByDefault{false};

}  // namespace

bool JsonSettings::EffectiveOmitNullMembers() const {
  return omitNullMembers.value_or(JsonDefaults::OmitNullMembers());
}

void JsonDefaults::SetOmitNullMembers(bool omit) { omitNullMembersByDefault.store(omit); }

bool JsonDefaults::OmitNullMembers() { return omitNullMembersByDefault.load(); }

}  // namespace Velmo::Client
