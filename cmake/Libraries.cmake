# The libraries, lowest layer first (the README's layer table); each links only the ones below it.
# A folder gets a target once it holds code.
velmo_library(velmo_platform platform Threads::Threads nlohmann_json::nlohmann_json CURL::libcurl OpenSSL::SSL OpenSSL::Crypto)
target_precompile_headers(velmo_platform PUBLIC <nlohmann/json.hpp> <string> <vector> <functional> <memory>)
# Only the engine knows where the checkout's assets are, so no other object depends on the path.
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/engine/Engine.cpp PROPERTIES
  COMPILE_DEFINITIONS VELMO_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
velmo_library(velmo_api api velmo_platform)
# The session layer's files repeat file-local helper names (overloads of one name would mix).
velmo_unity_by_folder(velmo_api 12 EXCLUDE api/session)
# The runtime reads the clients' process-wide JSON defaults (api/client/model/).
velmo_library(velmo_runtime Runtime velmo_api velmo_platform)
velmo_library(velmo_game game velmo_platform)
velmo_library(velmo_app app velmo_runtime velmo_platform)
velmo_library(velmo_online online velmo_app velmo_game velmo_runtime velmo_platform)
velmo_library(velmo_screens screens velmo_online velmo_app velmo_platform)
velmo_library(velmo_save save velmo_online velmo_platform)
velmo_library(velmo_integration integration velmo_screens velmo_save velmo_online velmo_app velmo_runtime velmo_api velmo_platform)
# The composition root; the terminal view and the executable's main build in apps/.
velmo_library(velmo_apps apps velmo_integration velmo_screens velmo_save velmo_online velmo_app velmo_runtime velmo_api velmo_platform
  EXCLUDE main.cpp TerminalView.cpp)
# The local back end serves HTTP; private, so cpp-httplib's compile flags stay in the root.
target_link_libraries(velmo_apps PRIVATE PkgConfig::CPP_HTTPLIB)
