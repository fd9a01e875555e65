# The application object needs widgets (message boxes of the quit path), the
# local socket of the single instance and the session bus of the desktop.
find_package(Qt6 REQUIRED COMPONENTS Widgets Network DBus)
target_link_libraries(ploq_shell PUBLIC Qt6::Widgets Qt6::Network Qt6::DBus)
target_compile_definitions(ploq_shell PRIVATE PLOQ_VERSION="${PROJECT_VERSION}")
# The application object imports the window's own QML module, so every user
# of the library gets its plugin too.
target_link_libraries(ploq_shell PUBLIC ploq_shellplugin)
