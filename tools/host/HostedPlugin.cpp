/*
 * Loads a VST 2.4 effect and drives it through its dispatcher, from opening to closing. Audio may
 * be processed only between resume and suspend, and resume applies the setup while the effect is
 * off. Calls from the plug-in arrive at a static callback, which finds this object through a
 * pointer stored in the effect's record. Its edits are collected under a lock until takeAutomation
 * fetches them, and the timeline moves on with each processed block.
 */
#include "HostedPlugin.h"

#include "Failure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tvl::host
{
namespace
{
using EntryPoint = AEffect*(audioMasterCallback);

EntryPoint* findEntryPoint (const SharedLibrary& library)
{
    // Older plug-ins export their entry point as main.
    auto* const entry = library.find<EntryPoint> ("VSTPluginMain");
    return entry != nullptr ? entry : library.find<EntryPoint> ("main");
}

VstTimeInfo describe (const Transport& transport, int rateHz)
{
    VstTimeInfo time {};
    time.sampleRate = rateHz;
    // Beat 4 at 120 BPM and 48000 Hz is 2 seconds in, or sample 96000. If a bar has four beats,
    // position 9.5 lies in the bar that starts at 8.
    time.samplePos = std::round (transport.positionBeats * 60.0 / transport.tempoBpm * rateHz);
    time.ppqPos = transport.positionBeats;
    time.tempo = transport.tempoBpm;
    time.barStartPos = std::floor (transport.positionBeats / beatsPerBar) * beatsPerBar;
    time.timeSigNumerator = beatsPerBar;
    time.timeSigDenominator = 4;
    time.flags = kVstPpqPosValid | kVstTempoValid | kVstBarsValid | kVstTimeSigValid
                 | (transport.isPlaying ? kVstTransportPlaying : 0);
    return time;
}
} // namespace

HostedPlugin::HostedPlugin (const std::filesystem::path& file) : library (file)
{
    if (auto* const entry = findEntryPoint (library))
        effect = entry (hostCallback);

    // The null check has to come first, since the others read the record. A throw here also skips
    // the destructor, so effClose is not sent to an effect that was never opened.
    if (effect == nullptr || effect->magic != kEffectMagic || effect->processReplacing == nullptr)
        throw Failure (file, "not a VST 2.4 plug-in");

    // The record reserves this field for its host.
    effect->resvd2 = reinterpret_cast<VstIntPtr> (this);
    // Plug-ins may call the host while they open, so the pointer to this object has to be in place
    // by now.
    dispatch (effOpen);

    // Names are kept in index order, which lets indexOf return a position in this list as the
    // parameter's index.
    for (int index = 0; index < effect->numParams; ++index)
        parameterNames.push_back (text (effGetParamName, index));
}

HostedPlugin::~HostedPlugin()
{
    suspend();
    dispatch (effClose);
}

VstIntPtr HostedPlugin::dispatch (int opcode, int index, VstIntPtr value, void* data, float option) const
{
    return effect->dispatcher (effect, opcode, index, value, data, option);
}

std::string HostedPlugin::text (int opcode, int index) const
{
    // Plug-ins commonly write far more than the interface allows.
    std::array<char, 256> buffer {};
    // A plug-in that writes nothing leaves the zeros in place, and the text is empty.
    dispatch (opcode, index, 0, buffer.data());
    return buffer.data();
}

void HostedPlugin::resume (const Setup& newSetup)
{
    suspend();

    // Many plug-ins do not answer the question, and have the channels all the same.
    const bool fitsAsItIs = effect->numInputs == newSetup.numChannels && effect->numOutputs == newSetup.numChannels;

    // Only a refusal together with a different channel count is fatal. The effect then stays
    // suspended and keeps its old setup.
    if (! arrangeSpeakers (newSetup.numChannels) && ! fitsAsItIs)
        throw Failure ("the plug-in does not take " + std::to_string (newSetup.numChannels) + " channel(s)");

    setup = newSetup;
    dispatch (effSetSampleRate, 0, 0, nullptr, static_cast<float> (setup.rateHz));
    dispatch (effSetBlockSize, 0, setup.blockFrames);
    dispatch (effMainsChanged, 0, 1);
    isResumed = true;
}

void HostedPlugin::suspend()
{
    // Clears the flag as it reads it, so repeated calls switch the effect off only once.
    if (std::exchange (isResumed, false))
        dispatch (effMainsChanged, 0, 0);
}

bool HostedPlugin::arrangeSpeakers (int numChannels) const
{
    VstSpeakerArrangement inputs {};
    inputs.type = numChannels == 1 ? kSpeakerArrMono : kSpeakerArrStereo;
    inputs.numChannels = numChannels;
    inputs.speakers[0].type = numChannels == 1 ? kSpeakerM : kSpeakerL;
    inputs.speakers[1].type = kSpeakerR;

    auto outputs = inputs;
    // The interface passes the inputs as an integer and the outputs as the data pointer.
    return dispatch (effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr> (&inputs), &outputs) != 0;
}

void HostedPlugin::process (float* left, float* right, int numFrames)
{
    // Plug-ins that ask for the time get a pointer to this member, so it must be filled in before
    // the block is processed and must outlast the call.
    blockTime = describe (timeline, setup.rateHz);

    std::array channels { left, right };
    // The same buffers serve as input and output, so the result replaces the samples in place.
    effect->processReplacing (effect, channels.data(), channels.data(), numFrames);

    if (timeline.isPlaying)
        timeline.positionBeats += numFrames * timeline.tempoBpm / (60.0 * setup.rateHz);
}

int HostedPlugin::indexOf (std::string_view parameterName) const
{
    const auto found = std::find (parameterNames.begin(), parameterNames.end(), parameterName);

    if (found == parameterNames.end())
        throw Failure ("the plug-in has no parameter \"" + std::string (parameterName) + '"');

    return static_cast<int> (found - parameterNames.begin());
}

std::string HostedPlugin::saveChunk() const
{
    const char* bytes = nullptr;
    const auto size = dispatch (effGetChunk, 0, 0, &bytes);
    // The bytes belong to the plug-in, so they are copied at once. An effect without a chunk gives
    // an empty string.
    return size > 0 ? std::string (bytes, static_cast<std::size_t> (size)) : std::string();
}

void HostedPlugin::restoreChunk (std::string chunk)
{
    dispatch (effSetChunk, 0, std::ssize (chunk), chunk.data());
}

std::vector<Automation> HostedPlugin::takeAutomation()
{
    const std::scoped_lock lock (automationLock);
    // Empties the list under the same lock that log takes, so each event is handed out exactly
    // once.
    return std::exchange (automation, {});
}

VstIntPtr HostedPlugin::hostCallback (AEffect* caller, int opcode, int index, VstIntPtr, void*, float option)
{
    // Answered without the host object, because entry points commonly ask for the version before
    // they return a record.
    if (opcode == audioMasterVersion)
        return kVstVersion;

    // A plug-in may call before its entry point has returned.
    auto* const host = caller != nullptr ? reinterpret_cast<HostedPlugin*> (caller->resvd2) : nullptr;
    return host != nullptr ? host->answer (opcode, index, option) : 0;
}

VstIntPtr HostedPlugin::answer (int opcode, int index, float option)
{
    switch (opcode)
    {
        case audioMasterBeginEdit: return log ({ Automation::Kind::begin, index });
        case audioMasterAutomate: return log ({ Automation::Kind::value, index, option });
        case audioMasterEndEdit: return log ({ Automation::Kind::end, index });
        case audioMasterGetTime: return reinterpret_cast<VstIntPtr> (&blockTime);
        case audioMasterGetSampleRate: return setup.rateHz;
        case audioMasterGetBlockSize: return setup.blockFrames;
        default: return 0;
    }
}

VstIntPtr HostedPlugin::log (Automation event)
{
    const std::scoped_lock lock (automationLock);
    automation.push_back (event);
    return 1;
}
} // namespace tvl::host
