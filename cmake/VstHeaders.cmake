# The VST 2.4 interface as `tvl_vst_headers`: a mended copy of FST, the free headers. A copy is needed in any case,
# because /usr/include holds glibc's headers and must stay off the cross compiler's path.
set(fst_header /usr/include/pluginterfaces/fst/fst.h)
file(READ ${fst_header} fst)

function(mend_fst pattern replacement)
    if(NOT fst MATCHES "${pattern}")
        message(FATAL_ERROR "${fst_header} no longer holds '${pattern}': see whether it still needs this mend")
    endif()
    string(REGEX REPLACE "${pattern}" "${replacement}" fst "${fst}")
    set(fst "${fst}" PARENT_SCOPE)
endfunction()

# FST has placeholders for these. Hosts would see no stereo pins, never hear of a new delay, and bypass in vain.
mend_fst("FST_FLAG_UNKNOWN\\(PinIsActive\\)" "kVstPinIsActive = 1")
mend_fst("FST_FLAG_UNKNOWN\\(PinIsStereo\\)" "kVstPinIsStereo = 2")
mend_fst("FST_FLAG_UNKNOWN\\(PinUseSpeaker\\)" "kVstPinUseSpeaker = 4")
mend_fst("FST_HOST_OPCODE_UNKNOWN\\(IOChanged\\)" "audioMasterIOChanged = 13")
mend_fst("FST_HOST_OPCODE_UNKNOWN\\(UpdateDisplay\\)" "audioMasterUpdateDisplay = 42")
mend_fst("FST_EFFECT_OPCODE_UNKNOWN\\(SetBypass\\)" "effSetBypass = 44")
mend_fst("FST_EFFECT_OPCODE_UNKNOWN\\(GetTailSize\\)" "effGetTailSize = 52")

# Hosts and JUCE take a speaker arrangement to have room for eight, and a pin's record to end in spare bytes.
mend_fst("speakers\\[\\]" "speakers[8]")
mend_fst("shortLabel\\[8\\]" "shortLabel[8], reserved[48]")

# FST puts the two SMPTE fields past the end of the host's time record, and made-up ones in their place.
mend_fst("FST_UNKNOWN\\(int\\) smpte(FrameRate|Offset);" "")
mend_fst("FST_UNKNOWN\\(currentBar\\), FST_UNKNOWN\\(magic\\)" "smpteOffset, smpteFrameRate")

# Its authors' notes to themselves would show in every build.
mend_fst("# warning [^\n]*" "")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/vst2/fst.h" CONTENT "@fst@" @ONLY)
file(COPY "${CMAKE_CURRENT_LIST_DIR}/shim/vst2/" DESTINATION "${PROJECT_BINARY_DIR}/vst2")

add_library(tvl_vst_headers INTERFACE)
target_include_directories(tvl_vst_headers SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/vst2")
target_compile_definitions(tvl_vst_headers INTERFACE FST_DONT_DEPRECATE_UNKNOWN)
