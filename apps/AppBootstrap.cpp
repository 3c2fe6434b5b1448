#include "apps/AppBootstrap.h"

#include "Runtime/Api/Core/Services/SampleVelmoApi.h"
#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Core/VelmoConfigAsset.h"
#include "Runtime/Core/VelmoLoadHooks.h"
#include "Runtime/Test/QaPairingSrDebugOptions.h"
#include "Runtime/VelmoApi.h"
#include "Runtime/Test/VelmoSrDebugOptions.h"
#include "api/settings/ServiceAddresses.h"
#include "apps/LocalAttributionFetcher.h"
#include "apps/MainScene.h"
#include "app/ThreadDispatcher.h"
#include "online/NakamaConsentGate.h"
#include "platform/debugconsole/DebugConsole.h"
#include "platform/engine/Engine.h"

namespace sudoku {

namespace {
using Velmo::Api::Core::Services::SampleVelmoApi;

std::unique_ptr<MainScene> g_mainScene;
constexpr const char* kLocalGameId = "sudoku-local";
}  // namespace

std::string FirstSceneName() { return "MainScene"; }

void RegisterAppBootstrap() {
  auto& scenes = engine::SceneManager::Current();
  scenes.Register("MainScene", 0, [] {
    g_mainScene = std::make_unique<MainScene>();
    engine::GameObject::Create("SampleVelmoApi")->AddComponent<SampleVelmoApi>();
    engine::EngineLog::Info("MainScene loaded");
  });
  NakamaConsentGate::RegisterLoadHook();
  Velmo::Core::VelmoLoadHooks::Register();
  ThreadDispatcher::RegisterLoadHook();
  // The QA pairing panel copies and logs advertising ids: development builds only.
  if (engine::Application::Facts().isDevelopmentBuild)
    debugconsole::DebugConsole::Instance().AddOptionContainer(Velmo::Test::QaPairingSrDebugOptions::Instance());
  // So does the service panel.
  if (engine::Application::Facts().isDevelopmentBuild)
    debugconsole::DebugConsole::Instance().AddOptionContainer(Velmo::Test::VelmoSrDebugOptions::Instance());
}

}  // namespace sudoku

namespace sudoku {

void StartBackEnd(const std::string& baseUrl) {
  auto addresses = Velmo::Api::ServiceAddresses::Defaults();
  for (std::string* address :
       {&addresses.AuthServer, &addresses.Profile, &addresses.ProfanityCheck, &addresses.Game, &addresses.Level,
        &addresses.ExternalEvent, &addresses.AdEvent, &addresses.Config, &addresses.CrossPromotion,
        &addresses.Tournament, &addresses.Leaderboard, &addresses.UserService, &addresses.RewardApi,
        &addresses.ProxyCheckApi})
    *address = baseUrl;
  addresses.TournamentNotificationHost = baseUrl.substr(baseUrl.find("://") + 3);
  Velmo::Api::ServiceAddresses::Set(addresses);
  Velmo::Core::Config::VelmoConfigAsset config;
  config.gameId = kLocalGameId;
  Velmo::Core::Config::VelmoConfig::Instance().Apply(&config);
  Velmo::VelmoApi::OnInitialized()
      .Add([] {
        auto* object = engine::GameObject::Find("SampleVelmoApi");
        if (auto* sample = object ? object->GetComponent<SampleVelmoApi>() : nullptr)
          engine::Spawn(sample->SampleMethods(), "SampleVelmoApi.SampleMethods");
      }, "AppBootstrap.RunSampleMethods")
      .Release();
  Velmo::VelmoApi::Init(std::make_shared<LocalAttributionFetcher>());
}

MainScene* CurrentMainScene() { return g_mainScene.get(); }
void ReleaseMainScene() { g_mainScene.reset(); }

}  // namespace sudoku
