# The story explorer (headless, on the scripted platform) and the monkey (on the real windows).
add_library(kyrvo_explore STATIC
  ${CMAKE_CURRENT_LIST_DIR}/analysis.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/explore_platform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hint_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rewind_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/offered_actions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reach.cpp
  ${CMAKE_CURRENT_LIST_DIR}/replay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search.cpp
  ${CMAKE_CURRENT_LIST_DIR}/situation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/walkthrough.cpp
)
target_include_directories(kyrvo_explore PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kyrvo_explore PUBLIC kyrvo_testsupport)
kyrvo_compile_in_units(kyrvo_explore)

add_executable(kyrvo-explore ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(kyrvo-explore PRIVATE kyrvo_explore)
set_target_properties(kyrvo-explore PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The monkey plays the real windows (offscreen), so it needs the Qt front end.
if(TARGET kyrvo_qt)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(kyrvo-monkey ${CMAKE_CURRENT_LIST_DIR}/monkey.cpp)
  target_link_libraries(kyrvo-monkey PRIVATE kyrvo_qt kyrvo_testsupport Qt6::Test)
  set_target_properties(kyrvo-monkey PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()

# The explorer's own tests on a toy game, and the bounded search of the story: the victory and
# the reviewed dead ends hold, nothing fails, and the shortest victory passes as a walkthrough.
find_package(GTest REQUIRED)
add_executable(kyrvo-explore-tests ${CMAKE_CURRENT_LIST_DIR}/tests/explorer_test.cpp)
target_link_libraries(kyrvo-explore-tests PRIVATE kyrvo_explore GTest::gtest_main)
add_test(NAME explore_toy COMMAND kyrvo-explore-tests)
add_test(NAME explore_menu COMMAND kyrvo-explore --menu --strict)
add_test(NAME explore_menu_english COMMAND kyrvo-explore --menu --strict --lang en)
if(KYRVO_SANITIZE)
  # Under the sanitizers the whole bounded search would take minutes: a part of it, for failures.
  add_test(NAME explore_story_part COMMAND kyrvo-explore --quick --max-situations 2000)
else()
  add_test(NAME explore_story
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/check.sh $<TARGET_FILE:kyrvo-explore>
                   $<TARGET_FILE:kyrvo-walk> ${CMAKE_CURRENT_LIST_DIR}/dead-ends.quick.txt
                   ${CMAKE_CURRENT_BINARY_DIR}/explore)
endif()
