# The interface icons (lucide-static), listed in resources/icons/lucide.txt.
include(${PROJECT_SOURCE_DIR}/cmake/PloqIcons.cmake)
ploq_lucide_icons(ploq_design)
