/*
 * Checks how ads are blocked per network and ad type, by the device's model name and by its memory
 * size, from two JSON documents. The helper takes the documents through getters given to Init, and
 * a check compares them with the model and memory the engine reports. Blocks and unreadable
 * documents leave QA records, and the device model goes out as an analytics event. A parsed
 * document is held until a reset, so a test that tries several documents resets and starts the
 * helper for each.
 */
#include "Runtime/AdService/Core/AdBlockHelper.h"

#include <gtest/gtest.h>

#include <random>

#include "Runtime/AdService/Core/JsonParser.h"
#include "platform/engine/Application.h"
#include "tests/Runtime/AdService/AdServiceFixture.h"
#include "tests/Runtime/Test/QaRecords.h"

namespace {
using Velmo::AdService::Core::AdBlockHelper;
using Velmo::AdService::Core::JsonParser;

// The helper started on two documents the test writes, on a device whose model and memory the
// test sets, with QA logging on and the analytics events noted.
class AdBlockHelperTest : public ad_service_test::AdServiceFixture {
 protected:
  AdBlockHelperTest() { Start(); }
  void Start() {
    // The getters read the members when they are asked, so a test may fill in the documents after
    // the constructor has already started the helper.
    AdBlockHelper::Init([this] { ++deviceReads_; return device_; }, [this] { return ram_; },
                        [this](const std::string& name, const std::vector<firebase::Parameter>& parameters) {
                          events_.emplace_back(name, parameters);
                        });
  }
  // The helper looks at these facts at each check, so a test can change the device from row to row
  // without starting the helper again.
  void Device(const std::string& model, int ramMb) {
    engine::Application::Facts().deviceModel = model;
    engine::Application::Facts().systemMemorySizeMb = ramMb;
  }
  bool Blocked(const std::string& network, const std::string& type, int index = 0) {
    return AdBlockHelper::IsAdTypeBlocked(network, type, index);
  }
  std::vector<std::string> BlockRecords() {
    // Keeps the order in which the blocks happened, which the tests compare as a whole.
    std::vector<std::string> lines;
    for (const auto& view : qa_.Views("AD_BLOCKED")) lines.push_back(view.description);
    return lines;
  }

  std::string device_, ram_;
  // Tells a repeated question for the text from an answer out of the held document.
  int deviceReads_ = 0;
  std::vector<std::pair<std::string, std::vector<firebase::Parameter>>> events_;
  qa_test::QaSession qa_;
};

TEST_F(AdBlockHelperTest, TheDeviceRuleMatchesWholeModelNamesPerNetworkAndType) {
  // The list is split at commas, surrounding spaces are dropped and the empty entry between two
  // commas matches nothing. The keys are written in mixed case on purpose.
  device_ = R"({"ADMOB": {"banner": " Pixel 7 ,, SM-A105F "}, "applovin": {"All": "Moto G"}, "Extra": {"all": "x"}})";
  struct Row {
    const char* model;
    const char* network;
    const char* type;
    bool blocked;
  };
  // Networks and types match in any case, but a model must match exactly: neither sm-a105f nor the
  // shorter SM-A105 is blocked. An all entry covers each type of its network, while asking for all
  // is not answered by a banner entry. The network named extra is in the document and still has no
  // effect.
  const std::vector<Row> rows = {
      {"SM-A105F", "admob", "banner", true},    {"sm-a105f", "admob", "banner", false},
      {"SM-A105F", "AdMob", "BANNER", true},    {"SM-A105F", "admob", "inter", false},
      {"SM-A105", "admob", "banner", false},    {"Pixel 7", "admob", "banner", true},
      {"Moto G", "applovin", "rewarded", true}, {"Moto G", "applovin", "all", true},
      {"Moto G", "admob", "banner", false},     {"x", "extra", "banner", false},
      {"SM-A105F", "unknown", "banner", false}, {"SM-A105F", "admob", "all", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.model) + " " + row.network + " " + row.type);
    Device(row.model, 8192);
    EXPECT_EQ(Blocked(row.network, row.type), row.blocked);
  }
  EXPECT_EQ(BlockRecords().front(), "admob banner blocked on this device (device_model): model=SM-A105F ram=8192MB");
}

