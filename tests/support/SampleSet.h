#pragma once

#include "host/HostedPlugin.h"

namespace tvl::test
{
/** A sample for all sixteen slots, in a file that lasts as long as this object. */
class SampleSet
{
public:
    /** Four slots of this length fill a bank. */
    static constexpr int fullSlotFrames = 196608;

    explicit SampleSet (int slotFrames);
    ~SampleSet();

    SampleSet (const SampleSet&) = delete;
    SampleSet& operator= (const SampleSet&) = delete;

    /** Loads the set in the only way open to a host: as part of a project. `kzoneOptions` is XML for the same file. */
    void loadInto (host::HostedPlugin&, const std::string& kzoneOptions = {}) const;

private:
    std::string document (const std::string& kzoneOptions) const;

    const int frames;
    const std::filesystem::path file;
};
} // namespace tvl::test
