# One helper for both programs: installed stripped (cmake --install --strip, or CPack), they also
# lose the compiler's .comment notes, as Debian's own packages do.
function(tagrol_installer_programme cible destination)
    install(TARGETS ${cible} RUNTIME DESTINATION "${destination}")
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${cible}>\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
    ")
endfunction()
