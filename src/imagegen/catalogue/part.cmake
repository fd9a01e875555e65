# The style catalogue and its thumbnails ship inside the program.
qt_add_resources(ploq_imagegen "ploq_imagegen_data"
    PREFIX "/ploq/data"
    BASE "${PROJECT_SOURCE_DIR}/resources/data"
    FILES "${PROJECT_SOURCE_DIR}/resources/data/Styles.json")
file(GLOB PLOQ_IMAGEGEN_ART CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/imagegen/styles/*.svg")
qt_add_resources(ploq_imagegen "ploq_imagegen_art"
    PREFIX "/ploq/imagegen"
    BASE "${PROJECT_SOURCE_DIR}/resources/imagegen"
    FILES ${PLOQ_IMAGEGEN_ART})
