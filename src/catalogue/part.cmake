# The catalogue file ships inside the program, with the icons its tools name.
qt_add_resources(ploq_catalogue "ploq_catalogue_data"
    PREFIX "/ploq/data"
    BASE "${PROJECT_SOURCE_DIR}/resources/data"
    FILES "${PROJECT_SOURCE_DIR}/resources/data/Tools.json")

# Every "icon" of Tools.json, plus the trending cards' own, from the pinned
# lucide set; a name lucide lacks stops the configure step.
set(catalogue_json "${PROJECT_SOURCE_DIR}/resources/data/Tools.json")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${catalogue_json}")
file(READ "${catalogue_json}" catalogue_text)
set(catalogue_icons leaf briefcase pen-line image file-text shield-check)
string(JSON category_count LENGTH "${catalogue_text}" categories)
if(category_count GREATER 0)
    math(EXPR category_last "${category_count} - 1")
    foreach(c RANGE ${category_last})
        string(JSON tool_count LENGTH "${catalogue_text}" categories ${c} tools)
        if(tool_count GREATER 0)
            math(EXPR tool_last "${tool_count} - 1")
            foreach(t RANGE ${tool_last})
                string(JSON icon GET "${catalogue_text}" categories ${c} tools ${t} icon)
                list(APPEND catalogue_icons ${icon})
            endforeach()
        endif()
    endforeach()
endif()
list(REMOVE_DUPLICATES catalogue_icons)
# Names the design system bundles already are not copied twice.
file(STRINGS "${PROJECT_SOURCE_DIR}/resources/icons/lucide.txt" design_icons)
list(REMOVE_ITEM catalogue_icons ${design_icons})
set(catalogue_icon_dir "${PROJECT_BINARY_DIR}/icons/catalogue")
set(catalogue_icon_files "")
foreach(icon IN LISTS catalogue_icons)
    set(src "${PROJECT_SOURCE_DIR}/node_modules/lucide-static/icons/${icon}.svg")
    if(NOT EXISTS "${src}")
        message(FATAL_ERROR "Tools.json names the icon \"${icon}\", which lucide-static does not have")
    endif()
    configure_file("${src}" "${catalogue_icon_dir}/${icon}.svg" COPYONLY)
    list(APPEND catalogue_icon_files "${catalogue_icon_dir}/${icon}.svg")
endforeach()
qt_add_resources(ploq_catalogue "ploq_catalogue_icons"
    PREFIX "/ploq/icons"
    BASE "${catalogue_icon_dir}"
    FILES ${catalogue_icon_files})
target_link_libraries(ploq_catalogue PUBLIC Qt6::Concurrent)
