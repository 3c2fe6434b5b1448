#include "Runtime/Privacy/PrivacyLogText.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace Velmo {

using PrivacyLogText::TrueFalse;

std::mutex VelmoGdprManager::s_doNotSellMutex;
std::optional<bool> VelmoGdprManager::s_isDoNotSell;
std::optional<bool> VelmoGdprManager::s_lastRaisedDoNotSell;
bool VelmoGdprManager::s_doNotSellSyncSubscribed = false;

bool VelmoGdprManager::IsDoNotSell() {
  auto optOut = VelmoConsentState::Current()->UsPrivacyOptOut();
  return optOut ? *optOut : LegacyDoNotSell();
}

bool VelmoGdprManager::LegacyDoNotSell() {
  std::lock_guard lock(s_doNotSellMutex);
  if (!s_isDoNotSell) s_isDoNotSell = engine::Prefs().GetInt(LEGACY_DO_NOT_SELL_KEY, 0) == 1;
  return *s_isDoNotSell;
}

void VelmoGdprManager::RetireLegacyDoNotSellIfAnswered() {
  auto optOut = VelmoConsentState::Current()->UsPrivacyOptOut();
  auto& prefs = engine::Prefs();
  if (!optOut || !prefs.HasKey(LEGACY_DO_NOT_SELL_KEY)) return;
  bool legacy = prefs.GetInt(LEGACY_DO_NOT_SELL_KEY, 0) == 1;
  prefs.DeleteKey(LEGACY_DO_NOT_SELL_KEY);
  prefs.Save();
  {
    std::lock_guard lock(s_doNotSellMutex);
    s_isDoNotSell = false;
  }
  engine::EngineLog::Info(std::string("[VelmoSdkCheck] Do Not Sell legacy key retired: legacy=") + TrueFalse(legacy) +
                          " gpp=" + TrueFalse(*optOut));
}

void VelmoGdprManager::RaiseDoNotSellIfChanged() {
  RetireLegacyDoNotSellIfAnswered();
  bool value = IsDoNotSell();
  {
    std::lock_guard lock(s_doNotSellMutex);
    if (s_lastRaisedDoNotSell == value) return;
    s_lastRaisedDoNotSell = value;
  }
  engine::EngineLog::Info(std::string("[VelmoSdkCheck] Do Not Sell changed: value=") + TrueFalse(value));
  DoNotSellChanged().RaiseEach(
      [](const std::string& label, const std::string& message) {
        engine::EngineLog::Error("Do Not Sell subscriber " + label + " failed: " + message);
      },
      value);
}

void VelmoGdprManager::SubscribeDoNotSellSync() {
  {
    std::lock_guard lock(s_doNotSellMutex);
    if (s_doNotSellSyncSubscribed) return;
    s_doNotSellSyncSubscribed = true;
  }
  RetireLegacyDoNotSellIfAnswered();
  bool value = IsDoNotSell();
  {
    std::lock_guard lock(s_doNotSellMutex);
    s_lastRaisedDoNotSell = value;
  }
  // Follows publications for the whole process.
  VelmoConsentState::OnConsentKnown()
      .Add([](const VelmoConsentState::SnapshotPtr&) { RaiseDoNotSellIfChanged(); },
           "VelmoGdprManager.RaiseDoNotSellIfChanged")
      .Release();
}

VelmoGdprManager::DoNotSellEvent& VelmoGdprManager::DoNotSellChanged() {
  static DoNotSellEvent event;
  return event;
}

void VelmoGdprManager::ResetDoNotSellForTesting() {
  std::lock_guard lock(s_doNotSellMutex);
  s_isDoNotSell.reset();
  s_lastRaisedDoNotSell.reset();
  s_doNotSellSyncSubscribed = false;
  DoNotSellChanged().Clear();
}

}  // namespace Velmo
