#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace gameserver {

// A signed-in session as the client holds it: the token text the server issued and what it
// carries (user, username, issue and expiry time in Unix seconds, session variables). Expiry is
// read on the engine's UTC clock, so tests move it with virtual time.
class Session {
 public:
  Session(std::string authToken, std::string refreshToken, bool created);

  // A session from a stored token text; null when the text is not a token.
  static std::shared_ptr<Session> Restore(const std::string& authToken, const std::string& refreshToken = "");
  // The token text for these claims (the server's side).
  static std::string MakeToken(const std::string& userId, const std::string& username, int64_t issuedAt,
                               int64_t expiresAt, const std::map<std::string, std::string>& vars,
                               const std::string& nonce);

  const std::string& AuthToken() const { return authToken_; }
  const std::string& RefreshToken() const { return refreshToken_; }
  const std::string& UserId() const { return userId_; }
  const std::string& Username() const { return username_; }
  int64_t CreateTime() const { return createTime_; }
  int64_t ExpireTime() const { return expireTime_; }
  const std::map<std::string, std::string>& Vars() const { return vars_; }
  // The account was made by the authentication that gave this session.
  bool Created() const { return created_; }
  bool IsExpired() const;
  bool HasExpired(int64_t unixSeconds) const { return unixSeconds >= expireTime_; }

 private:
  bool Decode();

  std::string authToken_, refreshToken_, userId_, username_;
  int64_t createTime_ = 0, expireTime_ = 0;
  std::map<std::string, std::string> vars_;
  bool created_;
};

using SessionPtr = std::shared_ptr<const Session>;
using SessionVars = std::map<std::string, std::string>;

// Now on the engine's UTC clock, in Unix seconds.
int64_t UnixNow();

}  // namespace gameserver
