// This build's pictures against another build's: the digests that build's
// hsv_face_digests printed (--include), compiled in, equal to this build's
// own, line for line. The web edition's tests run this in WebAssembly
// against the native build's digests.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "face_digest.h"

namespace {

const char kReference[] =
#include HSV_REFERENCE_DIGESTS_FILE
    ;

TEST(SameDigests, EveryFaceAndEveryViewOfASolidIsThePicturesOfTheOtherBuild) {
    std::vector<std::string> reference;
    std::istringstream lines(kReference);
    for (std::string line; std::getline(lines, line);) reference.push_back(line);
    const std::vector<std::string> own = testing_digest::AllDigests();
    ASSERT_EQ(own.size(), reference.size());
    for (std::size_t k = 0; k < own.size(); ++k) EXPECT_EQ(own[k], reference[k]);
}

}  // namespace
