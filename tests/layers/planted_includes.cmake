# Plants one wrong include per layer and passes only when each is refused. A planted file
# includes first what its layer may see, then, on the line marked "// planted", what it may not:
#   <layer>:<file>   compiled (syntax only) with the layer's include roots and flags, read from
#                    <FLAGS>/<layer>.flags: the compiler must fail on the planted include itself,
#                    having found every include above it;
#   check:<file>     given to the include check (what no include root can refuse): it must
#                    name the planted include and no other.
#   cmake -DCOMPILER=c++ -DFLAGS=dir -DPLANTED=dir -DCHECK=include_check.cmake
#         -DCASES="layer:file;..." -P planted_includes.cmake
# Whether the output refuses the include: the compiler did not find it (GCC's words or Clang's),
# or the include check named it.
function(refusal layer out included result)
  if(layer STREQUAL "check")
    string(FIND "${out}" "\"${included}\"" at)
  else()
    string(FIND "${out}" "${included}: No such file or directory" at)
    if(at EQUAL -1)
      string(FIND "${out}" "'${included}' file not found" at)
    endif()
  endif()
  if(at EQUAL -1)
    set(${result} NO PARENT_SCOPE)
  else()
    set(${result} YES PARENT_SCOPE)
  endif()
endfunction()

cmake_minimum_required(VERSION 3.25)

set(failures "")
set(refused 0)
list(LENGTH CASES total)
foreach(case ${CASES})
  string(REGEX REPLACE ":.*" "" layer "${case}")
  string(REGEX REPLACE "^[^:]*:" "" name "${case}")
  set(file ${PLANTED}/${name})
  file(STRINGS ${file} includes REGEX "^#include")
  set(planted "")
  set(allowed "")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include [\"<]([^\">]*)[\">].*" "\\1" included "${line}")
    if(line MATCHES "// planted")
      set(planted ${included})
    else()
      list(APPEND allowed ${included})
    endif()
  endforeach()
  if(NOT planted)
    string(APPEND failures "${name}: no line marked as planted\n")
    continue()
  endif()
  if(layer STREQUAL "check")
    execute_process(COMMAND ${CMAKE_COMMAND} -DFILES=${file} -P ${CHECK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  else()
    file(STRINGS ${FLAGS}/${layer}.flags flags)
    execute_process(COMMAND ${COMPILER} ${flags} -fsyntax-only ${file}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  endif()
  refusal(${layer} "${out}" ${planted} found)
  if(rc EQUAL 0 OR NOT found)
    string(APPEND failures "${name} (${layer}): \"${planted}\" was not refused\n${out}\n")
    continue()
  endif()
  set(blamed "")
  foreach(included ${allowed})
    refusal(${layer} "${out}" ${included} found)
    if(found)
      list(APPEND blamed ${included})
    endif()
  endforeach()
  if(blamed)
    string(APPEND failures
           "${name} (${layer}): refused too what the layer may use: ${blamed}\n${out}\n")
    continue()
  endif()
  math(EXPR refused "${refused} + 1")
endforeach()
message(STATUS "${refused} of ${total} planted includes refused")
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
