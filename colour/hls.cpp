#include "colour/hls.h"

#include "extended/extended.h"

namespace colour {

namespace {

using extended::ChannelByte;

// Where a hue falls on a channel, after bringing it into range by at most
// one turn: the rising ramp, m2, the falling ramp or m1. The hue comes back
// reduced, and for the falling ramp as its distance below 240.
enum class Part { Rising, High, Falling, Low };

// The helpers below are always inlined: each passes extended reals, which
// a call on wasm32 moves through memory.

template <bool kRecording = false>
[[gnu::always_inline]] inline Part PartOf(Extended& hue, HlsWorking::Channel* working = nullptr) {
    if constexpr (kRecording) working->hue = hue;
    if (hue > 360) {
        hue -= 360;
        if constexpr (kRecording) working->turn = -1;
    }
    if (hue < 0) {
        hue += 360;
        if constexpr (kRecording) ++working->turn;
    }
    if constexpr (kRecording) working->reduced = hue;
    if (hue < 60) return Part::Rising;
    if (hue < 180) return Part::High;
    if (hue < 240) {
        hue = 240 - hue;
        return Part::Falling;
    }
    return Part::Low;
}

// The ramps multiply before they divide, as written; do not fold 1/60 in.
[[gnu::always_inline]] inline Extended Ramp(Extended rise, Extended m1, Extended hue) { return rise * hue / 60 + m1; }

// One channel's byte from the values prepared for its lightness, for a
// hue already placed by PartOf.
[[gnu::always_inline]] inline std::uint8_t ChannelByteAt(const HlsLightness& prepared, Part part, Extended hue) {
    switch (part) {
        case Part::High: return prepared.m2Byte;
        case Part::Low: return prepared.m1Byte;
        default: return ChannelByte(Ramp(prepared.rise, prepared.m1, hue));
    }
}

inline std::uint8_t ChannelByteAt(const HlsLightness& prepared, Extended hue) {
    const Part part = PartOf(hue);
    return ChannelByteAt(prepared, part, hue);
}

inline TColor Grey(const HlsLightness& prepared) { return PackRgb(prepared.greyByte, prepared.greyByte, prepared.greyByte); }

// What the conversion works out from L and S alone, kept where there is a record.
template <bool kRecording = false>
[[gnu::always_inline]] inline HlsLightness Prepare(double L, double S, HlsWorking* working = nullptr) {
    const Extended l = L;
    const Extended s = S;
    // Both forms of m2 are deliberate and must not be merged into one.
    const Extended m2 = L > 0.5 ? l + s - l * s : (1 + s) * l;
    const Extended m1 = 2 * l - m2;
    if constexpr (kRecording) {
        working->lightBranch = L > 0.5;
        working->m2 = m2;
        working->m1 = m1;
        working->grey = S == 0;
        working->l = l;
    }
    return {m1, m2 - m1, ChannelByte(m1), ChannelByte(m2), ChannelByte(l), S == 0};
}

HlsBranch BranchOf(Part part) {
    switch (part) {
        case Part::Rising: return HlsBranch::Rising;
        case Part::High: return HlsBranch::High;
        case Part::Falling: return HlsBranch::Falling;
        default: return HlsBranch::Low;
    }
}

}  // namespace

HlsLightness PrepareHls(double L, double S) { return Prepare(L, S); }

Extended HlsValue(Extended m1, Extended m2, Extended hue) {
    switch (PartOf(hue)) {
        case Part::High: return m2;
        case Part::Low: return m1;
        default: return Ramp(m2 - m1, m1, hue);
    }
}

void HlsToRgb(double H, const HlsLightness& prepared, TColor& Colour) {
    if (prepared.grey) {
        Colour = Grey(prepared);
        return;
    }
    const Extended hue = H;  // H +/- 120 at extended precision
    const std::uint8_t red = ChannelByteAt(prepared, hue + 120);
    const std::uint8_t green = ChannelByteAt(prepared, hue);
    const std::uint8_t blue = ChannelByteAt(prepared, hue - 120);
    Colour = PackRgb(red, green, blue);
}

void HlsToRgb(double H, const HlsLightness& first, const HlsLightness& second, TColor& firstColour, TColor& secondColour) {
    if (first.grey || second.grey) {
        HlsToRgb(H, first, firstColour);
        HlsToRgb(H, second, secondColour);
        return;
    }
    std::uint8_t bytes[2][3];
    const Extended hue = H;
    const Extended channelHues[3] = {hue + 120, hue, hue - 120};
    for (int channel = 0; channel < 3; ++channel) {
        Extended reduced = channelHues[channel];
        const Part part = PartOf(reduced);
        bytes[0][channel] = ChannelByteAt(first, part, reduced);
        bytes[1][channel] = ChannelByteAt(second, part, reduced);
    }
    firstColour = PackRgb(bytes[0][0], bytes[0][1], bytes[0][2]);
    secondColour = PackRgb(bytes[1][0], bytes[1][1], bytes[1][2]);
}

void HlsToRgb(double H, double L, double S, TColor& Colour) { HlsToRgb(H, PrepareHls(L, S), Colour); }

// The single conversion's steps, kept: the lightness's values and then, for
// each channel, the hue's place and the value the byte comes from, by the
// helpers the drawing's conversions use.
void HlsToRgb(double H, double L, double S, TColor& Colour, HlsWorking& working) {
    working = {};
    const HlsLightness prepared = Prepare<true>(L, S, &working);
    if (prepared.grey) {
        Colour = Grey(prepared);
        for (HlsWorking::Channel& channel : working.channel) {
            channel.value = working.l;
            channel.times255 = working.l * 255;
            channel.byte = prepared.greyByte;
        }
        return;
    }
    const Extended hue = H;
    const Extended channelHues[3] = {hue + 120, hue, hue - 120};
    std::uint8_t bytes[3];
    for (int k = 0; k < 3; ++k) {
        HlsWorking::Channel& channel = working.channel[k];
        Extended placed = channelHues[k];
        const Part part = PartOf<true>(placed, &channel);
        channel.branch = BranchOf(part);
        bytes[k] = ChannelByteAt(prepared, part, placed);
        channel.value = part == Part::High ? working.m2 : part == Part::Low ? working.m1 : Ramp(prepared.rise, prepared.m1, placed);
        channel.times255 = channel.value * 255;
        channel.byte = bytes[k];
    }
    Colour = PackRgb(bytes[0], bytes[1], bytes[2]);
}

}  // namespace colour
