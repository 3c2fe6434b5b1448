# The libraries, in dependency order. A folder gets a target once it holds code.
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
# Online play and the screens it calls on reach each other (same layer); CMake links the pair.
velmo_library(velmo_online online velmo_screens velmo_game velmo_runtime velmo_platform)
velmo_library(velmo_screens screens velmo_online velmo_app velmo_platform)
velmo_library(velmo_save save velmo_online velmo_platform)
velmo_library(velmo_app app velmo_screens velmo_save velmo_online velmo_runtime velmo_platform)
# The app's local back end serves HTTP; private, so cpp-httplib's compile flags stay in the app.
target_link_libraries(velmo_app PRIVATE PkgConfig::CPP_HTTPLIB)
velmo_library(velmo_integration integration velmo_runtime velmo_platform)
