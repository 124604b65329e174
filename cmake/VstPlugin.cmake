# JUCE's VST 2.4 adapter as `tvl_vst_adapter`, with the identity that hosts see. juce_add_plugin() would compile all of
# JUCE once more; the adapter's two files need only `tvl_juce`.
set(plugin_name "TVL-7742 Plug-in")
math(EXPR version_word "(${PROJECT_VERSION_MAJOR} << 16) | (${PROJECT_VERSION_MINOR} << 8) | ${PROJECT_VERSION_PATCH}")
string(HEX "63w0" unique_id)

set(adapter_dir "${JUCE_MODULES_DIR}/juce_audio_plugin_client/VST")
file(READ "${adapter_dir}/juce_VST_Wrapper.cpp" adapter)

# The adapter announces a host's write to the parameter's listeners, only to drop the news itself, and we have no other
# listener. That would cost the audio thread an allocation, and a lock that the message thread holds while it calls the
# host. In our copy, a write just sets the value.
tvl_mend(adapter "JUCE's VST adapter"
    "inParameterChangedCallback = true;[ \r\n]*param\\.setValueNotifyingHost" "param.setValue")

# With no tail, the adapter would tell hosts that silence in gives silence out, and a host that saves power on that
# promise stops calling us. But the drums, the pads, Noise, rolls, back spin and the echo and reverb tails all sound
# from silence.
tvl_mend(adapter "JUCE's VST adapter"
    "if \\(processor->getTailLengthSeconds\\(\\) == 0\\.0\\)[ \r\n]*[^;]*effFlagsNoSoundInStop;" "")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/VstAdapter.cpp" CONTENT "@adapter@" @ONLY)

add_library(tvl_vst_adapter OBJECT
    "${PROJECT_BINARY_DIR}/VstAdapter.cpp"
    "${JUCE_MODULES_DIR}/juce_audio_plugin_client/juce_audio_plugin_client_utils.cpp")
target_include_directories(tvl_vst_adapter PRIVATE "${adapter_dir}")
target_link_libraries(tvl_vst_adapter PRIVATE tvl_juce tvl_vst_headers)
target_compile_options(tvl_vst_adapter PRIVATE -w $<TARGET_PROPERTY:tvl_juce,COMPILE_OPTIONS>)
target_compile_definitions(tvl_vst_adapter PRIVATE
    JucePlugin_Build_VST=1
    JucePlugin_Name="${plugin_name}"
    JucePlugin_Manufacturer="Quorvel Corporation"
    JucePlugin_VersionCode=${version_word}
    JucePlugin_VSTUniqueID=0x${unique_id}
    JucePlugin_VSTCategory=kPlugCategEffect
    JucePlugin_EditorRequiresKeyboardFocus=0
    JucePlugin_IsMidiEffect=0
    JucePlugin_IsSynth=0
    JucePlugin_ProducesMidiOutput=0
    JucePlugin_WantsMidiInput=0

    # JUCE insists on these two, though only other formats use them.
    JucePlugin_ManufacturerCode=0
    JucePlugin_PluginCode=0x${unique_id})

# The library that hosts load. The optimised one goes to dist/; any other stays in its build directory.
function(tvl_add_plugin name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_library(${name} MODULE ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES} tvl_vst_adapter tvl_warnings)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME "${plugin_name}")

    if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT TVL_SANITIZERS)
        string(TOLOWER "${CMAKE_SYSTEM_NAME}" system)
        set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${PROJECT_SOURCE_DIR}/dist/${system}")
    endif()

    if(NOT WIN32)
        set(exports "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/exports.map")
        target_link_options(${name} PRIVATE "LINKER:--version-script=${exports}")
        set_target_properties(${name} PROPERTIES LINK_DEPENDS "${exports}")

        # Clang leaves a sanitizer's runtime to the program that loads the library, so its calls stay open until then.
        if(NOT (TVL_SANITIZERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
            target_link_options(${name} PRIVATE LINKER:--no-undefined)
        endif()
    endif()
endfunction()