TEST_F(AdBlockHelperTest, TheMemoryRuleMatchesInclusiveRangesAndKeyedPositions) {
  // A type holds either a plain list of ranges or a map whose keys name positions, such as
  // rewarded_2 for index 2. The malformed ranges under AmazonAPS are skipped without spoiling the
  // valid one behind them.
  ram_ = R"({
    "Applovin": {"all": [" 0 - 3072 "]},
    "Admob": {"banner": ["", "1024-2048"], "rewarded": {"rewarded_2": ["0-9999"]}, "inter": {"Inter_1": ["0-9999"]}},
    "AmazonAPS": {"all": ["2048-", "-5-100", "1-2-3", "a-b", "4000 - 5000"], "inter": {"all": ["0-99999"]}},
    "PlayGap": {"all": [], "inter": {}, "rewarded": {"all": ["0-100", "0-99999"]}}
  })";
  struct Row {
    int ram;
    const char* network;
    const char* type;
    int index;
    bool blocked;
  };
  // Both ends of a range belong to it: 3072 is blocked by 0 - 3072 and 3073 is not. Position keys
  // are matched with their case, so Inter_1 does not answer for index 1. An all key inside the map
  // covers any position, as index 5 of playgap shows.
  const std::vector<Row> rows = {
      {3072, "applovin", "banner", 0, true},    {3072, "applovin", "rewarded", 0, true},
      {0, "applovin", "all", 0, true},          {3073, "applovin", "inter", 0, false},
      {1024, "admob", "Banner", 0, true},       {2049, "admob", "banner", 0, false},
      {3000, "admob", "rewarded", 2, true},     {3000, "admob", "rewarded", 1, false},
      {3000, "admob", "rewarded", 3, false},    {3000, "admob", "rewarded", 0, false},
      {3000, "admob", "inter", 1, false},       {3000, "amazonaps", "banner", 0, false},
      {4500, "amazonaps", "banner", 0, true},   {3000, "amazonaps", "inter", 0, true},
      {3000, "playgap", "inter", 0, false},     {3000, "playgap", "rewarded", 5, true},
      {3000, "playgap", "banner", 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.ram) + " " + row.network + " " + row.type + " " + std::to_string(row.index));
    Device("Any", row.ram);
    EXPECT_EQ(Blocked(row.network, row.type, row.index), row.blocked);
  }
}

TEST_F(AdBlockHelperTest, BothRulesRunAndTheRecordNamesWhichBlocked) {
  device_ = R"({"Admob": {"all": "SM-A105F"}})";
  ram_ = R"({"Admob": {"all": ["0-2048"]}, "AppOpen": {"all": ["0-2048"]}})";
  Device("SM-A105F", 2048);
  // Model and memory both match, and the record names both, so the second rule is still evaluated
  // after the first has blocked.
  EXPECT_TRUE(Blocked("admob", "banner"));
  EXPECT_TRUE(Blocked("appopen", "all"));
  Device("Other", 2048);
  EXPECT_TRUE(Blocked("admob", "inter"));
  // 4096 MB lies outside 0-2048, which leaves the model as the only reason.
  Device("SM-A105F", 4096);
  EXPECT_TRUE(Blocked("admob", "rewarded"));
  EXPECT_EQ(BlockRecords(), (std::vector<std::string>{
                                "admob banner blocked on this device (device_model+ram): model=SM-A105F ram=2048MB",
                                "appopen all blocked on this device (ram): model=SM-A105F ram=2048MB",
                                "admob inter blocked on this device (ram): model=Other ram=2048MB",
                                "admob rewarded blocked on this device (device_model): model=SM-A105F ram=4096MB",
                            }));
}

TEST_F(AdBlockHelperTest, AnUnreadableDocumentAnswersNotBlockedIsLoggedAtEveryCheckAndReportedOnce) {
  struct Case {
    const char* name;
    std::string device, ram;
  };
  // In the first case the memory document is valid and would block 2048 MB by itself. The answer
  // is still not blocked, so an unreadable device document decides the whole check.
  const std::vector<Case> cases = {
      {"device text not JSON", "{not json", R"({"Admob": {"all": ["0-99999"]}})"},
      {"network of the wrong type", R"({"Admob": "SM-A105F"})", ""},
      {"model list of the wrong type", R"({"Admob": {"banner": ["SM-A105F"]}})", ""},
      {"null list in a keyed map", "", R"({"Admob": {"inter": {"all": null}}})"},
      {"range entry of the wrong type", "", R"({"Admob": {"all": [5]}})"},
      {"document an array", "[]", ""},
  };
  Device("SM-A105F", 2048);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset drops the held documents and the note that the error has been reported. Without it
    // only the first case could leave a QA record.
    ResetAdState();
    qa_.Reset();
    qa_test::QaSession::SetQa(true);
    Start();
    device_ = c.device;
    ram_ = c.ram;
    // Cleared after the start, so the exceptions counted below come from the two checks alone.
    log_.Clear();
    EXPECT_FALSE(Blocked("admob", "inter"));
    EXPECT_FALSE(Blocked("admob", "inter"));
    EXPECT_EQ(log_.Texts(engine::LogType::Exception).size(), 2u);
    EXPECT_EQ(qa_.Views("AD_BLOCK_CONFIG_ERROR").size(), 1u);
    EXPECT_TRUE(BlockRecords().empty());
  }
}

