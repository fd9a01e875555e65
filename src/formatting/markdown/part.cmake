# libFuzzer targets over the Markdown layer and the regex formatter. They are
# compiled from the sources themselves (QtCore only, no GUI) with the fuzzing
# sanitizers; scripts/fuzz-smoke builds and runs them.
if(PLOQ_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "PLOQ_BUILD_FUZZ needs clang (libFuzzer); configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    set(PLOQ_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    set(PLOQ_FUZZ_DIR ${PROJECT_SOURCE_DIR}/tests/fuzz)

    file(GLOB PLOQ_MARKDOWN_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
    add_executable(ploq_fuzz_markdown ${PLOQ_MARKDOWN_FUZZ_SOURCES} ${PLOQ_FUZZ_DIR}/markdown/fuzz_markdown.cpp)
    target_link_libraries(ploq_fuzz_markdown PRIVATE Qt6::Core PkgConfig::CMARK_GFM cmark-gfm-extensions)

    add_executable(ploq_fuzz_markdowntext
        ${CMAKE_CURRENT_LIST_DIR}/../text/styledtext.cpp
        ${CMAKE_CURRENT_LIST_DIR}/../text/markdowntext.cpp
        ${CMAKE_CURRENT_LIST_DIR}/../text/linearrules.cpp
        ${PLOQ_FUZZ_DIR}/markdowntext/fuzz_markdowntext.cpp)
    target_link_libraries(ploq_fuzz_markdowntext PRIVATE Qt6::Core)

    foreach(target ploq_fuzz_markdown ploq_fuzz_markdowntext)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
        target_compile_options(${target} PRIVATE ${PLOQ_FUZZ_FLAGS})
        target_link_options(${target} PRIVATE ${PLOQ_FUZZ_FLAGS})
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    endforeach()
endif()
