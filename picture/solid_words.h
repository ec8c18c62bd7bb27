#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/language.h"
#include "render/solid.h"

namespace picture {

// What a view of a solid shows, in one sentence: "The HLS double hexcone
// seen from hue 30°, 20° above, cut at L 0.50."
std::string SolidViewWords(const render::SolidView& view, Language language);

// The second solid shown beside a view, in one sentence: "Beside it: the
// HLS double hexcone, in the same view."
std::string SolidBesideWords(render::Solid solid, Language language);

// What the pixel (x, y) of the view shows: the model's coordinates of the
// point seen and where it is ("HLS double hexcone: H 30.00°, L 0.4000,
// S 1.0000, surface of the lower cone"), then its colour; empty over the
// background.
std::string SolidReadout(const render::SolidView& view, int x, int y, Language language);

// What the keyboard probe on pixel (x, y) says: the readout, or over the
// background where it is.
std::string SolidProbeReadout(const render::SolidView& view, int x, int y, Language language);

// Whether the colour under the pointer in the diagrams is in view on the
// solid, and where.
std::string SolidPointedWords(const render::SolidView& view, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                              Language language);

// Whether the colour under the pointer on one of two solids side by side is
// in view on the other (its view given), and where: onTheSecond when the
// other is the second.
std::string SolidCrossPointedWords(const render::SolidView& other, bool onTheSecond, std::uint8_t red, std::uint8_t green,
                                   std::uint8_t blue, Language language);

// Whether a colour's point is in view on the solid, and where.
std::string SolidFoundWords(const render::SolidView& view, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                            Language language);

// What the solids show, paragraph by paragraph: each model's solid, why the
// plan view's edge has S below 1 where the solid's has S 1, and how the
// hexcone comes from the cube.
std::vector<std::string> SolidsExplanation(Language language);
// The paragraphs about one solid, for its handout: its own, and for the
// hexcone the plan view's edge, for the cube the way to the hexcone.
std::vector<std::string> SolidExplanation(render::Solid solid, Language language);

}  // namespace picture
