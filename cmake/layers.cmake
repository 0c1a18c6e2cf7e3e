set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

# Compiles a target as the game's own code is compiled, so that all can share one precompiled header.
function(duveru_use_common_setup target)
    target_link_libraries(${target} PRIVATE duveru_common)
    target_precompile_headers(${target} REUSE_FROM duveru_precompiled)
endfunction()

# Makes a folder of src/ into the library duveru_<folder> and the QML module Duveru.<Name>. Every source
# and QML file below the folder belongs to it. USES names the layers that it stands on.
function(duveru_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    string(TOLOWER ${name} folder)
    set(target duveru_${folder})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    duveru_use_common_setup(${target})

    # moc looks again only when a file that it knows has changed, so it would overlook a new header.
    if(NOT "${sources}" STREQUAL "${DUVERU_SOURCES_${name}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(DUVERU_SOURCES_${name} "${sources}" CACHE INTERNAL "")
    endif()

    set(modules QtQuick)
    foreach(used IN LISTS arg_USES)
        string(TOLOWER duveru_${used} used_target)
        target_link_libraries(${target} PUBLIC ${used_target})
        list(APPEND modules Duveru.${used})
    endforeach()

    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH source_folder)
        list(APPEND source_folders ${source_folder})
    endforeach()
    list(REMOVE_DUPLICATES source_folders)
    target_include_directories(${target} PRIVATE ${source_folders})

    qt_add_qml_module(${target} URI Duveru.${name} VERSION 1.0 RESOURCE_PREFIX /qml
        QML_FILES ${qml_files} DEPENDENCIES ${modules} NO_LINT)
    duveru_use_common_setup(${target}plugin)
    set_property(GLOBAL APPEND PROPERTY DUVERU_LAYERS ${target} ${target}plugin)
endfunction()
