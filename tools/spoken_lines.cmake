# Writes the C++ table of every recorded line's words (src/story/spoken_lines.h) from the
# sources the recordings are synthesised from, so the subtitles say what the voices say.
#   cmake -DSOUNDS=assets/sounds -DOUT=spoken_lines_table.cpp -P spoken_lines.cmake
# Each SOUNDS/NAME.say gives the speaker on its first line and the words below it, read the
# way make_speech.sh reads them; SOUNDS/voices.txt gives each speaker's words per minute.

file(READ "${SOUNDS}/voices.txt" voices)
string(REPLACE "\n" ";" voice_lines "${voices}")
foreach(line IN LISTS voice_lines)
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  string(REGEX MATCH "^[ \t]*([^ \t]+)[ \t]+[^ \t]+[ \t]+[0-9]+[ \t]+([0-9]+)" found "${line}")
  if(found)
    set("wpm_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endif()
endforeach()

file(GLOB says "${SOUNDS}/*.say")
list(SORT says)
set(rows "")
foreach(say IN LISTS says)
  get_filename_component(name "${say}" NAME_WE)
  file(READ "${say}" text)
  string(FIND "${text}" "\n" eol)
  if(eol LESS 0)
    message(FATAL_ERROR "${say} needs a speaker on line 1 and words below it")
  endif()
  string(SUBSTRING "${text}" 0 ${eol} speaker)
  string(STRIP "${speaker}" speaker)
  math(EXPR rest "${eol} + 1")
  string(SUBSTRING "${text}" ${rest} -1 words)
  # Lines of words are joined by spaces, as the synthesiser hears them.
  string(REGEX REPLACE "[ \t\r\n]+" " " words "${words}")
  string(STRIP "${words}" words)
  if(speaker STREQUAL "" OR words STREQUAL "")
    message(FATAL_ERROR "${say} needs a speaker on line 1 and words below it")
  endif()
  if(NOT DEFINED "wpm_${speaker}")
    message(FATAL_ERROR "${say}: no voice for '${speaker}' in ${SOUNDS}/voices.txt")
  endif()
  if(words MATCHES "\\)say\"")
    message(FATAL_ERROR "${say}: the words may not contain )say\"")
  endif()
  string(APPEND rows
    "    {\"${name}.mp3\", \"${speaker}\", R\"say(${words})say\", ${wpm_${speaker}}},\n")
endforeach()

set(content "// Written by tools/spoken_lines.cmake from assets/sounds/*.say; edit those instead.
#include \"story/spoken_lines.h\"

namespace kyrvo::speech {

std::span<const Line> allLines() {
  static const Line lines[] = {
${rows}  };
  return lines;
}

}  // namespace kyrvo::speech
")
# Rewritten only when it changes, so a touched .say file with the same words rebuilds nothing.
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${content}")
