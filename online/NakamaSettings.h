#pragma once
#include <string>

namespace sudoku {

// Where the game server is and the key the client presents. The values come from a settings
// asset among the built-in resources (one for production, one for testing); the key is never
// written in code.
class NakamaSettings {
 public:
  static constexpr const char* ProductionAsset = "Settings/NakamaSettingsProduction";
  static constexpr const char* TestAsset = "Settings/NakamaSettingsTest";

  NakamaSettings() = default;
  NakamaSettings(std::string scheme, std::string host, int port, std::string serverKey);
  // Reads a settings asset; a missing asset or member keeps the default. Throws on a broken asset.
  static NakamaSettings Load(const std::string& assetName);

  const std::string& Scheme() const { return scheme; }
  const std::string& Host() const { return host; }
  int Port() const { return port; }
  const std::string& ServerKey() const { return serverKey; }

 private:
  std::string scheme = "http";
  std::string host = "127.0.0.1";
  int port = 7350;
  std::string serverKey;
};

}  // namespace sudoku
