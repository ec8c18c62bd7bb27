// libFuzzer target for the colour conversions: three doubles per input,
// checked against the documented contract. Build with -DHSV_FUZZ=ON and
// clang, then run: build-fuzz/tests/hsv_conversions_fuzzer -max_total_time=60
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../conversion_contract.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double v[3] = {};
    std::memcpy(v, data, size < sizeof v ? size : sizeof v);
    for (const std::string& problem : {contract::CheckHsv(v[0], v[1], v[2]), contract::CheckHls(v[0], v[1], v[2]),
                                       contract::CheckHlsValue(v[1], v[2], v[0])}) {
        if (problem.empty()) continue;
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
