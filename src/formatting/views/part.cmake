# Answer views: the bundled fonts (Manrope for text, DejaVu Sans Mono for code).
set(PLOQ_FONT_FILES
    Manrope-Light.ttf Manrope-Regular.ttf Manrope-Medium.ttf Manrope-SemiBold.ttf Manrope-Bold.ttf
    DejaVuSansMono.ttf)
list(TRANSFORM PLOQ_FONT_FILES PREPEND "${PROJECT_SOURCE_DIR}/resources/fonts/")
qt_add_resources(ploq_formatting "ploq_fonts"
    PREFIX "/ploq/fonts"
    BASE "${PROJECT_SOURCE_DIR}/resources/fonts"
    FILES ${PLOQ_FONT_FILES})
target_link_libraries(ploq_formatting PUBLIC Qt6::QuickControls2)
# The generated QML type registrations include the QML_ELEMENT headers by file name.
target_include_directories(ploq_formatting PRIVATE ${CMAKE_CURRENT_LIST_DIR})
