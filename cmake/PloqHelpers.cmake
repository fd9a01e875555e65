# ploq_add_test(<name> SOURCES ... LIBS ... [TIMEOUT s] [LABELS ...])
# One Qt Test executable per area; each test runs with its own throw-away
# HOME and XDG folders (see tests/support/testmain.h).
function(ploq_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ploq_testsupport Qt6::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        LABELS "${T_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PLOQ_SOURCE_DIR=${PROJECT_SOURCE_DIR};PLOQ_BINARY_DIR=${PROJECT_BINARY_DIR};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()

# ploq_add_bench(<name> SOURCES ... LIBS ...)
function(ploq_add_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS})
    target_compile_definitions(${name} PRIVATE PLOQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
