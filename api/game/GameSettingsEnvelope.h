#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/game/GameSettingsDocument.h"

namespace Velmo::BGameApi::Model {

#define VELMO_GAME_GAME_SETTINGS_ENVELOPE_MEMBERS(X)                               \
  X(std::shared_ptr<GameSettingsDocument>, GameSettings, "gameSettings", Required)

// The answer of the game-settings endpoint: the document under "gameSettings".
class GameSettingsEnvelope : public Velmo::Client::ModelBase<GameSettingsEnvelope> {
 public:
  VELMO_MODEL(GameSettingsEnvelope, VELMO_GAME_GAME_SETTINGS_ENVELOPE_MEMBERS)
};

}  // namespace Velmo::BGameApi::Model
