# Puts every picture, sound, page and font into assets/ beside the executables.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_path(ANDIKA_FOLDER Andika-Bold.ttf REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/andika sil-andika-fonts TTF)

set(ASSETS ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/art/* assets/sound/made/* assets/pages/*)

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
  COMMAND Python3::Interpreter scripts/bake_art.py ${ASSETS}
  COMMAND ${CMAKE_COMMAND} -E copy_directory assets/sound/made ${ASSETS}/resources
  COMMAND ${CMAKE_COMMAND} -E copy_directory assets/pages ${ASSETS}/pages
  COMMAND ${CMAKE_COMMAND} -E copy ${ANDIKA_FOLDER}/Andika-Regular.ttf ${ASSETS}/fonts/andika.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${ANDIKA_FOLDER}/Andika-Bold.ttf ${ASSETS}/fonts/andika_bold.ttf
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
  DEPENDS ${asset_sources} scripts/bake_art.py
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Baking pictures and gathering sounds"
  VERBATIM)
add_custom_target(assets_folder ALL DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)
