// Prints a SHA-256 digest of both diagrams for each of the six front faces,
// drawn on a fresh white surface, and of views of each solid. Builds that
// compute every pixel exactly print the same lines, whatever the compiler,
// its options and the CPU.
//
//   hsv_face_digests             the lines
//   hsv_face_digests --include   the lines as C++ string literals, for a
//                                build to compare its own with (see
//                                same_digests_test.cpp)
#include <cstdio>
#include <cstring>
#include <string>

#include "face_digest.h"

int main(int argc, char** argv) {
    const bool literals = argc > 1 && std::strcmp(argv[1], "--include") == 0;
    for (const std::string& line : testing_digest::AllDigests())
        std::printf(literals ? "\"%s\\n\"\n" : "%s\n", line.c_str());
    return 0;
}
