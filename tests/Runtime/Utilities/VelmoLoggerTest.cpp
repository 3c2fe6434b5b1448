/*
 * Checks how a log call becomes a printed line: the level in force decides whether it passes, the
 * call site supplies the file and member name, and the device clock supplies the local time. The
 * fixture resets the shared configuration and fixes the clock, so whole lines can be compared as
 * text. Separate tables cover the formatter and the parser that cuts a member name out of a
 * compiler signature. The last test covers the API logger, which skips both the level and the
 * formatting.
 */
#include <optional>
#include <thread>

#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Core/VelmoConfigAsset.h"
#include "Runtime/Utilities/CallSite.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "Runtime/Utilities/VelmoLoggerForApi.h"
#include "tests/support/EngineFixture.h"

using namespace std::chrono_literals;
using testing_support::EngineFixture;
using Velmo::Core::Config::VelmoConfig;
using Velmo::Utilities::CallSite;
using Velmo::Utilities::VelmoLogger;
using LogLevel = VelmoLogger::LogLevel;

namespace {

// Call sites of the kinds the runtime has: a static member, a lambda inside a const member, a
// template member, a coroutine and a lambda inside it.
struct VelmoPrivacy {
  static void Init() { VelmoLogger::LogError("from Init"); }
  void DeleteMyData(int) const {
    [] { VelmoLogger::LogError("from a lambda"); }();
  }
  template <class T>
  static void Send(T) {
    // Called with 2.5, so T is double; the printed member must still be plain Send, without
    // template arguments.
    VelmoLogger::LogError("from a template");
  }
  static engine::Task<void> DeleteMyDataAsync(const std::string&) {
    // Suspends once, so the two calls below run in a resumed coroutine body, where the compiler's
    // signature can differ from that of an ordinary function.
    co_await engine::NextFrame();
    VelmoLogger::LogError("from a coroutine");
    [] { VelmoLogger::LogError("from a lambda in a coroutine"); }();
  }
};

class VelmoLoggerTest : public EngineFixture {
 protected:
  // The configuration is shared by the whole process, so it is reset here and again in the
  // destructor. The fixed clock makes the expected head predictable: 21:07:09 UTC plus 2 hours
  // gives [23:07:09].
  VelmoLoggerTest() {
    VelmoConfig::ResetForTesting();
    // 2024-03-05 21:07:09 UTC; the device is two hours ahead.
    Clock().SetUtc(std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + 21h + 7min + 9s);
    Clock().SetLocalOffset(2h);
  }
  ~VelmoLoggerTest() override { VelmoConfig::ResetForTesting(); }

  // Puts a level in force the way the start-up does: through the policy and Apply.
  static void UseLevel(LogLevel level) {
    // The level is captured by value because the resolver is registered in shared configuration
    // and can outlive this call.
    VelmoConfig::RegisterLogLevelResolver([level] { return std::optional(level); }, true);
    Velmo::Core::Config::VelmoConfigAsset asset;
    VelmoConfig::Instance().Apply(&asset);
  }
  // This method's name and this file's name are part of the expected lines, so renaming either
  // changes what the tests must compare with. The messages are single words because Printed
  // depends on that.
  static void LogAllThree() {
    VelmoLogger::Log("info");
    VelmoLogger::LogWarning("warning");
    VelmoLogger::LogError("error");
  }
  // The message of each printed line, in order.
  std::vector<std::string> Printed() const {
    std::vector<std::string> out;
    // Cuts after the last space, so a line ending in ":: info" gives "info". A message of several
    // words would lose everything but its last word.
    for (auto& text : log_.Texts()) out.push_back(text.substr(text.rfind(' ') + 1));
    return out;
  }
};

TEST_F(VelmoLoggerTest, EachLevelLetsThroughExactlyItsCalls) {
  using Lines = std::vector<std::string>;
  const std::vector<std::pair<LogLevel, Lines>> cases = {
      {LogLevel::NotImplemented, {"error"}},  // unset behaves as Error
      {LogLevel::None, {}},                    // silences errors too
      {LogLevel::Error, {"error"}},
      {LogLevel::Warning, {"warning", "error"}},
      {LogLevel::Info, {"info", "warning", "error"}},
      {LogLevel::Debug, {"info", "warning", "error"}},  // no call of its own: as Info
  };
  for (auto& [level, expected] : cases) {
    // Each round starts from an empty configuration and log, so neither the previous resolver nor
    // earlier lines can affect the result.
    VelmoConfig::ResetForTesting();
    log_.Clear();
    UseLevel(level);
    LogAllThree();
    EXPECT_EQ(Printed(), expected) << "level " << int(level);
  }
}

TEST_F(VelmoLoggerTest, AReleaseBuildWithoutConfigurationLogsErrorsOnly) {
  // No level has been put in force here, so this reads the default left by the reset in the
  // constructor.
  EXPECT_EQ(VelmoLogger::CurrentLevel(), LogLevel::Error);
  LogAllThree();
  EXPECT_EQ(Printed(), std::vector<std::string>{"error"});
}

TEST_F(VelmoLoggerTest, LinesCarryLocalTimeTagFileAndMemberOnTheMatchingChannel) {
  UseLevel(LogLevel::Info);
  LogAllThree();
  auto lines = log_.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "[23:07:09] [VelmoSdk] (VelmoLoggerTest.LogAllThree) :: info");
  EXPECT_EQ(lines[1].text, "[23:07:09] [VelmoSdk] (VelmoLoggerTest.LogAllThree) :: warning");
  EXPECT_EQ(lines[2].text, "[23:07:09] [VelmoSdk] (VelmoLoggerTest.LogAllThree) :: error");
  EXPECT_EQ(lines[0].type, engine::LogType::Info);
  EXPECT_EQ(lines[1].type, engine::LogType::Warning);
  EXPECT_EQ(lines[2].type, engine::LogType::Error);
}

