# The engine has no QML module: its QML-visible classes are registered here
# (types/enginetypes.h), which needs their metatypes and header folders.
qt_extract_metatypes(ploq_engine)
target_include_directories(ploq_chat PRIVATE
    ${PROJECT_SOURCE_DIR}/src/engine/chat ${PROJECT_SOURCE_DIR}/src/engine/store)
