velmo_tests(platform_tests platform velmo_platform)
velmo_tests(runtime_tests Runtime velmo_runtime velmo_qa_records)
velmo_tests(app_tests app velmo_app)
# The test framework parsed once (precompiled headers hold no header of ours: a cache shared by
# several checkouts could hand one checkout's compiled headers to another). The team tests
# compile file by file: joined, they trip a false string-overread warning.
velmo_tests(api_tests api velmo_api PRECOMPILE <gtest/gtest.h> <gmock/gmock.h>)
velmo_unity_by_folder(api_tests 12 EXCLUDE tests/api/team)
velmo_tests(online_tests online velmo_game_fixtures)
velmo_tests(save_tests save velmo_save)
# The analytics fixture it shares reads the QA records that delivery took in.
velmo_tests(integration_tests integration velmo_integration velmo_qa_records)
velmo_tests(screens_tests screens velmo_game_fixtures)
# The composition root, and the app itself driven through a pseudo-terminal.
velmo_tests(apps_tests apps velmo_game_fixtures util)
target_compile_definitions(apps_tests PRIVATE SUDOKU_APP="$<TARGET_FILE:sudoku>")
add_dependencies(apps_tests sudoku)
