# libpng as `PNG::PNG` on both systems. Debian builds none for MinGW, so there it is compiled from Debian's source.
if(NOT MINGW)
    find_package(PNG REQUIRED)
    return()
endif()

set(png_dir "${PROJECT_BINARY_DIR}/libpng")
execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/fetch-libpng.sh" "${png_dir}" COMMAND_ERROR_IS_FATAL ANY)
configure_file("${png_dir}/scripts/pnglibconf.h.prebuilt" "${png_dir}/pnglibconf.h" COPYONLY)

set(png_sources
    png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans pngwio pngwrite pngwtran
    pngwutil)
list(TRANSFORM png_sources REPLACE ".+" "${png_dir}/\\0.c")

add_library(tvl_png STATIC ${png_sources})
target_include_directories(tvl_png SYSTEM PUBLIC "${png_dir}")
target_link_libraries(tvl_png PUBLIC z)
add_library(PNG::PNG ALIAS tvl_png)
