# The game's layers, each a target that sees only what it may use, so that a wrong include fails
# to build:
#   core       the standard library only: no story, no room, no Qt
#   story      the core and the story steps
#   rooms      the core, the story steps and the save record; no other room, no Qt
#   platform   the core and the platform's own folders (platform/qt, platform/gst, platform/files,
#              platform/player);
#              no story, no room
#   wiring     the scene directory and the start of the program: everything
#   app        the desktop program: everything
# A layer's include root is a view of src/ holding just the folders (or files) it may use.

set(KYRVO_INCLUDE_VIEWS ${CMAKE_BINARY_DIR}/include-views)

# kyrvo_include_view(name path...): a view of src/ with the given folders or files in it.
function(kyrvo_include_view name)
  set(view ${KYRVO_INCLUDE_VIEWS}/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(path ${ARGN})
    get_filename_component(parent ${view}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${view}/${path} SYMBOLIC)
  endforeach()
endfunction()

kyrvo_include_view(core core)
kyrvo_include_view(story story)
kyrvo_include_view(save_record persistence/save_record.h)
kyrvo_include_view(platform platform/qt platform/gst platform/files platform/player)

# One door stays open to the compiler whatever the include roots: a quoted include is looked up
# beside the including file first, so a room could reach a neighbour in its own folder
# ("house.h"), and any file could climb out of its folder ("../town/house.h", also through a
# view: "story/../town/house.h"). The check closes it for every file under src/: includes are
# written from src/ ("core/game.h"), a source file includes its own header by its bare name, and
# no include climbs. Whatever is added under src/ (a new room folder too) is checked.
file(GLOB_RECURSE KYRVO_CHECKED_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
set(KYRVO_INCLUDE_CHECK_SCRIPT ${PROJECT_SOURCE_DIR}/src/include_check.cmake)
set(KYRVO_INCLUDE_CHECK ${CMAKE_BINARY_DIR}/include_check.stamp)
add_custom_command(
  OUTPUT ${KYRVO_INCLUDE_CHECK}
  COMMAND ${CMAKE_COMMAND} "-DFILES=${KYRVO_CHECKED_SOURCES}" -DSTAMP=${KYRVO_INCLUDE_CHECK}
          -P ${KYRVO_INCLUDE_CHECK_SCRIPT}
  DEPENDS ${KYRVO_CHECKED_SOURCES} ${KYRVO_INCLUDE_CHECK_SCRIPT}
  COMMENT "Includes are written from src/ and never climb"
  VERBATIM)
add_custom_target(kyrvo_include_check DEPENDS ${KYRVO_INCLUDE_CHECK})
