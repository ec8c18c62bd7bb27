// Prints a SHA-256 digest of both diagrams for each of the six front faces,
// drawn on a fresh white surface. Builds that compute every pixel exactly
// print the same six lines, whatever the compiler, its options and the CPU.
#include <cstdint>
#include <cstdio>

#include "face_digest.h"

int main() {
    for (const std::int32_t face : {30, 90, 150, 210, 270, 330})
        std::printf("face %3d %s\n", face, testing_digest::FaceDigest(face).c_str());
    return 0;
}
