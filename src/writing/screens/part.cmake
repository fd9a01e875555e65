# Emoji detection of the catalogue headings reads the Unicode emoji data of ICU.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PLOQ_ICU REQUIRED IMPORTED_TARGET icu-uc)
target_link_libraries(ploq_writing PUBLIC PkgConfig::PLOQ_ICU)
# The generated QML registrations include the chat engine's header by file name.
target_include_directories(ploq_writing PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/chat)
