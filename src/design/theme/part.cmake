# The desktop's colour scheme comes from the settings portal on the session bus.
find_package(Qt6 REQUIRED COMPONENTS DBus)
target_link_libraries(ploq_design PUBLIC Qt6::DBus)
