# The asset build: everything under Files/ that the game plays, made from the
# readable sources under assets/. Each file is one custom command, so a changed
# source rebuilds only what comes from it. Needs espeak-ng and ffmpeg
# (tools/install-deps.sh); nothing is downloaded.

get_filename_component(KYRVO_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(KYRVO_FILES_DIR "${CMAKE_BINARY_DIR}/Files")
set(_tools "${KYRVO_ROOT}/tools")
set(_sounds "${KYRVO_ROOT}/assets/sounds")

find_program(ESPEAK_NG espeak-ng REQUIRED)
find_program(FFMPEG ffmpeg REQUIRED)
find_program(FFPROBE ffprobe REQUIRED)

file(MAKE_DIRECTORY "${KYRVO_FILES_DIR}")
set(_asset_outputs)

# Speech: one .say file per recording, voiced by its character.
set(KYRVO_SPEECH v1 v2 f1 f2 f3 f4 f5 z1 z2 z3 h1 h2 b1)
foreach(name IN LISTS KYRVO_SPEECH)
  set(out "${KYRVO_FILES_DIR}/${name}.mp3")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${_tools}/make_speech.sh" "${_sounds}/voices.txt" "${_sounds}/${name}.say" "${out}"
    DEPENDS "${_sounds}/${name}.say" "${_sounds}/voices.txt" "${_tools}/make_speech.sh"
    COMMENT "Speech Files/${name}.mp3"
    VERBATIM)
  list(APPEND _asset_outputs "${out}")
endforeach()

# The same recordings in English, beside them in Files/en: the words from the catalogue
# (po/en.po), spoken by the English voice of the same character.
set(_speech_en "${CMAKE_BINARY_DIR}/speech-en")
file(MAKE_DIRECTORY "${_speech_en}" "${KYRVO_FILES_DIR}/en")
foreach(name IN LISTS KYRVO_SPEECH)
  set(say "${_speech_en}/${name}.say")
  add_custom_command(
    OUTPUT "${say}"
    COMMAND "${_tools}/translate_say.sh" "${CMAKE_BINARY_DIR}/locale" en "${_sounds}/${name}.say"
            "${say}"
    DEPENDS "${_sounds}/${name}.say" "${CMAKE_BINARY_DIR}/locale/en/LC_MESSAGES/kyrvo.mo"
            "${_tools}/translate_say.sh"
    COMMENT "English words of ${name}"
    VERBATIM)
  set(out "${KYRVO_FILES_DIR}/en/${name}.mp3")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${_tools}/make_speech.sh" "${_sounds}/voices.txt" "${say}" "${out}" en
    DEPENDS "${say}" "${_sounds}/voices.txt" "${_tools}/make_speech.sh"
    COMMENT "Speech Files/en/${name}.mp3"
    VERBATIM)
  list(APPEND _asset_outputs "${out}")
endforeach()

# Effects: synthesised from ffmpeg filter recipes.
foreach(name call shot)
  set(out "${KYRVO_FILES_DIR}/${name}.mp3")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${_tools}/make_effect.sh" "${_sounds}/${name}.fx" "${out}"
    DEPENDS "${_sounds}/${name}.fx" "${_tools}/make_effect.sh"
    COMMENT "Effect Files/${name}.mp3"
    VERBATIM)
  list(APPEND _asset_outputs "${out}")
endforeach()

# Music: a tune written as text, turned into a MIDI file by our own tool.
add_executable(midigen "${_tools}/midi/midigen.cpp")
add_executable(midiinfo "${_tools}/midi/midiinfo.cpp")
set(out "${KYRVO_FILES_DIR}/lounge.mid")
add_custom_command(
  OUTPUT "${out}"
  COMMAND midigen "${KYRVO_ROOT}/assets/music/lounge.txt" "${out}"
  DEPENDS "${KYRVO_ROOT}/assets/music/lounge.txt" midigen
  COMMENT "Music Files/lounge.mid"
  VERBATIM)
