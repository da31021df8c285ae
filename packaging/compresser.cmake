# One helper for every directory: Debian wants manual pages and changelogs compressed, without a
# name or date in the header.
function(tagrol_installer_compresse source destination)
    get_filename_component(nom "${source}" NAME)
    set(copie "${CMAKE_CURRENT_BINARY_DIR}/compresses/${nom}")
    add_custom_command(
        OUTPUT "${copie}.gz"
        COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_CURRENT_SOURCE_DIR}/${source}" "${copie}"
        COMMAND gzip -9nf "${copie}"
        DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${source}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "tagrol_compresse_${nom}" cible)
    add_custom_target(${cible} ALL DEPENDS "${copie}.gz")
    install(FILES "${copie}.gz" DESTINATION "${destination}")
endfunction()
