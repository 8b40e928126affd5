# The programs look for ../share/games/emberdelve beside their own folder, in the build tree as after an install.
set(EMBERDELVE_SHARE_DIR ${PROJECT_BINARY_DIR}/share/games/emberdelve)
set(EMBERDELVE_GENERATED_DIR ${EMBERDELVE_SHARE_DIR}/generated)

file(MAKE_DIRECTORY ${EMBERDELVE_GENERATED_DIR}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${EMBERDELVE_SHARE_DIR}/assets SYMBOLIC)

find_file(EMBERDELVE_FONT Quicksand-Bold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand quicksand TTF)
file(COPY ${EMBERDELVE_FONT} DESTINATION ${EMBERDELVE_GENERATED_DIR}/fonts FOLLOW_SYMLINK_CHAIN)

add_custom_target(generated-assets ALL)
