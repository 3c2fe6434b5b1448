#include "integration/Connectivity/InternetConnectionChecker.h"

#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"

namespace sudoku {

engine::SubscriberList<bool>& InternetConnectionChecker::OnInternetConnectionChanged() {
  static engine::SubscriberList<bool> event;
  static const bool logged = [] {
    // The class's own handler, for the life of the process.
    (void)event
        .Add([](bool connected) {
          engine::EngineLog::Info(std::string("Internet connection has changed! : ") + (connected ? "True" : "False"));
        }, "InternetConnectionChecker.LogChange")
        .Release();
    return true;
  }();
  (void)logged;
  return event;
}

bool InternetConnectionChecker::_CheckConnection() {
  return engine::Application::Facts().internetReachability != engine::NetworkReachability::NotReachable;
}

void InternetConnectionChecker::Awake() {
  SingletonBehaviour::Awake();
  if (instance() != this) return;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  // The state at start is no change.
  _lastConnectionStatus = _CheckConnection();
}

void InternetConnectionChecker::Update() {
  // One reading serves the comparison, the event and the stored state, so a change between
  // reads can neither raise a stale state nor be swallowed.
  bool connected = _CheckConnection();
  if (connected == _lastConnectionStatus) return;
  _lastConnectionStatus = connected;
  OnInternetConnectionChanged().RaiseEach(engine::LogSubscriberFailure("OnInternetConnectionChanged: "), connected);
}

}  // namespace sudoku
