# The target game_data: the bundles, their manifest and the font, in the folder "data" beside the programs.

find_file(TALVIK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED DOC "The game's font")

set(data_dir "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/data")
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
# The list changes when a source is deleted, which no time stamp shows.
file(CONFIGURE OUTPUT asset-sources.txt CONTENT "@asset_sources@" @ONLY)

add_custom_command(OUTPUT "${data_dir}/UpdateManifest.txt"
  COMMAND talvik-pack --assets "${PROJECT_SOURCE_DIR}/assets" --out "${data_dir}"
  DEPENDS talvik-pack ${asset_sources} "${CMAKE_CURRENT_BINARY_DIR}/asset-sources.txt" "${TALVIK_SIGNING_KEY_FILE}"
  COMMENT "Packing the assets"
  VERBATIM)
add_custom_command(OUTPUT "${data_dir}/font.ttc"
  COMMAND "${CMAKE_COMMAND}" -E copy "${TALVIK_FONT}" "${data_dir}/font.ttc"
  DEPENDS "${TALVIK_FONT}"
  COMMENT "Copying the font"
  VERBATIM)
add_custom_target(game_data ALL DEPENDS "${data_dir}/UpdateManifest.txt" "${data_dir}/font.ttc")
