# Resources no one ships, drawn by our own generators at build time into
# ${CMAKE_BINARY_DIR}/resources: the bitmap font (from the free DejaVu fonts through FreeType)
# and the page graphics with the wipe pattern icons.
set(PANEL_RESOURCES ${CMAKE_BINARY_DIR}/resources)
set(PANEL_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of the DejaVu fonts")

target_link_libraries(gen_graphics PRIVATE ZLIB::ZLIB)
target_include_directories(gen_graphics PRIVATE ${CMAKE_SOURCE_DIR}/gui)

add_custom_command(
  OUTPUT ${PANEL_RESOURCES}/font.dat ${PANEL_RESOURCES}/font_ofs.dat
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PANEL_RESOURCES}
  COMMAND gen_font ${PANEL_RESOURCES} ${PANEL_FONT_DIR}/DejaVuSans.ttf
          ${PANEL_FONT_DIR}/DejaVuSans-Bold.ttf
  DEPENDS gen_font
  COMMENT "Generating font.dat and font_ofs.dat")

# One stamp stands for the few thousand images.
add_custom_command(
  OUTPUT ${PANEL_RESOURCES}/graphics.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PANEL_RESOURCES}/graphics
  COMMAND gen_graphics ${PANEL_RESOURCES}/graphics
  COMMAND ${CMAKE_COMMAND} -E touch ${PANEL_RESOURCES}/graphics.stamp
  DEPENDS gen_graphics
  COMMENT "Generating graphics/*.png and graphics/ptn/*.png")

add_custom_target(panel_resources ALL
  DEPENDS ${PANEL_RESOURCES}/font.dat ${PANEL_RESOURCES}/font_ofs.dat
          ${PANEL_RESOURCES}/graphics.stamp)

# The manual viewer's button images and the sample manual it opens.
target_link_libraries(gen_manual PRIVATE ZLIB::ZLIB)
target_link_libraries(gen_spdf PRIVATE ZLIB::ZLIB)
add_custom_command(
  OUTPUT ${PANEL_RESOURCES}/spdf.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PANEL_RESOURCES}/graphics/spdf
  COMMAND gen_spdf ${PANEL_RESOURCES}/graphics/spdf
  COMMAND ${CMAKE_COMMAND} -E touch ${PANEL_RESOURCES}/spdf.stamp
  DEPENDS gen_spdf
  COMMENT "Generating graphics/spdf/*.png")
add_custom_command(
  OUTPUT ${PANEL_RESOURCES}/doc/UsersGuide_E.pdf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PANEL_RESOURCES}/doc
  COMMAND gen_manual ${PANEL_RESOURCES}/doc/UsersGuide_E.pdf ${PANEL_FONT_DIR}/DejaVuSans.ttf
  DEPENDS gen_manual
  COMMENT "Generating the sample manual doc/UsersGuide_E.pdf")
add_custom_target(viewer_resources ALL
  DEPENDS ${PANEL_RESOURCES}/spdf.stamp ${PANEL_RESOURCES}/doc/UsersGuide_E.pdf)
add_dependencies(panel_resources viewer_resources)
