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
    # The timeout only catches a hang: instrumented code on a busy machine
    # runs several times slower than a plain build.
    if(PLOQ_SANITIZE)
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 4")
    endif()
    # One test function may take the whole budget (Qt's own default is 5 min).
    math(EXPR function_timeout_ms "${T_TIMEOUT} * 1000")
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        LABELS "${T_LABELS}"
        ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${function_timeout_ms};QT_QPA_PLATFORM=offscreen;PLOQ_SOURCE_DIR=${PROJECT_SOURCE_DIR};PLOQ_BINARY_DIR=${PROJECT_BINARY_DIR};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;QT_LOGGING_RULES=qt.qpa.*=false")
endfunction()

# ploq_add_bench(<name> SOURCES ... LIBS ...)
function(ploq_add_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS})
    target_compile_definitions(${name} PRIVATE PLOQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# ploq_add_subsystem(<folder> URI <qml uri> [LIBS <public libs>...] [IMPORTS <uris>...])
# ploq_add_subsystem(<folder> NO_QML [LIBS <public libs>...])
# One static library ploq_<folder> from every .cpp/.h below src/<folder>, and
# one QML module from every .qml file below it (placed at the module's root).
# A QML file that says "pragma Singleton" is registered as a singleton. Parts
# that need more (resources, extra links) add a part.cmake beside their sources.
# Users link ploq_<folder> and ploq_<folder>plugin and import the plugin with
# Q_IMPORT_QML_PLUGIN(<Uri_with_underscores>Plugin). IMPORTS: modules whose
# types a QML file gets with this module's import too. NO_QML: the library
# alone, linking neither Qt Qml nor Qt Quick (the engine).
function(ploq_add_subsystem sub)
    cmake_parse_arguments(S "NO_QML" "URI" "LIBS;IMPORTS" ${ARGN})
    set(lib ploq_${sub})
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    qt_add_library(${lib} STATIC ${srcs})
    target_include_directories(${lib} PUBLIC ${dir}/..)
    file(GLOB parts CONFIGURE_DEPENDS ${dir}/*/part.cmake ${dir}/part.cmake)
    if(S_NO_QML)
        target_link_libraries(${lib} PUBLIC ploq_common Qt6::Core Qt6::Gui ${S_LIBS})
        foreach(part IN LISTS parts)
            include(${part})
        endforeach()
        return()
    endif()
    # The generated QML type registrations include QML_ELEMENT headers by file name.
    set(header_dirs "")
    foreach(src IN LISTS srcs)
        if(src MATCHES "\\.h$")
            get_filename_component(hdir ${src} DIRECTORY)
            list(APPEND header_dirs ${hdir})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES header_dirs)
    target_include_directories(${lib} PRIVATE ${header_dirs})
    target_link_libraries(${lib} PUBLIC ploq_common Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick Qt6::QuickControls2 ${S_LIBS})

    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS ${dir}/*.qml)
    foreach(qml IN LISTS qml_files)
        get_filename_component(qml_name ${qml} NAME)
        set_source_files_properties(${qml} PROPERTIES QT_RESOURCE_ALIAS ${qml_name})
        file(STRINGS ${qml} singleton_line LIMIT_COUNT 1 REGEX "^pragma Singleton")
        if(singleton_line)
            set_source_files_properties(${qml} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    string(REPLACE "." "/" uri_path ${S_URI})
    set_property(GLOBAL PROPERTY PLOQ_QML_URI_${lib} ${S_URI})
    # Our C++ types derive from Qt Quick's and name types of the modules this
    # one links; qmllint needs those modules to check the bindings.
    set(qml_deps QtQuick)
    foreach(dep IN LISTS S_LIBS)
        if(dep MATCHES "^(ploq_.*)plugin$")
            get_property(dep_uri GLOBAL PROPERTY PLOQ_QML_URI_${CMAKE_MATCH_1})
            if(NOT dep_uri)
                # A module added later in the build order (the shell links the
                # screens after it): its URI follows the folder's name.
                string(REGEX REPLACE "^ploq_" "" dep_sub ${CMAKE_MATCH_1})
                string(SUBSTRING ${dep_sub} 0 1 dep_head)
                string(SUBSTRING ${dep_sub} 1 -1 dep_tail)
                string(TOUPPER ${dep_head} dep_head)
                set(dep_uri Ploq.${dep_head}${dep_tail})
            endif()
            if(dep_uri)
                list(APPEND qml_deps ${dep_uri})
            endif()
        endif()
    endforeach()
    qt_add_qml_module(${lib}
        URI ${S_URI}
        VERSION 1.0
        RESOURCE_PREFIX /
        DEPENDENCIES ${qml_deps}
        IMPORTS ${S_IMPORTS}
        QML_FILES ${qml_files}
        OUTPUT_DIRECTORY ${PLOQ_QML_OUTPUT}/${uri_path})

    foreach(part IN LISTS parts)
        include(${part})
    endforeach()
endfunction()
