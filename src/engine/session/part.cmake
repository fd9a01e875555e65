# The open panels of the attachments are QFileDialogs.
target_link_libraries(ploq_engine PUBLIC Qt6::Widgets)
