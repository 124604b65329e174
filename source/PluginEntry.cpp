// Where the library begins. VSTPluginMain itself is in JUCE's adapter, which asks this file for the processor.

#include "panel/Tvl7742pluginAudioProcessorEditor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new tvl::Tvl7742pluginAudioProcessor (tvl::makeEditor);
}

#if JUCE_WINDOWS
#define TVL_EXPORT extern "C" __declspec(dllexport)
#else
#define TVL_EXPORT extern "C" __attribute__ ((visibility ("default")))
#endif

// A host that probes for these entry points of another plug-in format is told that there is nothing behind them.
// NOLINTBEGIN(readability-identifier-naming, bugprone-reserved-identifier)
TVL_EXPORT int NewPlugIn()
{
    return 0;
}

TVL_EXPORT int _PI_GetRoutineDescriptor()
{
    return 0;
}
// NOLINTEND(readability-identifier-naming, bugprone-reserved-identifier)
