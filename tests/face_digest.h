#pragma once

// The digests that pin a picture: SHA-256 of the R, G, B bytes, row by
// row, of one face's picture (a fresh white 537 x 300 surface with both
// diagrams drawn) or of a view of a solid.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "picture/exercises.h"
#include "render/pixel_buffer.h"
#include "render/plan_view.h"
#include "render/side_view.h"
#include "render/solid.h"
#include "sha256.h"

namespace testing_digest {

inline std::string Digest(const render::PixelBuffer& buffer) {
    Sha256 hash;
    for (const std::uint32_t word : buffer.Words()) {
        const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                                     static_cast<std::uint8_t>(word)};
        hash.Add(rgb, 3);
    }
    return hash.Hex();
}

inline std::string FaceDigest(std::int32_t face) {
    render::PixelBuffer buffer(537, 300);
    render::DrawPlanView(buffer, 305);
    render::DrawSideView(buffer, face);
    return Digest(buffer);
}

// Views of each solid that take every path of the geometry: oblique, from
// straight above and below, cut at a level, along a hue, and both.
struct NamedView {
    const char* name;
    render::SolidView view;
};
inline std::vector<NamedView> DigestedViews() {
    using render::Solid;
    std::vector<NamedView> views;
    const struct {
        const char* name;
        Solid solid;
    } solids[] = {{"hsv", Solid::Hexcone}, {"hls", Solid::DoubleHexcone}, {"rgb", Solid::Cube}};
    for (const auto& [name, solid] : solids) {
        views.push_back({name, {solid, 20, 30, std::nullopt, std::nullopt, std::nullopt}});
        views.push_back({name, {solid, 270, 90, std::nullopt, std::nullopt, std::nullopt}});
        views.push_back({name, {solid, 123.4, -90, std::nullopt, std::nullopt, std::nullopt}});
        views.push_back({name, {solid, -47.25, -17.5, 0.77, std::nullopt, std::nullopt}});
        views.push_back({name, {solid, 300, 35, 0.5, 30.0, std::nullopt}});
        views.push_back({name, {solid, 1000, 61, std::nullopt, 212.5, std::nullopt}});
    }
    return views;
}

inline std::string SolidDigest(const render::SolidView& view) {
    render::PixelBuffer buffer(render::kSolidPictureSize, render::kSolidPictureSize);
    render::DrawSolid(buffer, view);
    return Digest(buffer);
}

// The sets of exercises some seeds give, each exercise by its link and its
// colour: the same on every build.
inline std::string ExercisesDigest(std::uint32_t seed) {
    picture::ExerciseDraw draw;
    draw.count = picture::kMostExercises;
    draw.seed = seed;
    Sha256 hash;
    for (const picture::Exercise& exercise : picture::DrawExercises(draw)) {
        const std::string line = picture::LinkOf(exercise) + " " + std::to_string(exercise.colour.r) + " " +
                                 std::to_string(exercise.colour.g) + " " + std::to_string(exercise.colour.b) + "\n";
        hash.Add(reinterpret_cast<const std::uint8_t*>(line.data()), line.size());
    }
    return hash.Hex();
}

// Every digest, one line each, as hsv_face_digests prints them.
inline std::vector<std::string> AllDigests() {
    std::vector<std::string> lines;
    char line[160];
    for (const std::int32_t face : {30, 90, 150, 210, 270, 330}) {
        std::snprintf(line, sizeof line, "face %3d %s", static_cast<int>(face), FaceDigest(face).c_str());
        lines.push_back(line);
    }
    for (const NamedView& named : DigestedViews()) {
        const render::SolidView& v = named.view;
        std::snprintf(line, sizeof line, "solid %s %g %g cut %g section %g %s", named.name, v.azimuth, v.elevation,
                      v.cut.value_or(0), v.hueSection.value_or(-1), SolidDigest(v).c_str());
        lines.push_back(line);
    }
    for (const std::uint32_t seed : {0u, 1u, 2u, 4294967295u}) {
        std::snprintf(line, sizeof line, "exercises seed %u %s", static_cast<unsigned>(seed), ExercisesDigest(seed).c_str());
        lines.push_back(line);
    }
    return lines;
}

}  // namespace testing_digest
