// Records what the x87 computes, for machines that have none: operands
// drawn as the software format's comparisons with the x87 draw them, each
// operation's result taken from long double, written as a C++ table that
// the software format's replay test compiles in.
//
//   hsv_x87_vectors OUTPUT.inc [CASES_PER_OPERATION]
//
// Each record is four words: the operation and the three sign-and-exponent
// fields (operand a, operand b, result) packed, then a's, b's and the
// result's significands. A comparison's result is 0 or 1, a conversion's
// the double's bits.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "x87_operands.h"

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "the recorder needs the x87 80-bit format as long double (x86-64)");

namespace {

using extended::SoftExtended;
using x87_operands::EdgeValues;
using x87_operands::Operands;

long double ToLongDouble(SoftExtended x) {
    const std::uint64_t sig = x.Significand();
    const std::uint16_t se = x.SignExponent();
    long double value = 0;
    std::memcpy(&value, &sig, sizeof sig);
    std::memcpy(reinterpret_cast<char*>(&value) + sizeof sig, &se, sizeof se);
    return value;
}

SoftExtended FromLongDouble(long double value) {
    std::uint64_t sig;
    std::uint16_t se;
    std::memcpy(&sig, &value, sizeof sig);
    std::memcpy(&se, reinterpret_cast<const char*>(&value) + sizeof sig, sizeof se);
    return SoftExtended::FromBits(se, sig);
}

enum Operation : std::uint64_t { kAdd, kSubtract, kMultiply, kDivide, kSqrt, kLess, kEqual, kToDouble, kCount };

SoftExtended Apply(Operation op, SoftExtended a, SoftExtended b) {
    const long double x = ToLongDouble(a), y = ToLongDouble(b);
    switch (op) {
    case kAdd: return FromLongDouble(x + y);
    case kSubtract: return FromLongDouble(x - y);
    case kMultiply: return FromLongDouble(x * y);
    case kDivide: return FromLongDouble(x / y);
    case kSqrt: return FromLongDouble(std::sqrt(x));
    case kLess: return SoftExtended::FromBits(0, x < y ? 1u : 0u);
    case kEqual: return SoftExtended::FromBits(0, x == y ? 1u : 0u);
    case kToDouble: {
        const auto value = static_cast<double>(x);
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return SoftExtended::FromBits(0, bits);
    }
    case kCount: break;
    }
    std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.inc [CASES_PER_OPERATION]\n", argv[0]);
        return 2;
    }
    const long cases = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 2500;
    if (cases < 1) {
        std::fprintf(stderr, "%s: the number of cases must be a positive integer\n", argv[0]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(out, "// Recorded from the x87 by hsv_x87_vectors; not edited by hand.\n");
    std::fprintf(out, "inline constexpr std::uint64_t kRecordedX87[] = {\n");
    long records = 0;
    const auto record = [&](Operation op, SoftExtended a, SoftExtended b) {
        const SoftExtended r = Apply(op, a, b);
        std::fprintf(out, "0x%llx,0x%llx,0x%llx,0x%llx,\n",
                     static_cast<unsigned long long>(op | (std::uint64_t{a.SignExponent()} << 16) |
                                                     (std::uint64_t{b.SignExponent()} << 32) |
                                                     (std::uint64_t{r.SignExponent()} << 48)),
                     static_cast<unsigned long long>(a.Significand()), static_cast<unsigned long long>(b.Significand()),
                     static_cast<unsigned long long>(r.Significand()));
        ++records;
    };
    const std::vector<SoftExtended> edges = EdgeValues();
    for (std::uint64_t op = 0; op < kCount; ++op) {
        const auto operation = static_cast<Operation>(op);
        const bool unary = operation == kSqrt || operation == kToDouble;
        for (const SoftExtended a : edges)  // every edge (against every edge), then random operands
            for (const SoftExtended b : edges) {
                if (unary && !x87_operands::Same(a, b)) continue;
                record(operation, a, b);
            }
        Operands operands(0x87870000u + op);
        for (long k = 0; k < cases; ++k) {
            const SoftExtended a = operands.Next();
            record(operation, a, operands.Next(&a));
        }
    }
    std::fprintf(out, "};\n");
    if (std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%ld records in %s\n", records, argv[1]);
    return 0;
}
