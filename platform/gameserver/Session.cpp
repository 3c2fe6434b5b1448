/*
 * Turns session claims into token text and back. MakeToken writes them as JSON in hex behind a
 * fixed prefix, and the constructor runs Decode to reverse those steps. A text that can't be
 * decoded raises no error there; it leaves the user id empty, which Restore reads as failure and
 * answers with null.
 */
#include "platform/gameserver/Session.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace gameserver {
namespace {
constexpr char kPrefix[] = "gs1.";
constexpr char kHex[] = "0123456789abcdef";

std::string ToHex(const std::string& bytes) {
  std::string out;
  // Unsigned, so that bytes from 0x80 up still give a table index from 0 to 15: 0xC3 becomes "c3".
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Appends to out as it goes, so out may hold part of the bytes when this returns false.
bool FromHex(const std::string& hex, std::string& out) {
  if (hex.size() % 2) return false;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += char(hi * 16 + lo);
  }
  return true;
}
}  // namespace

int64_t UnixNow() {
  auto now = engine::Engine::Current().clock().UtcNow();
  return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

Session::Session(std::string authToken, std::string refreshToken, bool created)
    : authToken_(std::move(authToken)), refreshToken_(std::move(refreshToken)), created_(created) {
  Decode();
}

std::shared_ptr<Session> Session::Restore(const std::string& authToken, const std::string& refreshToken) {
  auto session = std::make_shared<Session>(authToken, refreshToken, false);
  return session->userId_.empty() ? nullptr : session;
}

std::string Session::MakeToken(const std::string& userId, const std::string& username, int64_t issuedAt,
                               int64_t expiresAt, const std::map<std::string, std::string>& vars,
                               const std::string& nonce) {
  nlohmann::json claims = {{"uid", userId}, {"usn", username}, {"iat", issuedAt},
                           {"exp", expiresAt}, {"vrs", vars}, {"tid", nonce}};
  return kPrefix + ToHex(claims.dump());
}

bool Session::Decode() {
  if (authToken_.rfind(kPrefix, 0) != 0) return false;
  std::string text;
  // sizeof counts the closing zero byte, hence 5 - 1 = 4 characters to skip.
  if (!FromHex(authToken_.substr(sizeof(kPrefix) - 1), text)) return false;
  auto claims = nlohmann::json::parse(text, nullptr, false);
  if (!claims.is_object()) return false;
  try {
    userId_ = claims.at("uid").get<std::string>();
    username_ = claims.at("usn").get<std::string>();
    createTime_ = claims.at("iat").get<int64_t>();
    expireTime_ = claims.at("exp").get<int64_t>();
    vars_ = claims.at("vrs").get<std::map<std::string, std::string>>();
  } catch (const nlohmann::json::exception&) {
    // The user id may be set before a later claim fails, and Restore would then accept the
    // session.
    userId_.clear();
    return false;
  }
  return true;
}

// The expiry second itself counts as expired: at 100, a session with expiry 100 is over.
bool Session::IsExpired() const { return HasExpired(UnixNow()); }

}  // namespace gameserver
