velmo_tests(platform_tests platform velmo_platform)
velmo_tests(runtime_tests Runtime velmo_runtime)
velmo_tests(app_tests app velmo_app)
velmo_tests(api_tests api velmo_api)