TEST_F(AdBlockHelperTest, AnEmptyTextIsAskedAgainAndAParsedDocumentIsHeld) {
  Device("SM-A105F", 2048);
  EXPECT_FALSE(Blocked("admob", "banner"));
  EXPECT_FALSE(Blocked("admob", "banner"));
  // An empty text is not held as a document, so each of the two checks asked for it again.
  EXPECT_EQ(deviceReads_, 2);
  device_ = R"({"Admob": {"banner": "SM-A105F"}})";
  EXPECT_TRUE(Blocked("admob", "banner"));
  device_ = R"({"Admob": {"banner": ""}})";
  EXPECT_TRUE(Blocked("admob", "banner"));
  // The third read found a document, and the fourth check used it without asking. The changed text
  // is therefore not seen.
  EXPECT_EQ(deviceReads_, 3);

  AdBlockHelper::ResetForTesting();
  device_ = R"({"Admob": {"banner": "SM-A105F"}})";
  EXPECT_FALSE(Blocked("admob", "banner"));  // nothing is blocked before Init
}

TEST_F(AdBlockHelperTest, TheDeviceModelEventGoesOutOnceAcrossLaunches) {
  Device("SM-A105F", 3072);
  AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].first, "c_deviceModel");
  // The model is sent as text and the memory as a 64-bit integer.
  EXPECT_EQ(events_[0].second, (std::vector<firebase::Parameter>{{"deviceModel", std::string("SM-A105F")},
                                                                  {"deviceRam", std::int64_t{3072}}}));
  // Restarting and resetting imitate the next launch. What stops the second event must therefore
  // be stored outside the helper's own memory.
  Restart();
  ResetAdState();
  Start();
  Device("SM-A105F", 3072);
  AdBlockHelper::LogDeviceModelIfNotLoggedBefore();
  EXPECT_EQ(events_.size(), 1u);
  // The log line is written at both launches; only the event is held back.
  EXPECT_EQ(log_.Count("c_deviceModel : deviceModel: 'SM-A105F' deviceRam: '3072'"), 2u);
}

TEST_F(AdBlockHelperTest, TheExampleDocumentsParseAndBlockNothing) {
  device_ = AdBlockHelper::BLOCK_DEVICE_LIST_JSON;
  ram_ = AdBlockHelper::BLOCK_RAM_LIST_JSON;
  for (const char* network : {"admob", "applovin", "amazonaps", "odeeo", "immersiveads", "appopen", "audiomob",
                              "adinmo", "playgap"})
    for (const char* type : {"all", "banner", "inter", "rewarded"}) EXPECT_FALSE(Blocked(network, type, 1));
  // Without this check the answers above could also come from documents that failed to parse,
  // since those block nothing either.
  EXPECT_TRUE(qa_.Views("AD_BLOCK_CONFIG_ERROR").empty());
  auto ram = JsonParser::ParseRamBlocked(ram_);
  ASSERT_TRUE(ram && ram->Admob && ram->Admob->Rewarded);
  EXPECT_EQ(ram->Admob->Rewarded->size(), 4u);
}

// Mutated and random documents never crash either parser, and a check on them never blocks
// unless the document really parses.
TEST_F(AdBlockHelperTest, MutatedDocumentsNeverCrashAndMalformedOnesAnswerNotBlocked) {
  // The seed is fixed, and the standard defines this generator's sequence, so a failing document
  // comes up again on the next run.
  std::mt19937 random(20261227);
  const std::string seeds[] = {AdBlockHelper::BLOCK_DEVICE_LIST_JSON, AdBlockHelper::BLOCK_RAM_LIST_JSON,
                               R"({"Admob":{"all":["0-99999"],"inter":{"inter_1":["1-2"]}}})"};
  // Mostly JSON punctuation, digits and letters of its literals, so that many edits change the
  // structure and not just a name.
  const std::string alphabet = "{}[]\",:- 0123456789aAlnu\\";
  Device("SM-A105F", 2048);
  for (int round = 0; round < 1500; ++round) {
    std::string text = seeds[round % 3];
    int edits = 1 + static_cast<int>(random() % 6);
    // Erasing can use up the text, and the remainder below needs a length above zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = alphabet[random() % alphabet.size()]; break;
        // Near the end fewer characters may be left than asked for; erase then stops at the end.
        case 1: text.erase(at, 1 + random() % 4); break;
        default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
      }
    }
    bool parses = true;
    // Counts as parsed only when both parsers accept the text. Any exception other than a runtime
    // error escapes and fails the test.
    try {
      (void)JsonParser::ParseDeviceBlocked(text);
      (void)JsonParser::ParseRamBlocked(text);
    } catch (const std::runtime_error&) {
      parses = false;
    }
    // Without a reset the helper would go on answering from a document held since an earlier
    // round.
    ResetAdState();
    Start();
    device_ = text;
    ram_ = text;
    bool blocked = Blocked("admob", "inter", 1);
    // Only this direction is checked: a document that parses may block or not, depending on what
    // the edits left in it.
    if (!parses) {
      EXPECT_FALSE(blocked) << text;
    }
  }
  // A hundred thousand open brackets must end in an ordinary exception. A parser that followed
  // them by recursion without a limit could run out of stack.
  std::string deep(100000, '[');
  EXPECT_THROW(JsonParser::ParseRamBlocked(deep), std::runtime_error);
}

}  // namespace
