# The program looks for its data in ../share/rojalia, in the build tree and once installed alike.
set(ROJALIA_DATA_DIR ${PROJECT_BINARY_DIR}/share/rojalia)

find_file(ROJALIA_GAME_FONT Quicksand-Bold.ttf
  PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(ROJALIA_SYSTEM_FONT DejaVuSans-Bold.ttf
  PATHS /usr/share/fonts/truetype/dejavu REQUIRED)

configure_file(${ROJALIA_GAME_FONT} ${ROJALIA_DATA_DIR}/fonts/mailraystuff.ttf COPYONLY)
configure_file(${ROJALIA_SYSTEM_FONT} ${ROJALIA_DATA_DIR}/fonts/system-bold.ttf COPYONLY)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${ROJALIA_DATA_DIR}/assets SYMBOLIC)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${ROJALIA_DATA_DIR}/fonts DESTINATION share/rojalia)
