velmo_bench(bench_engine velmo_platform velmo_runtime)
velmo_bench(bench_dispatch velmo_runtime velmo_platform)
velmo_bench(bench_decode velmo_api)
# Beside the runtime, hand-written clients over libcurl and cpp-httplib.
velmo_bench(bench_request velmo_api velmo_platform velmo_loopback PkgConfig::CPP_HTTPLIB CURL::libcurl nlohmann_json::nlohmann_json)
velmo_bench(bench_remote_config velmo_runtime velmo_platform)
velmo_bench(bench_screens velmo_apps)
velmo_bench(bench_services velmo_apps)
