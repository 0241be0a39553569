# make sheet: every window rendered offscreen as it looks once built, with its hotspots outlined
# and named, then all of them on one contact sheet, to check that each hotspot sits on its thing.
# A second sheet, cast-sheet.png, puts every place a character of the cast appears side by side
# (the rooms, the fight, the cards and frames of the story videos) to check that each looks the
# same everywhere.
if(NOT TARGET kyrvo-shot)
  return()
endif()

find_program(KYRVO_MONTAGE montage)
# montage's own default font is often not installed; any font with Czech glyphs does.
find_file(KYRVO_SHEET_FONT NAMES DejaVuSans.ttf LiberationSans-Regular.ttf
  PATHS /usr/share/fonts/truetype PATH_SUFFIXES dejavu liberation liberation2)
set(sheet_dir ${CMAKE_BINARY_DIR}/sheet)
set(sheet_shots)
set(sheet_commands)
foreach(n RANGE 0 23)
  set(shot ${sheet_dir}/Form${n}.png)
  list(APPEND sheet_shots ${shot})
  list(APPEND sheet_commands
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:kyrvo-shot> Form${n} ${shot} --hotspots)
endforeach()

if(KYRVO_MONTAGE)
  set(sheet_font)
  if(KYRVO_SHEET_FONT)
    set(sheet_font -font ${KYRVO_SHEET_FONT})
  endif()
  set(sheet_montage COMMAND ${KYRVO_MONTAGE} ${sheet_font} -label %t -pointsize 14 -background "#444444"
    -fill white -tile 4x -geometry +6+6 ${sheet_shots} ${sheet_dir}/contact-sheet.png)
else()
  set(sheet_montage COMMAND ${CMAKE_COMMAND} -E echo "montage (ImageMagick) not found: no contact sheet")
endif()

# The windows the cast appears in, without hotspot outlines, then frames of every video.
set(cast_shots)
foreach(form Form7 Form8 Form10 Form14 Form17 Form19 Form20 Form21)
  set(shot ${sheet_dir}/cast/${form}.png)
  list(APPEND cast_shots ${shot})
  list(APPEND sheet_commands
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:kyrvo-shot> ${form} ${shot})
endforeach()
set(sheet_depends kyrvo-shot)
find_program(KYRVO_FFMPEG ffmpeg)
if(TARGET assets AND KYRVO_FFMPEG)
  list(APPEND sheet_depends assets)
  list(APPEND sheet_commands
    COMMAND ${PROJECT_SOURCE_DIR}/tools/sheet_frames.sh ${CMAKE_BINARY_DIR}/Files ${sheet_dir}/cast)
endif()
if(KYRVO_MONTAGE)
  set(sheet_font_arg "")
  if(KYRVO_SHEET_FONT)
    set(sheet_font_arg "-font ${KYRVO_SHEET_FONT}")
  endif()
  string(REPLACE ";" " " cast_shot_words "${cast_shots}")
  list(APPEND sheet_montage COMMAND sh -c
    "${KYRVO_MONTAGE} ${sheet_font_arg} -label %t -pointsize 14 -background '#444444' -fill white \
     -tile 6x -geometry 320x240+6+6 ${cast_shot_words} ${sheet_dir}/cast/video-*.png \
     ${sheet_dir}/cast-sheet.png")
endif()

add_custom_target(sheet
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sheet_dir}/cast
  ${sheet_commands}
  ${sheet_montage}
  COMMAND ${CMAKE_COMMAND} -E echo "contact sheets: ${sheet_dir}/contact-sheet.png ${sheet_dir}/cast-sheet.png"
  DEPENDS ${sheet_depends}
  COMMENT "Rendering every window into ${sheet_dir}"
  VERBATIM)
