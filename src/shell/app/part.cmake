# The application object needs widgets (message boxes of the quit path), the
# local socket of the single instance and the session bus of the desktop.
find_package(Qt6 REQUIRED COMPONENTS Widgets Network DBus)
target_link_libraries(ploq_shell PUBLIC Qt6::Widgets Qt6::Network Qt6::DBus)
# The version the app reports and updates from; release builds set it
# (scripts/package --version).
set(PLOQ_RELEASE_VERSION "${PROJECT_VERSION}" CACHE STRING "Version of this build")
target_compile_definitions(ploq_shell PRIVATE PLOQ_VERSION="${PLOQ_RELEASE_VERSION}")
# The application object imports the window's own QML module, so every user
# of the library gets its plugin too.
target_link_libraries(ploq_shell PUBLIC ploq_shellplugin)
