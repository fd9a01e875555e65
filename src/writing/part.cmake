# The document prompt catalogue ships inside the program.
qt_add_resources(ploq_writing "ploq_writing_data"
    PREFIX "/ploq/data"
    BASE "${PROJECT_SOURCE_DIR}/resources/data"
    FILES "${PROJECT_SOURCE_DIR}/resources/data/AIDocPrompts.json")
target_link_libraries(ploq_writing PUBLIC Qt6::Concurrent)

