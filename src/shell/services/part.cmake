# The rating question is a blocking QMessageBox.
target_link_libraries(${lib} PUBLIC Qt6::Widgets)
