# The chat engine's objects carry QML registration macros; the module itself is
# registered with the chat screen.
target_link_libraries(ploq_engine PUBLIC Qt6::Qml)
# Large requests are sealed on the thread pool.
target_link_libraries(ploq_engine PUBLIC Qt6::Concurrent)
