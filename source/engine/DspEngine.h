#pragma once

#include "ParameterMailbox.h"
#include "SampleBanks.h"
#include "dsp/Ramp.h"
#include "isolate/IsolateFx.h"
#include "kzone/KzoneFx.h"
#include "release/ReleaseFx.h"
#include "scene/SceneFx.h"

namespace tvl
{
/** The loudest input and output samples of the last 16 blocks. */
struct LevelMeters
{
    /** +9 dB, the top LED. */
    static constexpr float fullScale = 2.818383f;

    struct Levels
    {
        float input = 0.0f;
        float output = 0.0f;
    };

    void measure (const StereoBlock& input, const StereoBlock& output);

    Levels latched;
    Levels peaks;
    int blocksMeasured = 0;
};

/** Everything that the effects of one plug-in instance remember, and the path that a block takes through them:

        input -+-> duck ----> INPUT switch --+--> Isolate -> Scene -> Release --+-> output
               +-> K-ZONE -> K-ZONE switch --+--> (switched off: straight on) --+

    Only the constructor allocates. Once audio runs, the engine belongs to the audio thread.
*/
struct DspEngine
{
    DspEngine();

    /** Silences every effect. It clears megabytes, so it is for when processing is switched off. */
    void reset();

    /** Takes over what was written to the two mailboxes since the last block. */
    void loadParameterMailbox();

    /** Runs one block through all four families, in place. */
    void process (StereoBlock& block);

    /** The samples to play from now on, or null for none. Pads that sound are faded out first, so the previous
        samples must stay alive until samplesInUse() has moved on.
    */
    void offerSamples (const SampleBanks* banks) { KzoneFx::offerSamples (kzone.pads, banks); }
    const SampleBanks* samplesInUse() const { return kzone.pads.samples; }

    ParameterMailbox mailbox;
    SlotTempoMailbox slotMailbox;

    /** The mailboxes as the effects see them. */
    ParameterMailbox controls;
    SlotTempoMailbox slotTempos;

    KzoneState kzone;
    IsolateState isolate;
    SceneState scene;

    LevelMeters meters;
    ReleaseState release;

private:
    /** Sends a signal through the effect chain or past it. Both ways start closed and fade in. */
    struct Route
    {
        void process (bool throughChain, const StereoBlock& in, StereoBlock& chain, StereoBlock& past);

        Ramp chainGain, pastGain;
    };

    void latchReleaseLever();

    Route inputRoute, kzoneRoute;
    int blocksSinceLeverReturned = 0;
};
} // namespace tvl
