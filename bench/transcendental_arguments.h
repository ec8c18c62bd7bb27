#pragma once

// The arguments of every arc tangent and square root that one Draw takes,
// in the order it takes them, so that a benchmark can time those alone, as
// the straightforward loops take them (one per point, no sharing): the
// x87's long double on x86-64, whichever path the program itself takes.

#include <cmath>
#include <vector>

namespace bench {

struct Arguments {
    std::vector<long double> atanY, atanX, roots;
};

inline Arguments DrawArguments() {
    Arguments a;
    for (int i = -100; i <= 100; ++i)
        for (int j = -115; j <= 115; ++j) {
            const long double jr = static_cast<long double>(j) / 115;
            if (!(i < (jr + 1) * 200 && i < (1 - jr) * 200 && i > (-1 - jr) * 200 && i > (jr - 1) * 200))
                continue;
            if (j != 0) {
                a.atanY.push_back(i);
                a.atanX.push_back(j);
            }
            a.roots.push_back(j * j + i * i);
        }
    for (int l = 0; l <= 58; ++l)
        for (int j = -58; j <= 58; ++j) {
            if (!(-j < l && j < l)) continue;
            const auto r = std::llrint(l * 1.732L);  // to nearest, ties to even
            a.atanY.push_back(j);
            a.atanX.push_back(static_cast<long double>(r));
            a.roots.push_back(static_cast<long double>(j * j + r * r));
        }
    return a;
}

}  // namespace bench
