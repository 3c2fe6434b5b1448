# The libraries, in dependency order. A folder gets a target once it holds code.
velmo_library(velmo_platform platform Threads::Threads nlohmann_json::nlohmann_json CURL::libcurl OpenSSL::SSL OpenSSL::Crypto)
target_precompile_headers(velmo_platform PUBLIC <nlohmann/json.hpp> <string> <vector> <functional> <memory>)
velmo_library(velmo_runtime Runtime velmo_platform)
velmo_library(velmo_app app velmo_runtime velmo_platform)
velmo_library(velmo_api api velmo_platform)
