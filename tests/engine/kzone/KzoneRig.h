#pragma once

#include "support/EngineRig.h"

#include <gtest/gtest.h>

namespace tvl::test
{
/** The length of every fade. */
inline constexpr int fadeFrames = blocks (rampBlocks);

/** An engine with the factory's K-ZONE options, whose levels have settled. */
struct KzoneRig : EngineRig
{
    KzoneRig()
    {
        set (Word::pitchMinus, 11);
        set (Word::pitchPlus, 11);

        for (int pad = 0; pad < numPads; ++pad)
            setDrum (pad, 3, 1, 0);

        listen (fadeFrames);
    }

    void setDrum (int pad, int gain, int decay, int envelope)
    {
        set (Word::drumOptions, 3 * pad, gain);
        set (Word::drumOptions, 3 * pad + 1, decay);
        set (Word::drumOptions, 3 * pad + 2, envelope);
    }

    Signal listen (int frames) { return play (silence (frames)); }

    Signal send (int pad, PadCode code, int frames)
    {
        set (Word::padTrigger, pad, code);
        return listen (frames);
    }

    Signal hit (int pad, int frames) { return send (pad, PadCode::start, frames); }

    /** Moves to a bank with one sample in it, and waits for the fades. */
    void load (int bank, int pad, Signal audio)
    {
        samples.slots[SampleBanks::slotIndex (bank - 1, pad)] = std::move (audio);
        engine.offerSamples (&samples);
        set (Word::activeBank, bank);
        listen (2 * fadeFrames);
    }

    SampleBanks samples;
};

inline Signal operator+ (Signal first, const Signal& second)
{
    first.insert (first.end(), second.begin(), second.end());
    return first;
}
} // namespace tvl::test
