if(MINGW)
    # Debian builds no GoogleTest for MinGW, but ships its sources.
    add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest CONFIG REQUIRED)
endif()

include(GoogleTest)

# The programs with a suite whose name ends in "Threads". Only those suites run under ThreadSanitizer.
add_custom_target(thread_tests)

# Those of the given files that hold tests whose suite matches a pattern.
function(tvl_files_with_suite result pattern)
    set(found "")

    foreach(source IN LISTS ARGN)
        file(STRINGS ${source} tests REGEX "^(TYPED_)?TEST(_[FP])? *\\(${pattern},")

        if(tests)
            list(APPEND found ${source})
        endif()
    endforeach()

    set(${result} "${found}" PARENT_SCOPE)
endfunction()

# One test program.
function(tvl_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES} tvl_warnings)
    set(filter "*")

    if(TVL_SANITIZERS STREQUAL "thread")
        # Ninja takes two spellings of one file for two rules, so each file is named by its normal path.
        set(sources "")

        foreach(source IN LISTS ARG_SOURCES)
            cmake_path(ABSOLUTE_PATH source NORMALIZE)
            list(APPEND sources ${source})
        endforeach()

        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
        tvl_files_with_suite(threaded "[A-Za-z0-9]*Threads" ${ARG_SOURCES})

        if(NOT threaded)
            return()
        endif()

        # Files whose tests would not run are most of the work, so they are not compiled.
        tvl_files_with_suite(unthreaded "[A-Za-z0-9]*" ${ARG_SOURCES})
        list(REMOVE_ITEM unthreaded ${threaded})
        set_property(SOURCE ${unthreaded} PROPERTY HEADER_FILE_ONLY ON)

        add_dependencies(thread_tests ${name})
        set(filter "*Threads.*")
    endif()

    if(WIN32)
        # Wine takes longer to start than a test to run, so one start serves them all.
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES TIMEOUT 300)
    else()
        gtest_discover_tests(${name}
            TEST_FILTER "${filter}" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
endfunction()
