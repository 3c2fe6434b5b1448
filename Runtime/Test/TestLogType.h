/*
 * Gives senders of QA records one shared spelling for the event names they put in a record's log
 * type.
 */
#pragma once

namespace Velmo::Test {

// Event names of the general and SDK-start QA records.
struct TestLogType {
  static constexpr const char* SdkInit = "SDK_INIT";
  static constexpr const char* TestLog = "TEST_LOG";
  static constexpr const char* ErrorLog = "ERROR_LOG";
  // One step record follows each SDK that finishes while start-up is being recorded. A stalled
  // record doesn't rule out a later complete one, since a slow start-up may still end.
  static constexpr const char* StartupStep = "STARTUP_STEP";
  static constexpr const char* StartupComplete = "STARTUP_COMPLETE";
  static constexpr const char* StartupStalled = "STARTUP_STALLED";
  static constexpr const char* RemoteConfigWaitTimeout = "REMOTE_CONFIG_WAIT_TIMEOUT";
  static constexpr const char* ConsentResult = "CONSENT_RESULT";
  static constexpr const char* AdBlocked = "AD_BLOCKED";
  static constexpr const char* AdBlockConfigError = "AD_BLOCK_CONFIG_ERROR";
  static constexpr const char* AppPaused = "APP_PAUSED";
  static constexpr const char* AppResumed = "APP_RESUMED";
  static constexpr const char* AnalyticsEvent = "ANALYTICS_EVENT";
  static constexpr const char* AnalyticsUserProperty = "ANALYTICS_USER_PROPERTY";
  static constexpr const char* Heartbeat = "HEARTBEAT";
  // The request and the result returned to the game are two separate records.
  static constexpr const char* AdShowRequested = "AD_SHOW_REQUESTED";
  static constexpr const char* AdShowResult = "AD_SHOW_RESULT";
};

}  // namespace Velmo::Test
