/*
 * Creates the settings object and hands its ad and segmentation behaviours to the start-up
 * settings as plain pointers.
 */
#include "integration/ServiceSettings/GameServiceSettings.h"

#include "integration/ServiceSettings/VelmoAdServiceConfigBehaviour.h"
#include "integration/ServiceSettings/VelmoFacebookAudienceNetworkBehaviour.h"
#include "integration/ServiceSettings/VelmoUserSegmentationConfigBehaviour.h"
#include "platform/engine/GameObject.h"

namespace sudoku {

void GameServiceSettings::AddTo(Velmo::Utilities::AppInitializer::SceneSettings& settings) {
  auto object = engine::GameObject::Create(ObjectName);
  // Those pointers refer to components of this object, so it has to outlive the scene that made
  // it.
  engine::GameObject::DontDestroyOnLoad(*object);
  settings.velmoAdServiceConfigBehaviour = &object->AddComponent<VelmoAdServiceConfigBehaviour>();
  settings.velmoUserSegmentationConfigBehaviour = &object->AddComponent<VelmoUserSegmentationConfigBehaviour>();
  // Not stored in the settings, because this behaviour subscribes to its requests by itself in
  // OnEnable.
  object->AddComponent<VelmoFacebookAudienceNetworkBehaviour>();
}

}  // namespace sudoku
