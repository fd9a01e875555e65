# Large requests are sealed on the thread pool.
target_link_libraries(ploq_engine PUBLIC Qt6::Concurrent)
