#include "api/game/GameSettingsDocument.h"

namespace Velmo::BGameApi::Model {

using Velmo::Client::ModelDescription;

GameSettingsDocument::GameSettingsDocument(std::shared_ptr<CommonSettings> common, std::shared_ptr<AdsSettings> ads)
    : Common(std::move(common)), Ads(std::move(ads)) {
  CheckRequired();
}

const ModelDescription<GameSettingsDocument>& GameSettingsDocument::Describe() {
  static const auto description = ModelDescription<GameSettingsDocument>("GameSettingsDocument")
      .Required("common", &GameSettingsDocument::Common)
      .Required("ads", &GameSettingsDocument::Ads);
  return description;
}

GameSettingsEnvelope::GameSettingsEnvelope(std::shared_ptr<GameSettingsDocument> gameSettings)
    : GameSettings(std::move(gameSettings)) {
  CheckRequired();
}

const ModelDescription<GameSettingsEnvelope>& GameSettingsEnvelope::Describe() {
  static const auto description = ModelDescription<GameSettingsEnvelope>("GameSettingsEnvelope")
      .Required("gameSettings", &GameSettingsEnvelope::GameSettings);
  return description;
}

}  // namespace Velmo::BGameApi::Model
