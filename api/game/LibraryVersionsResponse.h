#pragma once
#include "api/client/model/ModelBase.h"
#include "api/game/AdapterVersionResponse.h"
#include "api/game/LibraryVersionResponse.h"
#include "api/game/MediationVersionResponse.h"
#include "api/game/PropertyVersionResponse.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_LIBRARY_VERSIONS_RESPONSE_MEMBERS(X)                 \
  X(List<LibraryVersionResponse>, Libraries, "libraries", Required)     \
  X(List<MediationVersionResponse>, Mediations, "mediations", Required) \
  X(List<AdapterVersionResponse>, Adapters, "adapters", Required)       \
  X(List<PropertyVersionResponse>, Properties, "properties", Required)  \
  X(List<LibraryVersionResponse>, Common, "common", Required)

// The answer of the library-versions endpoint: the version rules set for one game, for its
// libraries, mediations, mediation adapters and configurable properties; every member is required.
class LibraryVersionsResponse : public Velmo::Client::ModelBase<LibraryVersionsResponse> {
 public:
  VELMO_MODEL(LibraryVersionsResponse, VELMO_GAME_LIBRARY_VERSIONS_RESPONSE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