TEST_F(VelmoLoggerTest, TheCallerIsTheBareMemberNameWhateverKindOfCallSite) {
  // Five calls from four members. The lambdas must report the member that encloses them, and the
  // coroutine must report the name it was declared with.
  VelmoPrivacy::Init();
  VelmoPrivacy{}.DeleteMyData(1);
  VelmoPrivacy::Send(2.5);
  engine::RunToCompletion(VelmoPrivacy::DeleteMyDataAsync("id"));
  EXPECT_EQ(log_.Texts(), (std::vector<std::string>{
                              "[23:07:09] [VelmoSdk] (VelmoLoggerTest.Init) :: from Init",
                              "[23:07:09] [VelmoSdk] (VelmoLoggerTest.DeleteMyData) :: from a lambda",
                              "[23:07:09] [VelmoSdk] (VelmoLoggerTest.Send) :: from a template",
                              "[23:07:09] [VelmoSdk] (VelmoLoggerTest.DeleteMyDataAsync) :: from a coroutine",
                              "[23:07:09] [VelmoSdk] (VelmoLoggerTest.DeleteMyDataAsync) :: from a lambda in a coroutine",
                          }));
}

TEST_F(VelmoLoggerTest, TheTimeIsTwoDigitTwentyFourHourLocalTime) {
  const std::vector<std::tuple<std::chrono::sys_seconds, std::chrono::seconds, std::string>> cases = {
      {std::chrono::sys_days{std::chrono::year{2024} / 1 / 1} + 23h + 30min, 1h, "[00:30:00]"},  // past midnight
      {std::chrono::sys_days{std::chrono::year{2024} / 1 / 1} + 13h + 5min + 7s, 0s, "[13:05:07]"},
      {std::chrono::sys_days{std::chrono::year{2024} / 1 / 1} + 2h, -5h, "[21:00:00]"},  // the day before
  };
  for (auto& [utc, offset, head] : cases) {
    Clock().SetUtc(utc);
    Clock().SetLocalOffset(offset);
    // File and member are passed in directly, so only the clock varies. For the first case, 23:30
    // UTC plus 1 hour wraps to 00:30 and must print as 00, not 24.
    EXPECT_EQ(VelmoLogger::Format("m", "Init", "VelmoPrivacy.cs"), head + " [VelmoSdk] (VelmoPrivacy.Init) :: m");
  }
}

TEST_F(VelmoLoggerTest, FormatReducesTheFileToItsBareName) {
  // Both kinds of slash end a directory, and only the text after the last dot is dropped. An empty
  // file name still leaves the dot before the member, giving "(.Init)".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/work/Runtime/Privacy/VelmoPrivacy.cs", "(VelmoPrivacy.Init)"},
      {"Runtime\\Privacy\\VelmoPrivacy.cpp", "(VelmoPrivacy.Init)"},
      {"VelmoPrivacy", "(VelmoPrivacy.Init)"},  // nothing to drop
      {"archive.tar.gz", "(archive.tar.Init)"},  // only the last extension goes
      {"", "(.Init)"},
  };
  for (auto& [file, part] : cases)
    EXPECT_EQ(VelmoLogger::Format("m", "Init", file), "[23:07:09] [VelmoSdk] " + part + " :: m") << file;
}

