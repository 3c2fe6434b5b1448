#include "Runtime/Privacy/VelmoPrivacy.h"

namespace Velmo {
namespace {
VelmoPrivacy::GameDataDeletion& Hook() {
  static VelmoPrivacy::GameDataDeletion hook;
  return hook;
}
}  // namespace

VelmoPrivacy::GameDataDeletion VelmoPrivacy::DeleteGameDataAsync() { return Hook(); }
void VelmoPrivacy::SetDeleteGameDataAsync(GameDataDeletion hook) { Hook() = std::move(hook); }

}  // namespace Velmo
