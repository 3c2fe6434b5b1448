/*
 * Builds unsigned tokens, reads and writes files as raw bytes, and sets up the process-wide state
 * a session test runs against. The fixture's constructor points the service addresses at the
 * loopback server and its destructor puts the defaults back, so two fixtures must not be alive at
 * once in one process.
 */
#include "tests/api/session/SessionTestSupport.h"

#include <fstream>
#include <sstream>

#include "api/facade/ApiUtil.h"

namespace session_testing {

std::string Base64Url(const std::string& bytes) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  unsigned buffer = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    buffer = (buffer << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(buffer >> bits) & 0x3F]);
    }
  }
  // Two or four bits remain when the length is not a multiple of three; they fill the top of one
  // last character, and no '=' follows. The single byte 0x4D gives "T", then "Q".
  if (bits > 0) out.push_back(kAlphabet[(buffer << (6 - bits)) & 0x3F]);
  return out;
}

std::string JwtWithPayload(const std::string& payloadJson) {
  return Base64Url(R"({"alg":"none","typ":"JWT"})") + "." + Base64Url(payloadJson) + ".c2lnbmF0dXJl";
}

std::string JwtExpiringAt(const std::string& expText) { return JwtWithPayload(R"({"sub":"device","exp":)" + expText + "}"); }

std::string ReadText(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, just like an empty file.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

SessionFixture::SessionFixture() {
  auto addresses = Velmo::Api::ServiceAddresses::Defaults();
  // An address missing from this list would keep its default and bypass the loopback server.
  for (std::string* address : {&addresses.AuthServer, &addresses.Profile, &addresses.ProfanityCheck, &addresses.Game,
                               &addresses.Level, &addresses.ExternalEvent, &addresses.AdEvent, &addresses.Config,
                               &addresses.CrossPromotion, &addresses.Tournament, &addresses.Leaderboard,
                               &addresses.UserService,
                               &addresses.RewardApi, &addresses.ProxyCheckApi})
    *address = server_.BaseUrl();
  Velmo::Api::ServiceAddresses::Set(addresses);
}

SessionFixture::~SessionFixture() {
  Velmo::Api::ApiUtil::ResetForTesting();
  Velmo::Api::ServiceAddresses::Set(Velmo::Api::ServiceAddresses::Defaults());
}

// An empty text in the list would fail on each captured line, since find("") matches at 0.
void SessionFixture::ExpectNoLineHolds(const std::vector<std::string>& secrets) const {
  for (const auto& line : logger_->Lines())
    for (const auto& secret : secrets) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  for (const auto& text : log_.Texts())
    for (const auto& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << text;
}

}  // namespace session_testing
