# Carries the PNG files below a folder inside the library. The assembler copies them in, which takes a fraction of the
# time that a compiler needs for arrays of the same bytes.

# Sets `result` to a source file that defines tvl::embeddedFile() and follows every change of the pictures.
function(tvl_embed_pictures folder result)
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS "${folder}/*.png")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/EmbeddedFiles.cpp")
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")

    # A picture that is removed, or added with an old date, changes only this list.
    set(listing "${CMAKE_CURRENT_BINARY_DIR}/EmbeddedFiles.txt")
    file(CONFIGURE OUTPUT "${listing}" CONTENT "@pictures@" @ONLY)

    add_custom_command(OUTPUT "${source}"
        COMMAND "${CMAKE_COMMAND}" "-DFOLDER=${folder}" "-DSOURCE=${source}" -P "${script}"
        DEPENDS ${pictures} "${listing}" "${script}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbeddedFiles.cpp.in"
        COMMENT "Embedding the pictures"
        VERBATIM)

    # Link-time optimisation does not see symbols that are defined in assembler.
    set_source_files_properties("${source}" PROPERTIES COMPILE_OPTIONS -fno-lto)
    set(${result} "${source}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    file(GLOB_RECURSE pictures RELATIVE "${FOLDER}" "${FOLDER}/*.png")
    list(LENGTH pictures count)
    set(offset 0)

    foreach(picture IN LISTS pictures)
        file(SIZE "${FOLDER}/${picture}" size)
        # ccache does not read what .incbin reads. The hash makes a changed picture a changed source.
        file(MD5 "${FOLDER}/${picture}" hash)
        string(APPEND directives "    .incbin \"${FOLDER}/${picture}\" # ${hash}\n")
        string(APPEND entries "    { \"${picture}\", ${offset}, ${size} },\n")
        math(EXPR offset "${offset} + ${size}")
    endforeach()

    configure_file("${CMAKE_CURRENT_LIST_DIR}/EmbeddedFiles.cpp.in" "${SOURCE}" @ONLY)
    file(TOUCH "${SOURCE}")
endif()
