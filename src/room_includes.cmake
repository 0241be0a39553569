# A room sees the core, the story steps and the save record through its include roots, and no
# other room's folder. One door stays open to the compiler: a quoted include is looked up beside
# the including file first, so a room could reach a neighbour in its own folder ("house.h") or
# climb out of it ("../town/house.h"). This check closes it: by a relative name a room includes
# its own header and nothing else.
#   cmake -DROOMS="file;file;..." -DSTAMP=file -P room_includes.cmake
set(problems "")
foreach(file ${ROOMS})
  get_filename_component(stem ${file} NAME_WE)
  get_filename_component(ext ${file} EXT)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    if(included MATCHES "^(core|story)/" OR included STREQUAL "persistence/save_record.h")
      continue()
    endif()
    if(ext STREQUAL ".cpp" AND included STREQUAL "${stem}.h")
      continue()
    endif()
    string(APPEND problems "${file}: includes \"${included}\"; rooms open each other by name\n")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
file(TOUCH ${STAMP})
