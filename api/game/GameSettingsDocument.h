#pragma once
#include <memory>

#include "api/client/model/ModelBase.h"
#include "api/game/AdsSettings.h"
#include "api/game/CommonSettings.h"

namespace Velmo::BGameApi::Model {

// A game's settings document: the keys of its SDKs and its ad setups.
class GameSettingsDocument : public Velmo::Client::ModelBase<GameSettingsDocument> {
 public:
  explicit GameSettingsDocument(std::shared_ptr<CommonSettings> common = nullptr,
                                std::shared_ptr<AdsSettings> ads = nullptr);
  explicit GameSettingsDocument(Velmo::Client::DecodeKey) {}

  std::shared_ptr<CommonSettings> Common;
  std::shared_ptr<AdsSettings> Ads;

  static const Velmo::Client::ModelDescription<GameSettingsDocument>& Describe();
};

// The answer of the game-settings endpoint: the document under "gameSettings".
class GameSettingsEnvelope : public Velmo::Client::ModelBase<GameSettingsEnvelope> {
 public:
  explicit GameSettingsEnvelope(std::shared_ptr<GameSettingsDocument> gameSettings = nullptr);
  explicit GameSettingsEnvelope(Velmo::Client::DecodeKey) {}

  std::shared_ptr<GameSettingsDocument> GameSettings;

  static const Velmo::Client::ModelDescription<GameSettingsEnvelope>& Describe();
};

}  // namespace Velmo::BGameApi::Model
