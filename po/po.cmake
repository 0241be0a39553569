# The game's translations: po/<language>.po compiled to <build>/locale/<language>/LC_MESSAGES/
# kyrvo.mo, where the game run from the build folder finds them, and installed to the system's
# locale folder. `ninja pot` extracts the texts anew into po/kyrvo.pot and merges the .po files.
find_program(KYRVO_MSGFMT msgfmt REQUIRED)
file(GLOB KYRVO_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(KYRVO_MO_FILES "")
foreach(po IN LISTS KYRVO_PO_FILES)
  get_filename_component(lang ${po} NAME_WE)
  # Named as the game looks the catalogue up (core/translate.cpp).
  set(mo ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES/${KYRVO_PROGRAM_NAME}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${lang}/LC_MESSAGES
    COMMAND ${KYRVO_MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Translation ${lang}"
    VERBATIM)
  list(APPEND KYRVO_MO_FILES ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()
add_custom_target(kyrvo_locale ALL DEPENDS ${KYRVO_MO_FILES})
add_custom_target(pot
  COMMAND ${PROJECT_SOURCE_DIR}/tools/update_pot.sh
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Extracting the game's texts into po/kyrvo.pot"
  VERBATIM)
