/*
 * Sets up the app's first scene together with the service runtime's start-up, and can point the
 * services at a chosen back end. Registration stores a factory that creates the initializer, main
 * menu, demo component and start-up panel in that order. UseBackEnd subscribes to the runtime's
 * initialized event, and its handler later finds the demo component by object name. File-local
 * pointers let other code reach the main scene and the panel until they are released.
 */
#include "apps/AppBootstrap.h"

#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "Runtime/Api/Core/Services/SampleVelmoApi.h"
#include "Runtime/Core/VelmoConfigAsset.h"
#include "Runtime/Core/VelmoLoadHooks.h"
#include "Runtime/Privacy/PrivacySettingsButton.h"
#include "Runtime/Test/QaPairingSrDebugOptions.h"
#include "Runtime/Test/VelmoSrDebugOptions.h"
#include "Runtime/Utilities/AppInitializer.h"
#include "Runtime/VelmoApi.h"
#include "api/settings/ServiceAddresses.h"
#include "apps/MainScene.h"
#include "apps/StartupPanel.h"
#include "app/ThreadDispatcher.h"
#include "integration/ServiceSettings/GameServiceSettings.h"
#include "online/NakamaConsentGate.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/engine/Engine.h"

namespace sudoku {

namespace {
using Velmo::Api::Core::Services::SampleVelmoApi;

std::unique_ptr<MainScene> g_mainScene;
// Borrowed from the panel's scene object, so it must be cleared rather than deleted.
StartupPanel* g_startupPanel = nullptr;
constexpr const char* kLocalGameId = "sudoku-local";
constexpr const char* kLocalAdjustAppToken = "localadjusttoken";

// The values the first scene sets on the start-up object.
Velmo::Utilities::AppInitializer::SceneSettings StartupSettings() {
  // A fresh configuration is built for each scene load, so no changes carry over from an earlier
  // one.
  auto config = std::make_shared<Velmo::Core::Config::VelmoConfigAsset>();
  config->gameId = kLocalGameId;
  config->adjustAppToken = kLocalAdjustAppToken;
  config->adjustEnvironment = Velmo::Core::Config::AdjustEnvironment::Sandbox;
  Velmo::Utilities::AppInitializer::SceneSettings settings;
  settings.velmoConfigAsset = std::move(config);
  settings.velmoAdSettings = Velmo::AdService::Core::VelmoAdSettings::Load();
  // The game's ad rules and segmentation values, read by the runtime at each decision.
  GameServiceSettings::AddTo(settings);
  return settings;
}

void CreateStartupPanel(const AppBootstrapOptions& options) {
  auto object = engine::GameObject::Create("StartupPanel");
  // The panel comes first because the privacy component below is bound to the button it exposes.
  auto& panel = object->AddComponent<StartupPanel>(engine::UiNode::SceneRoot(),
                                                   StartupPanel::Sources{options.registrationsThisRun});
  object->AddComponent<Velmo::PrivacySettingsButton>(*panel.privacyButton);
  g_startupPanel = &panel;
}
}  // namespace

std::string FirstSceneName() { return "MainScene"; }

void RegisterAppBootstrap(AppBootstrapOptions options) {
  auto& scenes = engine::SceneManager::Current();
  // The options are captured by copy because the factory runs after this function has returned.
  scenes.Register("MainScene", 0, [options] {
    // Ahead of every other object of the scene: it applies the runtime's configuration.
    engine::GameObject::Create("AppInitializer")->AddComponent<Velmo::Utilities::AppInitializer>(StartupSettings());
    g_mainScene = std::make_unique<MainScene>();
    // UseBackEnd searches for this exact object name, so the two must change together.
    engine::GameObject::Create("SampleVelmoApi")->AddComponent<SampleVelmoApi>();
    CreateStartupPanel(options);
    engine::EngineLog::Info("MainScene loaded");
  });
  NakamaConsentGate::RegisterLoadHook();
  Velmo::Core::VelmoLoadHooks::Register();
  ThreadDispatcher::RegisterLoadHook();
  // The QA pairing and service panels copy and log advertising ids: development builds only.
  if (engine::Application::Facts().isDevelopmentBuild) {
    debugconsole::DebugConsole::Instance().AddOptionContainer(Velmo::Test::QaPairingSrDebugOptions::Instance());
    debugconsole::DebugConsole::Instance().AddOptionContainer(Velmo::Test::VelmoSrDebugOptions::Instance());
  }
}

void UseBackEnd(const std::string& baseUrl) {
  // The addresses are set before the handler is added, so the demo calls find them in place.
  Velmo::Api::ServiceAddresses::Set(Velmo::Api::ServiceAddresses::AllAt(baseUrl));
  // The subscription is released, not kept, since nothing here needs to remove the handler later.
  Velmo::VelmoApi::OnInitialized()
      .Add([] {
        // The lookup waits for the event because the object does not exist until the first scene
        // loads. If the object or its component is absent, no demo calls are started.
        auto* object = engine::GameObject::Find("SampleVelmoApi");
        if (auto* sample = object ? object->GetComponent<SampleVelmoApi>() : nullptr)
          engine::Spawn(sample->SampleMethods(), "SampleVelmoApi.SampleMethods");
      }, "AppBootstrap.RunSampleMethods")
      .Release();
}

MainScene* CurrentMainScene() { return g_mainScene.get(); }
// Null until the scene factory has created the panel, and again after ReleaseMainScene.
StartupPanel* CurrentStartupPanel() { return g_startupPanel; }
void ReleaseMainScene() {
  // Destroys the main scene, whereas the panel pointer below is merely forgotten.
  g_mainScene.reset();
  g_startupPanel = nullptr;
}

}  // namespace sudoku
