# The empty state's card pictures (our own brand art).
file(GLOB PLOQ_CHAT_ART CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/chat/*.svg")
qt_add_resources(ploq_chat "ploq_chat_art"
    PREFIX "/ploq/chat"
    BASE "${PROJECT_SOURCE_DIR}/resources/chat"
    FILES ${PLOQ_CHAT_ART})
