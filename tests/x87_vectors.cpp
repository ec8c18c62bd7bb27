// Records what the x87 computes, for machines that have none: operands
// drawn as the software format's own tests draw them (ties, carries,
// cancellation, subnormals, the exponent's ends, infinities, NaNs), each
// operation's result taken from long double, written as a C++ table that
// the software format's replay test compiles in.
//
//   hsv_x87_vectors OUTPUT.inc [CASES_PER_OPERATION]
//
// Each record is four words: the operation and the three sign-and-exponent
// fields (operand a, operand b, result) packed, then a's, b's and the
// result's significands. A comparison's result is 0 or 1, a conversion's
// the double's bits.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "the recorder needs the x87 80-bit format as long double (x86-64)");

namespace {

struct Bits {
    std::uint16_t se;
    std::uint64_t sig;
};

long double ToLongDouble(Bits x) {
    long double value = 0;
    std::memcpy(&value, &x.sig, sizeof x.sig);
    std::memcpy(reinterpret_cast<char*>(&value) + sizeof x.sig, &x.se, sizeof x.se);
    return value;
}

Bits FromLongDouble(long double value) {
    Bits x{};
    std::memcpy(&x.sig, &value, sizeof x.sig);
    std::memcpy(&x.se, reinterpret_cast<const char*>(&value) + sizeof x.sig, sizeof x.se);
    return x;
}

constexpr std::uint64_t J = 0x8000000000000000u;

// Zeros, subnormals, the normal range's ends, values around one,
// infinities, quiet and signalling NaNs, each with both signs.
std::vector<Bits> EdgeValues() {
    const Bits magnitudes[] = {
        {0, 0}, {0, 1}, {0, 0x7FFFFFFFFFFFFFFF}, {0, 0x4000000000000000}, {1, J}, {1, J | 1}, {0x3FFF, J},
        {0x3FFF, J | 1}, {0x3FFE, 0xFFFFFFFFFFFFFFFF}, {0x3FFF, 0xC000000000000000}, {0x3FFF, 0xFFFFFFFFFFFFFFFF},
        {0x4000, J}, {0x403E, J}, {0x7FFE, 0xFFFFFFFFFFFFFFFF}, {0x7FFE, J}, {0x7FFF, J}, {0x7FFF, 0xC000000000000000},
        {0x7FFF, 0xC000000000000123}, {0x7FFF, 0x8000000000000456}, {0x2000, 0xAAAAAAAAAAAAAAAA},
        {0x5FFF, 0x8000000000000001},
    };
    std::vector<Bits> values;
    for (const Bits m : magnitudes) {
        values.push_back(m);
        values.push_back({static_cast<std::uint16_t>(m.se | 0x8000), m.sig});
    }
    return values;
}

class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    Bits Next(const Bits* near = nullptr) {
        const unsigned kind = Pick(100);
        std::uint64_t sig = Significand();
        int exponent;
        if (kind < 3) return edges_[Pick(static_cast<unsigned>(edges_.size()))];
        if (kind < 35 && near != nullptr) {  // close to the other operand: cancellation, ties
            exponent = std::clamp((near->se & 0x7FFF) + static_cast<int>(Pick(130)) - 65, 0, 0x7FFE);
            if (Pick(4) == 0) sig = near->sig ^ (std::uint64_t{1} << Pick(64));
        } else if (kind < 50) {
            exponent = static_cast<int>(Pick(140));  // subnormal and tiny
        } else if (kind < 60) {
            exponent = 0x7FFE - static_cast<int>(Pick(140));  // near overflow
        } else if (kind < 65) {
            exponent = 0x3FFF - 8200 + static_cast<int>(Pick(16400));
        } else {
            exponent = 0x3FFF - 70 + static_cast<int>(Pick(140));  // around one, where the pictures live
        }
        sig = exponent == 0 ? sig & ~J : sig | J;
        return {static_cast<std::uint16_t>(exponent | (Pick(2) ? 0x8000 : 0)), sig};
    }

private:
    unsigned Pick(unsigned n) { return static_cast<unsigned>(random_() % n); }

    std::uint64_t Significand() {
        switch (Pick(6)) {
        case 0: return ~std::uint64_t{0} << Pick(64);
        case 1: return J | (~std::uint64_t{0} >> Pick(64));
        case 2: return (random_() >> Pick(64)) << Pick(40);  // short significands: exact results
        default: return random_();
        }
    }

    std::mt19937_64 random_;
    std::vector<Bits> edges_ = EdgeValues();
};

enum Operation : std::uint64_t { kAdd, kSubtract, kMultiply, kDivide, kSqrt, kLess, kEqual, kToDouble, kCount };

Bits Apply(Operation op, Bits a, Bits b) {
    const long double x = ToLongDouble(a), y = ToLongDouble(b);
    switch (op) {
    case kAdd: return FromLongDouble(x + y);
    case kSubtract: return FromLongDouble(x - y);
    case kMultiply: return FromLongDouble(x * y);
    case kDivide: return FromLongDouble(x / y);
    case kSqrt: return FromLongDouble(std::sqrt(x));
    case kLess: return {0, x < y ? 1u : 0u};
    case kEqual: return {0, x == y ? 1u : 0u};
    case kToDouble: {
        const auto value = static_cast<double>(x);
        Bits result{0, 0};
        std::memcpy(&result.sig, &value, sizeof value);
        return result;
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
    const auto record = [&](Operation op, Bits a, Bits b) {
        const Bits r = Apply(op, a, b);
        std::fprintf(out, "0x%llx,0x%llx,0x%llx,0x%llx,\n",
                     static_cast<unsigned long long>(op | (std::uint64_t{a.se} << 16) | (std::uint64_t{b.se} << 32) |
                                                     (std::uint64_t{r.se} << 48)),
                     static_cast<unsigned long long>(a.sig), static_cast<unsigned long long>(b.sig),
                     static_cast<unsigned long long>(r.sig));
        ++records;
    };
    const std::vector<Bits> edges = EdgeValues();
    for (std::uint64_t op = 0; op < kCount; ++op) {
        const auto operation = static_cast<Operation>(op);
        const bool unary = operation == kSqrt || operation == kToDouble;
        for (const Bits a : edges)  // every edge (against every edge), then random operands
            for (const Bits b : edges) {
                if (unary && (b.se != a.se || b.sig != a.sig)) continue;
                record(operation, a, b);
            }
        Operands operands(0x87870000u + op);
        for (long k = 0; k < cases; ++k) {
            const Bits a = operands.Next();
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
