# Gives every function that is called but not yet written a definition that reports a fault.

# Adds NAME_unbuilt, which defines what library NAME calls and neither it nor one before it defines.
function(persio_define_unbuilt name)
    set_property(GLOBAL APPEND PROPERTY PERSIO_LIBRARIES ${name})
    get_property(libraries GLOBAL PROPERTY PERSIO_LIBRARIES)
    list(TRANSFORM libraries REPLACE ".+" "$<TARGET_FILE:\\0>" OUTPUT_VARIABLE archives)
    set(script ${PROJECT_SOURCE_DIR}/unbuilt/define_missing.py)
    set(source ${PROJECT_BINARY_DIR}/unbuilt/${name}.cpp)
    add_custom_command(OUTPUT ${source} COMMAND ${PYTHON} ${script} ${source} ${archives}
        DEPENDS ${script} ${libraries} COMMENT "Listing what ${name} still lacks" VERBATIM)
    add_library(${name}_unbuilt STATIC ${source})
    target_link_libraries(${name}_unbuilt PRIVATE platform)
endfunction()

# Links TARGET to LIBRARY and to the stand-ins of that library and of those before it.
function(persio_link target library)
    target_link_libraries(${target} PRIVATE ${library})
    get_property(libraries GLOBAL PROPERTY PERSIO_LIBRARIES)
    foreach(name IN LISTS libraries)
        target_link_libraries(${target} PRIVATE ${name}_unbuilt)
        if(name STREQUAL library)
            break()
        endif()
    endforeach()
endfunction()
