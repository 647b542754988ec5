// SPDX-License-Identifier: MIT
// The Subject window's compute procedure on any entries, and on ties.
#include "scaledLength.h"

using namespace pelvaro::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const NumberFormat format = consumeFormat(in);
    const ScaledLengthEntries entries = consumeScaledLength(in);
    (void)checkScaledLength(subjectWindow, entries, format);
    TieMaker tie(data, size);
    checkScaledLengthTie(subjectWindow, tie, format);
    return 0;
}
