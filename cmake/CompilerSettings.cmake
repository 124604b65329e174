set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Everything ends up in a library that shares its process with other plug-ins, so nothing is exported by accident.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

if(MINGW)
    # GCC would trust its own copy of an inline function to spare a register, but the linker may pick another copy.
    add_compile_options(-fno-ipa-ra)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, every checkout on a machine shares one compile of JUCE.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

set(TVL_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")
if(TVL_SANITIZERS)
    set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-fsanitize=${TVL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TVL_SANITIZERS})
endif()

# Linked by our own targets only: third-party sources are compiled as they come.
add_library(tvl_warnings INTERFACE)
target_compile_options(tvl_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wfloat-conversion -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
    -Werror)

# A folder of source/ as a static library. The folder is the include root for itself and for whoever links it, so an
# include that points the wrong way does not compile.
function(tvl_add_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE tvl_warnings)
endfunction()
