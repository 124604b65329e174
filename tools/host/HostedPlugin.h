#pragma once

#include "SharedLibrary.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::host
{
inline constexpr int beatsPerBar = 4;

struct Transport
{
    bool isPlaying = true;
    double tempoBpm = 120.0;
    double positionBeats = 0.0;
};

struct Setup
{
    int rateHz = 48000;
    int blockFrames = 512;
    int numChannels = 2;
};

/** Something the plug-in told the host about one of its controls. */
struct Automation
{
    enum class Kind
    {
        begin,
        value,
        end
    };

    bool operator== (const Automation&) const = default;

    Kind kind;
    int index;
    float value = 0.0f;
};

/** One instance of any VST 2.4 effect, from loading its library to unloading it.
    It adds no locking of its own: as in a DAW, the caller decides which calls may run side by side. */
class HostedPlugin
{
public:
    /** Throws a Failure if the file is no plug-in. */
    explicit HostedPlugin (const std::filesystem::path& file);
    ~HostedPlugin();

    HostedPlugin (const HostedPlugin&) = delete;
    HostedPlugin& operator= (const HostedPlugin&) = delete;

    const AEffect& record() const { return *effect; }
    VstIntPtr dispatch (int opcode, int index = 0, VstIntPtr value = 0, void* data = nullptr, float option = 0) const;

    /** The answer to an opcode that asks for text, such as effGetEffectName or effGetParamDisplay. */
    std::string text (int opcode, int index = 0) const;

    bool hasEditor() const { return (effect->flags & effFlagsHasEditor) != 0; }

    /** Switches processing on, after switching it off if need be. Throws a Failure if the channels are refused. */
    void resume (const Setup&);
    void suspend();
    const Setup& currentSetup() const { return setup; }

    /** Processes one block in place and moves the transport on. For mono, `right` is not used. */
    void process (float* left, float* right, int numFrames);

    Transport& transport() { return timeline; }

    /** Throws a Failure for a name that the plug-in does not have. */
    int indexOf (std::string_view parameterName) const;

    float get (int index) const { return effect->getParameter (effect, index); }
    float get (std::string_view name) const { return get (indexOf (name)); }
    void set (int index, float value) { effect->setParameter (effect, index, value); }
    void set (std::string_view name, float value) { set (indexOf (name), value); }

    std::string saveChunk() const;
    void restoreChunk (std::string chunk);

    /** What the plug-in has reported since the last call, from whichever thread. */
    std::vector<Automation> takeAutomation();

private:
    static VstIntPtr hostCallback (AEffect*, int opcode, int index, VstIntPtr value, void* data, float option);
    VstIntPtr answer (int opcode, int index, float option);
    VstIntPtr log (Automation);
    bool arrangeSpeakers (int numChannels) const;

    SharedLibrary library;
    AEffect* effect = nullptr;
    std::vector<std::string> parameterNames;

    Setup setup;
    bool isResumed = false;
    Transport timeline;
    VstTimeInfo blockTime {};

    std::mutex automationLock;
    std::vector<Automation> automation;
};
} // namespace tvl::host
