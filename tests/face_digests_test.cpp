// The six faces' pictures, pinned: SHA-256 of the R, G, B bytes of a fresh
// white surface with both diagrams. Every build, the portable arithmetic
// and every CPU draw these same pixels, so a change here is a change of
// pixels, whichever build it shows up in first.
#include <gtest/gtest.h>

#include "face_digest.h"

namespace {

TEST(FaceDigests, EveryFaceDrawsThePinnedPicture) {
    struct Case {
        std::int32_t face;
        const char* digest;
    };
    const Case cases[] = {
        {30, "1a8f2874f9bde6bde5a8ee86147b15bafe8e7ceec7248881d3c1f65e877497b9"},
        {90, "4f4e5f416ff3e344f2a2bc72c36b28bea520e4ae91205d5d68dbc5239d8712ac"},
        {150, "c54d8330e60f28602afee02e6fa52ee2e870274c13e2e2af1f68376a881566e6"},
        {210, "4694e5ae5d96ee84d2477479e43c163431b51f65953f83cefb0224befc10e0ad"},
        {270, "5e960b319d9dd3152ad99103bd1455f71d720ebbb4f800c810016cdb705897c9"},
        {330, "0c2f5729b06063f517108ae58505369a2acd3243c1825d0ad07cc0e7c24b3e2b"},
    };
    for (const Case& c : cases) EXPECT_EQ(testing_digest::FaceDigest(c.face), c.digest) << "face " << c.face;
}

// The digest itself, against the standard's own examples, so that a fault
// in it cannot pass for a change of pixels (or hide one).
TEST(FaceDigests, Sha256GivesTheStandardsExamples) {
    const auto digest = [](const std::string& text) {
        testing_digest::Sha256 hash;
        hash.Add(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        return hash.Hex();
    };
    EXPECT_EQ(digest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(digest(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
