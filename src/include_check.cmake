# Includes that the include roots cannot refuse: a quoted include is looked up beside the
# including file first, and a path may climb out of any folder, also out of an include view.
# By a bare name a source file includes its own header ("house.cpp": "house.h") and nothing
# else, since beside a room live other rooms; every other include is written from src/
# ("core/game.h"), and none climbs ("../town/house.h", "story/../town/house.h").
#   cmake -DFILES="file;file;..." [-DSTAMP=file] -P include_check.cmake
set(problems "")
foreach(file ${FILES})
  get_filename_component(stem ${file} NAME_WE)
  get_filename_component(ext ${file} EXT)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*" "\\1" included "${line}")
    if(included MATCHES "(^|/)\\.\\.?(/|$)")
      string(APPEND problems "${file}: includes \"${included}\", which climbs out of its folder\n")
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"" AND NOT included MATCHES "/"
           AND NOT (ext STREQUAL ".cpp" AND included STREQUAL "${stem}.h"))
      string(APPEND problems
             "${file}: includes \"${included}\" from beside it; write it from src/ (\"core/...\")\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