list(APPEND _asset_outputs "${out}")
add_test(NAME midigen_sources
         COMMAND "${_tools}/midi/test_midigen.sh" $<TARGET_FILE:midigen> $<TARGET_FILE:midiinfo>)

# Story videos: storyboards of SVG slides, Czech captions and narration (English ones from the
# catalogue). The
# slides are drawn by the game's own SVG renderer.
if(TARGET svg2png)
  file(GLOB _cast CONFIGURE_DEPENDS "${KYRVO_ROOT}/assets/pictures/cast/*.svg")
  foreach(n RANGE 0 5)
    set(board "${KYRVO_ROOT}/assets/videos/32210_${n}")
    # A slide's variant in another language (name.en.svg) is drawn only for that language.
    file(GLOB slides_all CONFIGURE_DEPENDS "${board}/*.svg")
    set(slides ${slides_all})
    list(FILTER slides EXCLUDE REGEX "\\.[a-z][a-z]\\.svg$")
    set(out "${KYRVO_FILES_DIR}/32210_${n}.orxv")
    add_custom_command(
      OUTPUT "${out}"
      COMMAND "${_tools}/make_video.sh" "${board}/storyboard.txt" "${out}" $<TARGET_FILE:svg2png>
              "${_sounds}/voices.txt"
      DEPENDS "${board}/storyboard.txt" ${slides} "${_sounds}/voices.txt" "${_tools}/make_video.sh"
              "${_tools}/make_speech.sh" "${_tools}/compose_svg.sh" ${_cast} svg2png
      COMMENT "Video Files/32210_${n}.orxv"
      VERBATIM)
    list(APPEND _asset_outputs "${out}")
    # The English video: the same slides (their English variants where they have words), captions
    # and narration from the catalogue.
    set(out "${KYRVO_FILES_DIR}/en/32210_${n}.orxv")
    add_custom_command(
      OUTPUT "${out}"
      COMMAND "${_tools}/make_video.sh" "${board}/storyboard.txt" "${out}" $<TARGET_FILE:svg2png>
              "${_sounds}/voices.txt" en "${CMAKE_BINARY_DIR}/locale"
      DEPENDS "${board}/storyboard.txt" ${slides_all} "${_sounds}/voices.txt" "${_tools}/make_video.sh"
              "${_tools}/make_speech.sh" "${_tools}/compose_svg.sh" ${_cast}
              "${CMAKE_BINARY_DIR}/locale/en/LC_MESSAGES/kyrvo.mo" svg2png
      COMMENT "Video Files/en/32210_${n}.orxv"
      VERBATIM)
    list(APPEND _asset_outputs "${out}")
  endforeach()
else()
  message(STATUS "Story videos skipped: they need the Qt front end's svg2png")
endif()

add_custom_target(assets ALL DEPENDS ${_asset_outputs})
# The folder ships with the game: keep its size in sight on every build.
add_custom_command(TARGET assets POST_BUILD
  COMMAND "${_tools}/files_size.sh" "${KYRVO_FILES_DIR}"
  VERBATIM)

# Every expected file is there, decodes, sounds, and lasts as long as it should.
add_test(NAME assets_check
         COMMAND "${_tools}/check_assets.sh" "${KYRVO_FILES_DIR}" "${_sounds}" $<TARGET_FILE:midiinfo>
                 "${_speech_en}")
# The check itself must notice a damaged folder.
add_test(NAME assets_check_finds_faults
         COMMAND "${_tools}/test_check_assets.sh" "${_tools}/check_assets.sh" "${KYRVO_FILES_DIR}" "${_sounds}"
                 $<TARGET_FILE:midiinfo>)
# Pictures and slides that draw the cast are composed by compose_svg.sh; it must copy the
# figures in and refuse a reference to a figure that is not there.
add_test(NAME compose_svg COMMAND "${_tools}/test_compose_svg.sh" "${_tools}/compose_svg.sh")
