#pragma once

#include "DspEngine.h"
#include "support/Listening.h"

namespace tvl::test
{
/** An engine at 120 BPM with the panel at rest, played through its mailbox. Every option word starts at 0. */
struct EngineRig
{
    EngineRig()
    {
        set (Word::beatMs, 500);

        for (auto on : { Word::inputButton, Word::kzoneButton, Word::rollEnabled })
            set (on, true);

        for (auto knob : { Word::isoHiVolume, Word::isoMidVolume, Word::isoLowVolume, Word::kzoneLevelVolume,
                           Word::pitchVolume, Word::sub1Volume })
            set (knob, 128);

        for (int pad = 0; pad < numPads; ++pad)
            set (Word::padEnabled, pad, true);
    }

    /** Words keep their values, but for the one-shots, which last for the next block. */
    template <typename... Arguments>
    void set (Word word, Arguments... offsetAndValue)
    {
        engine.mailbox.set (word, offsetAndValue...);
    }

    Signal play (Excerpt input)
    {
        return inBlocks (input, [this] (StereoBlock& block) { process (block); });
    }

    void process (StereoBlock& block)
    {
        sixteenths += 16.0 * blockFrames / (engine.mailbox[Word::beatMs] * framesPerMs);
        set (Word::sixteenthCrossed, sixteenths >= 1.0);
        sixteenths -= std::floor (sixteenths);

        set (Word::newData, true);
        engine.slotMailbox.set (SlotWord::newData, true);
        engine.loadParameterMailbox();
        engine.process (block);
    }

    DspEngine engine;
    double sixteenths = 0.0;
};
} // namespace tvl::test
