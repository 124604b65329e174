# JUCE's modules as one static library, `tvl_juce`, so that each build compiles them once.
find_package(JUCE CONFIG REQUIRED)

add_library(tvl_juce STATIC)
target_link_libraries(tvl_juce PRIVATE juce::juce_audio_devices juce::juce_audio_processors)
target_compile_definitions(tvl_juce PRIVATE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_STANDALONE_APPLICATION=0
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0)

# Users get the modules' settings and headers, but not their sources.
target_compile_definitions(tvl_juce INTERFACE $<TARGET_PROPERTY:tvl_juce,COMPILE_DEFINITIONS>)
target_include_directories(tvl_juce SYSTEM INTERFACE "${JUCE_MODULES_DIR}")

if(TVL_SANITIZERS MATCHES "undefined")
    # UBSan is there to judge our code; JUCE keeps the address checks.
    target_compile_options(tvl_juce PRIVATE -fno-sanitize=undefined,float-cast-overflow)
endif()

# Debian's JUCE takes its picture codecs from the system. MinGW has no libjpeg, nor the headers for DirectWrite.
if(MINGW)
    target_link_libraries(tvl_juce PRIVATE PNG::PNG)
    target_include_directories(tvl_juce SYSTEM PRIVATE "${CMAKE_CURRENT_LIST_DIR}/shim/nojpeg")
    target_compile_definitions(tvl_juce PRIVATE JUCE_USE_DIRECTWRITE=0)
else()
    target_link_libraries(tvl_juce PRIVATE png jpeg z)
endif()
