# Brand art of the splash (our own pictures), light and dark where they differ.
file(GLOB PLOQ_BRAND_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/brand/*.svg")
qt_add_resources(ploq_shell "ploq_brand"
    PREFIX "/ploq/brand"
    BASE "${PROJECT_SOURCE_DIR}/resources/brand"
    FILES ${PLOQ_BRAND_FILES})
# The app icon, also the window's icon where the desktop takes it from the window.
qt_add_resources(ploq_shell "ploq_app_icon"
    PREFIX "/ploq/brand"
    BASE "${PROJECT_SOURCE_DIR}/resources/desktop"
    FILES "${PROJECT_SOURCE_DIR}/resources/desktop/${PLOQ_APP_ID}.svg")
