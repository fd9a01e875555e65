# Icons from the pinned npm packages (npm ci): lucide-static for the interface,
# devicon for programming-language logos. Only the icons the app uses are
# copied into the build tree at configure time and bundled with their licences.
set(PLOQ_NODE_MODULES "${PROJECT_SOURCE_DIR}/node_modules")
set(PLOQ_ICON_BUILD_DIR "${PROJECT_BINARY_DIR}/icons")
set(PLOQ_LUCIDE_LIST "${PROJECT_SOURCE_DIR}/resources/icons/lucide.txt")

# The code header's language logos: file name the formatting code uses = devicon file.
set(PLOQ_DEVICON_MAP
    angular=angular/angular-original
    css=css3/css3-original
    html=html5/html5-original
    javascript=javascript/javascript-original
    json=json/json-original
    node=nodejs/nodejs-original
    npm=npm/npm-original
    rails=rails/rails-plain
    react=react/react-original
    typescript=typescript/typescript-original
    vue=vuejs/vuejs-original
    yaml=yaml/yaml-original)

# ploq_lucide_icons(<target>): every name in resources/icons/lucide.txt (one a
# line) as :/ploq/icons/<name>.svg, and lucide's licence as
# :/ploq/licenses/lucide-static.txt.
function(ploq_lucide_icons target)
    file(STRINGS "${PLOQ_LUCIDE_LIST}" names)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PLOQ_LUCIDE_LIST}")
    set(out "${PLOQ_ICON_BUILD_DIR}/lucide")
    set(files "")
    foreach(name IN LISTS names)
        string(STRIP "${name}" name)
        if(name STREQUAL "" OR name MATCHES "^#")
            continue()
        endif()
        set(src "${PLOQ_NODE_MODULES}/lucide-static/icons/${name}.svg")
        if(NOT EXISTS "${src}")
            message(WARNING "lucide.txt names \"${name}\", which lucide-static does not have")
            continue()
        endif()
        configure_file("${src}" "${out}/${name}.svg" COPYONLY)
        list(APPEND files "${out}/${name}.svg")
    endforeach()
    list(REMOVE_DUPLICATES files)
    qt_add_resources(${target} "ploq_lucide_icons" PREFIX "/ploq/icons" BASE "${out}" FILES ${files})
    ploq_icon_licences(${target})
endfunction()

# ploq_code_icons(<out_var>): the code header's icons in one build folder (the
# devicon logos under the names above, plus our own http and copy icons);
# sets <out_var> to the files and <out_var>_DIR to the folder.
function(ploq_code_icons out_var)
    set(out "${PLOQ_ICON_BUILD_DIR}/code")
    set(files "")
    foreach(entry IN LISTS PLOQ_DEVICON_MAP)
        string(REPLACE "=" ";" pair "${entry}")
        list(GET pair 0 name)
        list(GET pair 1 source)
        configure_file("${PLOQ_NODE_MODULES}/devicon/icons/${source}.svg" "${out}/${name}.svg" COPYONLY)
        list(APPEND files "${out}/${name}.svg")
    endforeach()
    foreach(own http copyIcon)
        configure_file("${PROJECT_SOURCE_DIR}/resources/icons/${own}.svg" "${out}/${own}.svg" COPYONLY)
        list(APPEND files "${out}/${own}.svg")
    endforeach()
    set(${out_var} ${files} PARENT_SCOPE)
    set(${out_var}_DIR "${out}" PARENT_SCOPE)
endfunction()

# The icon sets' licences, once, in the resources and in the installed docs.
function(ploq_icon_licences target)
    set(out "${PLOQ_ICON_BUILD_DIR}/licenses")
    configure_file("${PLOQ_NODE_MODULES}/lucide-static/LICENSE" "${out}/lucide-static.txt" COPYONLY)
    configure_file("${PLOQ_NODE_MODULES}/devicon/LICENSE" "${out}/devicon.txt" COPYONLY)
    qt_add_resources(${target} "ploq_icon_licences" PREFIX "/ploq/licenses" BASE "${out}"
        FILES "${out}/lucide-static.txt" "${out}/devicon.txt")
endfunction()
