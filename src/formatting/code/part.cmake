# Code highlighting: highlight.js from node_modules (npm ci), made to run in
# Qt's JavaScript engine by fix_highlightjs.py at build time, plus its xcode theme.
set(PLOQ_HLJS_DIR "${PROJECT_SOURCE_DIR}/node_modules/@highlightjs/cdn-assets")
foreach(f highlight.min.js styles/xcode.css)
    if(NOT EXISTS "${PLOQ_HLJS_DIR}/${f}")
        message(FATAL_ERROR "highlight.js file ${f} is missing: run scripts/install-deps (npm ci)")
    endif()
endforeach()

set(PLOQ_HLJS_FIX "${CMAKE_CURRENT_LIST_DIR}/fix_highlightjs.py")
set(PLOQ_HLJS_FIXED "${CMAKE_CURRENT_BINARY_DIR}/highlightjs/highlight.min.js")
add_custom_command(
    OUTPUT "${PLOQ_HLJS_FIXED}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/highlightjs"
    COMMAND /usr/bin/python3 "${PLOQ_HLJS_FIX}" "${PLOQ_HLJS_DIR}/highlight.min.js" "${PLOQ_HLJS_FIXED}"
    DEPENDS "${PLOQ_HLJS_FIX}" "${PLOQ_HLJS_DIR}/highlight.min.js"
    COMMENT "Fixing highlight.js for Qt's JavaScript engine"
    VERBATIM)
set_source_files_properties("${PLOQ_HLJS_FIXED}" PROPERTIES GENERATED TRUE)

qt_add_resources(ploq_formatting "ploq_highlightjs"
    PREFIX "/ploq/highlightjs"
    BASE "${CMAKE_CURRENT_BINARY_DIR}/highlightjs"
    FILES "${PLOQ_HLJS_FIXED}")
qt_add_resources(ploq_formatting "ploq_highlightjs_theme"
    PREFIX "/ploq/highlightjs"
    BASE "${PLOQ_HLJS_DIR}/styles"
    FILES "${PLOQ_HLJS_DIR}/styles/xcode.css")
qt_add_resources(ploq_formatting "ploq_highlightjs_bootstrap"
    PREFIX "/ploq/highlightjs"
    BASE "${CMAKE_CURRENT_LIST_DIR}/js"
    FILES "${CMAKE_CURRENT_LIST_DIR}/js/bootstrap.js")

# The code block's language icons (devicon logos) and copy icon.
include(${PROJECT_SOURCE_DIR}/cmake/PloqIcons.cmake)
ploq_code_icons(PLOQ_CODE_ICON_FILES)
qt_add_resources(ploq_formatting "ploq_formatting_icons"
    PREFIX "/ploq/formatting/icons"
    BASE "${PLOQ_CODE_ICON_FILES_DIR}"
    FILES ${PLOQ_CODE_ICON_FILES})
