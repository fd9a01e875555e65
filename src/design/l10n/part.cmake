# The string tables: resources/translations/ploq_<code>.ts, written from
# strings.json by l10n.py, compiled to :/i18n/ploq_<code>.qm. The tables are
# asked directly by TranslationCatalog; nothing is installed on the app.
set(PLOQ_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/resources/translations)
file(GLOB PLOQ_TS_FILES CONFIGURE_DEPENDS ${PLOQ_TRANSLATIONS_DIR}/ploq_*.ts)

# lupdate does not know Tr.t(): the QML keys are handed to it as
# QT_TRANSLATE_NOOP lines (target update_translations refreshes the .ts files).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PLOQ_QML_KEYS_CPP ${CMAKE_CURRENT_BINARY_DIR}/ploq_qml_keys.cpp)
execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PLOQ_TRANSLATIONS_DIR}/l10n.py noop-cpp ${PLOQ_QML_KEYS_CPP}
            --root ${PROJECT_SOURCE_DIR}
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE PLOQ_LUPDATE_SOURCES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)

qt_add_translations(${lib}
    TS_FILES ${PLOQ_TS_FILES}
    RESOURCE_PREFIX /i18n
    SOURCES ${PLOQ_LUPDATE_SOURCES} ${PLOQ_QML_KEYS_CPP}
    LUPDATE_OPTIONS -locations none
    LRELEASE_OPTIONS -silent)
