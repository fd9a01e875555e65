# Math typesetting: MathJax's es5 components, bundled from node_modules (npm ci).
set(PLOQ_MATHJAX_DIR "${PROJECT_SOURCE_DIR}/node_modules/mathjax/es5")
set(PLOQ_MATHJAX_FILES
    core.js startup.js adaptors/liteDOM.js input/tex-full.js output/svg.js output/svg/fonts/tex.js)
set(PLOQ_MATHJAX_PATHS "")
foreach(f IN LISTS PLOQ_MATHJAX_FILES)
    if(NOT EXISTS "${PLOQ_MATHJAX_DIR}/${f}")
        message(FATAL_ERROR "MathJax file ${f} is missing: run scripts/install-deps (npm ci)")
    endif()
    list(APPEND PLOQ_MATHJAX_PATHS "${PLOQ_MATHJAX_DIR}/${f}")
endforeach()

qt_add_resources(ploq_formatting "ploq_mathjax"
    PREFIX "/ploq/mathjax/es5"
    BASE "${PLOQ_MATHJAX_DIR}"
    FILES ${PLOQ_MATHJAX_PATHS})
qt_add_resources(ploq_formatting "ploq_mathjax_bootstrap"
    PREFIX "/ploq/mathjax"
    BASE "${CMAKE_CURRENT_LIST_DIR}/js"
    FILES "${CMAKE_CURRENT_LIST_DIR}/js/bootstrap.js")
