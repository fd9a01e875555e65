# The edit sheet's limit sounds the system beep (QApplication).
find_package(Qt6 REQUIRED COMPONENTS Widgets)
target_link_libraries(ploq_design PUBLIC Qt6::Widgets)
