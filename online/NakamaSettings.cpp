/*
 * Loads connection settings from a JSON resource over built-in defaults. A missing resource or
 * member is tolerated, while malformed JSON or a wrongly typed member raises an error that names
 * only the asset.
 */
#include "online/NakamaSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/Engine.h"

namespace sudoku {

NakamaSettings::NakamaSettings(std::string scheme, std::string host, int port, std::string serverKey)
    : scheme(std::move(scheme)), host(std::move(host)), port(port), serverKey(std::move(serverKey)) {}

NakamaSettings NakamaSettings::Load(const std::string& assetName) {
  NakamaSettings settings;
  auto text = engine::Engine::Current().resources().LoadText(assetName);
  if (!text) return settings;
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // fails the next check.
  auto asset = nlohmann::json::parse(*text, nullptr, false);
  if (!asset.is_object()) throw std::runtime_error("The game-server settings asset " + assetName + " is not an object.");
  try {
    // An absent member keeps its default: {"port":443} changes the port alone, while
    // {"port":"443"} throws.
    settings.scheme = asset.value("scheme", settings.scheme);
    settings.host = asset.value("host", settings.host);
    settings.port = asset.value("port", settings.port);
    settings.serverKey = asset.value("serverKey", settings.serverKey);
  } catch (const nlohmann::json::exception&) {
    // The message of a type error could quote a value; the key must stay out of logs.
    throw std::runtime_error("The game-server settings asset " + assetName + " holds a member of the wrong type.");
  }
  return settings;
}

}  // namespace sudoku
