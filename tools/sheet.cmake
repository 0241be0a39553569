# make sheet: every window rendered offscreen as it looks once built, with its hotspots outlined
# and named, then all of them on one contact sheet, to check that each hotspot sits on its thing.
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

add_custom_target(sheet
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sheet_dir}
  ${sheet_commands}
  ${sheet_montage}
  DEPENDS kyrvo-shot
  COMMENT "Rendering every window into ${sheet_dir}"
  VERBATIM)
