# The game as a desktop installs it: the executable, its Files/, a menu entry, the icon in the
# hicolor theme and AppStream data, each in its standard place under any prefix (DESTDIR too);
# and the Debian package made from that install (make package).

set(KYRVO_APP_ID example.orx.Kyrvo)
# The day this version was released, for the AppStream data (the Debian changelog's entry
# carries the same day).
set(KYRVO_RELEASE_DATE 2026-12-13)
# The Debian revision of the package: the game's version with the packaging's own number.
set(KYRVO_DEB_RELEASE 1)
set(KYRVO_DEB_VERSION ${PROJECT_VERSION}-${KYRVO_DEB_RELEASE})
set(_packaging ${CMAKE_CURRENT_LIST_DIR})
set(_icon ${PROJECT_SOURCE_DIR}/assets/pictures/icon/kyrvo.svg)

install(TARGETS kyrvo RUNTIME DESTINATION ${KYRVO_INSTALL_BINDIR})
# Only what the game plays; a build's leftovers stay behind. A build folder may borrow its
# Files/ through a link; the install copies what it points at.
file(REAL_PATH ${CMAKE_BINARY_DIR}/Files _files)
install(DIRECTORY ${_files}/ DESTINATION ${KYRVO_INSTALL_DATADIR}/Files
        FILES_MATCHING PATTERN "*.mp3" PATTERN "*.mid" PATTERN "*.orxv")

install(FILES ${_packaging}/${KYRVO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${_packaging}/${KYRVO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${KYRVO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KYRVO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon: the vector picture, and bitmaps drawn from it by the game's own SVG renderer for
# the desktops and sizes that want them.
install(FILES ${_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KYRVO_APP_ID}.svg)
set(_icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/packaging/icons/${size}/${KYRVO_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}
    COMMAND svg2png ${_icon} ${png} ${size} ${size}
    DEPENDS ${_icon} svg2png
    COMMENT "Icon ${size}x${size}"
    VERBATIM)
  list(APPEND _icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(desktop_icons ALL DEPENDS ${_icon_pngs})

# What Debian wants beside every package: the copyright in its machine-readable form, the
# changelog and a manual page, the last two compressed the reproducible way (gzip -n).
install(FILES ${_packaging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kyrvo)
configure_file(${_packaging}/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
configure_file(${_packaging}/kyrvo.6 ${CMAKE_BINARY_DIR}/packaging/kyrvo.6 @ONLY)
set(_gzipped)
foreach(pair "changelog.Debian|changelog.Debian.gz" "kyrvo.6|kyrvo.6.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 in)
  list(GET pair 1 out)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/packaging/${out}
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${CMAKE_BINARY_DIR}/packaging/${in}
            ${CMAKE_BINARY_DIR}/packaging/${out}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${in}
    VERBATIM)
  list(APPEND _gzipped ${CMAKE_BINARY_DIR}/packaging/${out})
endforeach()
add_custom_target(package_docs ALL DEPENDS ${_gzipped})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kyrvo)
install(FILES ${CMAKE_BINARY_DIR}/packaging/kyrvo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# What lintian still says about the package, and why it is right as it is.
install(FILES ${_packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME kyrvo)

# make screenshots: the pictures the README and the AppStream data show, refreshed from the
# game's own windows in the stage by kyrvo-shot and checked in.
set(_shots ${_packaging}/screenshots)
add_custom_target(screenshots
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_shots}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5
          $<TARGET_FILE:kyrvo-shot> Form3 ${_shots}/house.png --stage --with Form4
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5
          $<TARGET_FILE:kyrvo-shot> Form7 ${_shots}/pub.png --stage --with Form4
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5
          $<TARGET_FILE:kyrvo-shot> Form1 ${_shots}/menu.png --stage
  DEPENDS kyrvo-shot
  COMMENT "Screenshots into ${_shots}"
  VERBATIM)

# make package: a .deb of the install above. Qt, GStreamer's core libraries and the C++ runtime
# come from the libraries the executable and its media module link (dpkg-shlibdeps); what they
# only load at run time is named here: GStreamer's decoders (MP3, WebM, MIDI through FluidSynth),
# its X11 video sink and its sound sinks, the General MIDI soundfont, the fonts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kyrvo)
set(CPACK_PACKAGE_VENDOR "ORX Software")
set(CPACK_PACKAGE_CONTACT "ORX Software <kyrvo@orx.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click adventure in Czech")
# The long description as Debian shows it: lines under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Kyrvo is a point-and-click adventure in Czech for the Linux desktop. The
player wakes at home, gathers money, medicine and a bandage, walks a small
mining town through its map (the pub, the burning mine, the police station, a
street with a guarded house and a hidden sewer), talks, takes, buys and
combines things, and watches the story unfold in short videos.
.
The game ends in a fight in turns with the boss of the guarded house; careless
steps end it sooner, so it saves into three slots. F1 gives a hint for the next
step. All texts and voices are Czech; the language is strong.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KYRVO_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.orx.example)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, \
gstreamer1.0-x, fluid-soundfont-gm, fonts-liberation")
# PulseAudio's and PipeWire's sinks come with the good plugins; a desktop with ALSA alone
# needs this one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-alsa")
# Only a Wayland desktop without its X server needs Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
