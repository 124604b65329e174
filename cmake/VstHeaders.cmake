# The VST 2.4 interface as `tvl_vst_headers`: a mended copy of FST, the free headers. A copy is needed in any case,
# because /usr/include holds glibc's headers and must stay off the cross compiler's path.
set(fst_header /usr/include/pluginterfaces/fst/fst.h)
file(READ ${fst_header} fst)

# FST has placeholders for these. Hosts would see no stereo pins, never hear of a new delay, and bypass in vain.
tvl_mend(fst ${fst_header} "FST_FLAG_UNKNOWN\\(PinIsActive\\)" "kVstPinIsActive = 1")
tvl_mend(fst ${fst_header} "FST_FLAG_UNKNOWN\\(PinIsStereo\\)" "kVstPinIsStereo = 2")
tvl_mend(fst ${fst_header} "FST_FLAG_UNKNOWN\\(PinUseSpeaker\\)" "kVstPinUseSpeaker = 4")
tvl_mend(fst ${fst_header} "FST_HOST_OPCODE_UNKNOWN\\(IOChanged\\)" "audioMasterIOChanged = 13")
tvl_mend(fst ${fst_header} "FST_HOST_OPCODE_UNKNOWN\\(UpdateDisplay\\)" "audioMasterUpdateDisplay = 42")
tvl_mend(fst ${fst_header} "FST_EFFECT_OPCODE_UNKNOWN\\(SetBypass\\)" "effSetBypass = 44")
tvl_mend(fst ${fst_header} "FST_EFFECT_OPCODE_UNKNOWN\\(GetTailSize\\)" "effGetTailSize = 52")

# Hosts and JUCE take a speaker arrangement to have room for eight, and a pin's record to end in spare bytes.
tvl_mend(fst ${fst_header} "speakers\\[\\]" "speakers[8]")
tvl_mend(fst ${fst_header} "shortLabel\\[8\\]" "shortLabel[8], reserved[48]")

# FST puts the two SMPTE fields past the end of the host's time record, and made-up ones in their place.
tvl_mend(fst ${fst_header} "FST_UNKNOWN\\(int\\) smpte(FrameRate|Offset);" "")
tvl_mend(fst ${fst_header} "FST_UNKNOWN\\(currentBar\\), FST_UNKNOWN\\(magic\\)" "smpteOffset, smpteFrameRate")

# Its authors' notes to themselves would show in every build.
tvl_mend(fst ${fst_header} "# warning [^\n]*" "")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/vst2/fst.h" CONTENT "@fst@" @ONLY)
file(COPY "${CMAKE_CURRENT_LIST_DIR}/shim/vst2/" DESTINATION "${PROJECT_BINARY_DIR}/vst2")

add_library(tvl_vst_headers INTERFACE)
target_include_directories(tvl_vst_headers SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/vst2")
target_compile_definitions(tvl_vst_headers INTERFACE FST_DONT_DEPRECATE_UNKNOWN)
