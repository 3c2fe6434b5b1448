velmo_tests(platform_tests platform velmo_platform)
velmo_tests(runtime_tests Runtime velmo_runtime)
velmo_tests(app_tests app velmo_app)
# The test framework parsed once (precompiled headers hold no header of ours: a cache shared by
# several checkouts could hand one checkout's compiled headers to another). The team tests
# compile file by file: joined, they trip a false string-overread warning.
velmo_tests(api_tests api velmo_api PRECOMPILE <gtest/gtest.h> <gmock/gmock.h>)
velmo_unity_by_folder(api_tests 12 EXCLUDE tests/api/team)
velmo_tests(online_tests online velmo_online velmo_save velmo_app)
velmo_tests(save_tests save velmo_save)
velmo_tests(integration_tests integration velmo_integration)
# The analytics fixture it shares reads the QA records that delivery took in.
target_sources(integration_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Runtime/Test/QaRecords.cpp)
velmo_tests(screens_tests screens velmo_screens velmo_app velmo_online velmo_save)
target_sources(screens_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/online/OnlineFixture.cpp)
# The app itself, driven through a pseudo-terminal.
velmo_tests(apps_tests apps velmo_platform util)
target_compile_definitions(apps_tests PRIVATE SUDOKU_APP="$<TARGET_FILE:sudoku>")
add_dependencies(apps_tests sudoku)
