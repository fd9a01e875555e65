# The fixed system prompts of the send path, bundled byte for byte.
qt_add_resources(ploq_shell "ploq_prompts"
    PREFIX "/ploq/prompts"
    BASE "${CMAKE_CURRENT_LIST_DIR}/prompts"
    FILES
        "${CMAKE_CURRENT_LIST_DIR}/prompts/fileanalysis.txt"
        "${CMAKE_CURRENT_LIST_DIR}/prompts/plantanalysis.txt"
        "${CMAKE_CURRENT_LIST_DIR}/prompts/plainchat.txt")
