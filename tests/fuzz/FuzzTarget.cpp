// The entry of one libFuzzer program. Which reader it drives is chosen when it is compiled.
#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    TVL_FUZZ_READER ({ data, size });
    return 0;
}
