# Mends a copy of a file that a package brings, held in the variable named `text`. If the pattern is no longer there,
# the package has changed and the configure stops, so that someone looks whether the mend is still needed.
function(tvl_mend text source pattern replacement)
    if(NOT ${text} MATCHES "${pattern}")
        message(FATAL_ERROR "${source} no longer holds '${pattern}': see whether it still needs this mend")
    endif()
    string(REGEX REPLACE "${pattern}" "${replacement}" mended "${${text}}")
    set(${text} "${mended}" PARENT_SCOPE)
endfunction()
