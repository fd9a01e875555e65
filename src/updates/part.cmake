# The engine downloads with Qt Network, unpacks with libarchive on a worker
# thread and embeds the release public key at build time. Another key file can
# be chosen when configuring (-DPLOQ_UPDATE_PUBLIC_KEY=...); nothing at run time
# changes it.
pkg_check_modules(LIBARCHIVE REQUIRED IMPORTED_TARGET libarchive)
find_package(Qt6 REQUIRED COMPONENTS Network Concurrent)
target_link_libraries(ploq_updates PUBLIC Qt6::Network Qt6::Concurrent PkgConfig::LIBARCHIVE)
set(PLOQ_UPDATE_PUBLIC_KEY "${PROJECT_SOURCE_DIR}/resources/keys/update-public.pem" CACHE FILEPATH
    "PEM Ed25519 public key that every update archive must be signed for")
file(READ "${PLOQ_UPDATE_PUBLIC_KEY}" ploq_update_key_pem)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PLOQ_UPDATE_PUBLIC_KEY}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/engine/builtinkey.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/builtinkey.h @ONLY)
target_include_directories(ploq_updates PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
target_compile_definitions(ploq_updates PRIVATE PLOQ_VERSION="${PROJECT_VERSION}")