TEST(CallSiteTest, MemberNamesComeOutOfCompilerSignatures) {
  // The name cannot be found by simply cutting at the first space or parenthesis. Return types may
  // contain spaces, as in "std::map<int, int>", parameter lists may nest, and "[with ...]" or
  // "::<lambda()>" may follow. Operators need care too: the "<" in "operator<" opens no template
  // list, and the space in "operator int" belongs to the name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"static void Velmo::Privacy::VelmoPrivacy::Init()", "Init"},
      {"void Velmo::Privacy::VelmoPrivacy::Run(int, const std::string&) const", "Run"},
      {"Velmo::Privacy::VelmoPrivacy::Run(int, const std::string&) const::<lambda()>", "Run"},
      {"Velmo::X::Run(int)::<lambda(auto:11)> [with auto:11 = int]", "Run"},
      {"static T Velmo::X::Get(T) [with T = int]", "Get"},
      {"void Velmo::Box<T>::Put(T) [with T = std::vector<int>]", "Put"},
      {"std::map<int, int> Velmo::X::Table()", "Table"},
      {"std::string Helper()", "Helper"},
      {"void Co(Co(int)::_Z2Coi.Frame*)", "Co"},  // a coroutine body
      {"Velmo::X::X()", "X"},
      {"Velmo::X::~X()", "~X"},
      {"bool Velmo::X::operator<(const Velmo::X&) const", "operator<"},
      {"Velmo::X::operator int() const", "operator int"},
      {"int main()", "main"},
      {"Init", "Init"},
  };
  for (auto& [signature, member] : cases) EXPECT_EQ(CallSite::MemberName(signature), member) << signature;
}

TEST_F(VelmoLoggerTest, CallbackThreadsLogWholeLinesAlongsideTheMainThread) {
  UseLevel(LogLevel::Warning);
  constexpr int kThreads = 4, kEach = 50;
  std::vector<std::thread> callbacks;
  for (int t = 0; t < kThreads; ++t)
    callbacks.emplace_back([] {
      for (int i = 0; i < kEach; ++i) {
        VelmoLogger::LogWarning("from a callback");
        // Below the Warning level, so it must add nothing. The count then comes to (4 + 1) * 50 =
        // 250 lines, 200 from the callbacks and 50 from the main thread.
        VelmoLogger::Log("dropped");
      }
    });
  for (int i = 0; i < kEach; ++i) VelmoLogger::LogWarning("from a callback");
  // The log is read only after the joins, when no callback can still be adding lines.
  for (auto& c : callbacks) c.join();
  auto texts = log_.Texts();
  ASSERT_EQ(texts.size(), size_t(kThreads + 1) * kEach);
  // TestBody is the method GoogleTest generates for a test, and it encloses both the thread lambda
  // and the main thread's loop. Comparing whole texts would also expose lines mixed together by
  // concurrent calls.
  for (auto& text : texts) EXPECT_EQ(text, "[23:07:09] [VelmoSdk] (VelmoLoggerTest.TestBody) :: from a callback");
}

TEST_F(VelmoLoggerTest, TheApiLoggerPassesTextThroughUngatedAndUnformatted) {
  // None silences even errors in VelmoLogger, so three lines arriving below show that the API
  // logger does not consult the level.
  UseLevel(LogLevel::None);
  Velmo::Utilities::VelmoLoggerForApi api;
  Velmo::Api::Core::ILogger& logger = api;
  logger.Log("plain info");
  logger.LogWarning("plain warning");
  logger.LogError("plain error");
  auto lines = log_.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "plain info");
  EXPECT_EQ(lines[0].type, engine::LogType::Info);
  EXPECT_EQ(lines[1].text, "plain warning");
  EXPECT_EQ(lines[1].type, engine::LogType::Warning);
  EXPECT_EQ(lines[2].text, "plain error");
  EXPECT_EQ(lines[2].type, engine::LogType::Error);
}

}  // namespace
