#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/game/AdsSettings.h"
#include "api/game/CommonSettings.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_GAME_SETTINGS_DOCUMENT_MEMBERS(X)             \
  X(std::shared_ptr<CommonSettings>, Common, "common", Required) \
  X(std::shared_ptr<AdsSettings>, Ads, "ads", Required)

// A game's settings document: the keys of its SDKs and its ad setups.
class GameSettingsDocument : public Velmo::Client::ModelBase<GameSettingsDocument> {
 public:
  VELMO_MODEL(GameSettingsDocument, VELMO_GAME_GAME_SETTINGS_DOCUMENT_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model

// The settings endpoint's answer, which wraps the document, comes with it: the endpoint's
// callers name this header for both.
#include "api/game/GameSettingsEnvelope.h"
