/*
 * Writes out, step by step, how a conversion, a pixel of the diagrams or a given colour is worked,
 * as sentences in the chosen language. ParseExplainRequest turns typed text into a request or into
 * a sentence of refusal, and StepsFor hands a request to the function for its kind. Pixels and
 * colours go through the same two workers as typed coordinates, HsvWorked and HlsWorked. These run
 * the conversion and put into words the intermediate values it records, so the steps and the
 * resulting colour come from one calculation.
 */
#include "picture/worked_steps.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "colour/hls.h"
#include "colour/hsv.h"
#include "colour/inverse.h"
#include "extended/decimal.h"
#include "picture/colour_place.h"
#include "picture/diagrams.h"
#include "picture/faces.h"
#include "picture/numbers.h"
#include "picture/readout.h"
#include "picture/words.h"
#include "render/plan_view.h"
#include "render/side_view.h"
#include "text.h"  // private to the picture's model

namespace picture {

namespace {

using extended::Extended;
using Parsed = std::variant<ExplainRequest, std::string>;

// What was asked, made in place: moving a finished request into the
// result makes some compilers warn of the colour's text as unset.
template <class Asked>
Parsed Taken(Asked asked) {
    // Index 0 of Parsed is the request, built in place from whichever kind was asked. A parser
    // that returns a plain string fills index 1, the refusal.
    return Parsed(std::in_place_index<0>, std::move(asked));
}

// An extended value exactly enough to see what truncation does with it,
// with the language's decimal separator.
std::string Number(Extended value, Language language) {
    std::string text = extended::ExactDecimal(value);
    if (language == Language::Slovene)
        for (char& c : text)
            if (c == '.') c = ',';
    // The minus sign the formulas use, not a hyphen.
    return text[0] == '-' ? "\u2212" + text.substr(1) : text;
}

std::string Whole(long long value) { return value < 0 ? "\u2212" + std::to_string(-value) : std::to_string(value); }

// The channel must be 0, 1 or 2, for R, G and B.
std::string Letter(int channel) { return std::string(1, "RGB"[channel]); }

std::string Bytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, Language language) {
    return ColourWords(colour::PackRgb(r, g, b), language);
}

// A hue that FaceByHue has no face for is named by its number, so the sentences still have
// something to call it.
std::string FaceCaption(std::int32_t frontFaceHue) {
    const FaceChoice* face = FaceByHue(frontFaceHue);
    return face != nullptr ? face->caption : std::to_string(frontFaceHue);
}

void Add(std::vector<std::string>& steps, std::vector<std::string> more) {
    for (std::string& step : more) steps.push_back(std::move(step));
}

// The words are views into text and hold only as long as its characters do. A run of white space
// separates once and none at the ends makes an empty word: "  hsv  30 " gives two words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
        const std::size_t start = k;
        while (k < text.size() && !std::isspace(static_cast<unsigned char>(text[k]))) ++k;
        if (k > start) words.push_back(text.substr(start, k - start));
    }
    return words;
}

// Three coordinates: a hue of a turn, then two from 0 to 1 named by their letters.
Parsed Coordinates(const std::vector<std::string_view>& words, bool hsv, Language language) {
    // Four words, because words[0] is still the model's name.
    if (words.size() != 4) return std::string(Text(Word::ExplainNeedsThree, language));
    const std::optional<double> hue = DecimalNumber(words[1]);
    if (!hue || *hue < 0 || *hue >= 360) return Say(Word::ExplainHueRange, language, {SaidBack(words[1])});
    double fractions[2];
    // The letters follow the typed order, so fractions[0] is S for hsv but L for hls. The refusal
    // names the coordinate that failed: "hls 30 0.5 2" is refused for its S.
    const char* letters = hsv ? "SV" : "LS";
    for (int k = 0; k < 2; ++k) {
        const std::optional<double> number = DecimalNumber(words[static_cast<std::size_t>(k) + 2]);
        if (!number || *number < 0 || *number > 1)
            return Say(Word::ExplainFractionRange, language, {std::string(1, letters[k]), SaidBack(words[static_cast<std::size_t>(k) + 2])});
        fractions[k] = *number;
    }
    if (hsv) return Taken(ExplainHsv{*hue, fractions[0], fractions[1]});
    return Taken(ExplainHls{*hue, fractions[0], fractions[1]});
}

Parsed Pixel(const std::vector<std::string_view>& words, Language language) {
    int position[2];
    for (int k = 0; k < 2; ++k) {
        // With any other count of words each one is taken as empty, so a missing or surplus number
        // meets the same refusal as a malformed one.
        const std::string_view word = words.size() == 3 ? words[static_cast<std::size_t>(k) + 1] : std::string_view{};
        // A minus sign is read so that -5 gets the sentence about a pixel outside the picture, not
        // the one about malformed numbers. A lone "-" leaves start at 0 and fails the digit test.
        std::size_t start = word.size() > 1 && word[0] == '-' ? 1 : 0;
        // At most six characters, the sign included, keep the value within 999999, so the sum
        // below cannot overflow and needs no test of its own.
        if (word.empty() || word.size() > 6 || start == word.size()) return std::string(Text(Word::ExplainPixelNumbers, language));
        long value = 0;
        for (std::size_t c = start; c < word.size(); ++c) {
            if (!std::isdigit(static_cast<unsigned char>(word[c]))) return std::string(Text(Word::ExplainPixelNumbers, language));
            value = value * 10 + (word[c] - '0');
        }
        position[k] = static_cast<int>(start == 1 ? -value : value);
    }
    const int x = position[0], y = position[1];
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight)
        return Say(Word::ExplainPixelOutside, language, {Whole(x), Whole(y)});
    return Taken(ExplainPixel{x, y});
}

// The hue each HLS channel looks up, before it is brought back into a turn. It can lie outside
// one: H 300 gives red 420, and H 60 gives blue −60. HlsWorked has separate sentences for such a
// reduction.
std::string HueForm(int channel) { return channel == 0 ? "H + 120" : channel == 1 ? "H" : "H \u2212 120"; }

// Tells how the pixel's offsets j and i give H and S, then works the conversion on the sample's
// own numbers rather than on their written form.
std::vector<std::string> PlanPixelSteps(const render::PlanSample& plan, int x, int y, Language language) {
    std::vector<std::string> steps;
    steps.push_back(Say(Word::StepPlanPixel, language, {Whole(x), Whole(y), Whole(plan.j), Whole(plan.i)}));
    const std::string hue = Number(plan.hue, language);
    // The angle's own sign tells whether a turn was added: a hue from
    // 180 to 360 off the vertical axis is a negative angle turned.
    if (plan.j == 0)
        steps.push_back(Say(Word::StepPlanHueAxis, language, {hue}));
    else
        steps.push_back(Say(plan.i < 0 ? Word::StepPlanHueTurned : Word::StepPlanHueAngle, language, {hue}));
    steps.push_back(Say(Word::StepPlanSaturation, language,
                        {Whole(plan.j * plan.j + plan.i * plan.i), Number(plan.saturation, language)}));
    Add(steps, HsvSteps(plan.hue, plan.saturation, plan.value, language));
    return steps;
}

Word SideHueWord(const render::SideSample& side, std::int32_t frontFaceHue) {
    // An oblique face's hue was turned where it lies on the other side of
    // the front face's: the right face's hues are 30 to 90 above it, the
    // left face's 30 to 90 below it, before a turn.
    switch (side.face) {
    // With the front face at 300, a right-face hue 70 above it is 370, held as 10 after the turn,
    // and 10 < 300 shows that it was turned. On the left, with the front at 30, 70 below is −40,
    // held as 320, and 320 > 30 shows the same.
    case render::Face::Right: return side.hue < frontFaceHue ? Word::StepSideHueRightTurned : Word::StepSideHueRight;
    case render::Face::Left: return side.hue > frontFaceHue ? Word::StepSideHueLeftTurned : Word::StepSideHueLeft;
    default: return Word::StepSideHueFront;
    }
}

std::vector<std::string> SidePixelSteps(const render::SideSample& side, int x, int y, std::int32_t frontFaceHue, Language language) {
    std::vector<std::string> steps;
    const Word face = side.face == render::Face::Left ? Word::LeftFace : side.face == render::Face::Right ? Word::RightFace : Word::FrontFace;
    const Word cone = side.cone == render::Cone::Lower ? Word::LowerCone : Word::UpperCone;
    steps.push_back(Say(Word::StepSidePixel, language,
                        {Whole(x), Whole(y), Text(face, language), Text(cone, language), FaceCaption(frontFaceHue), Whole(side.l),
                         Whole(side.j)}));
    // The sample does not supply r here, so it is worked again from the same l. It serves both the
    // depth step and the sum j j + r r in the saturation step.
    const std::int64_t r = render::SideViewDepth(side.l);
    steps.push_back(Say(Word::StepSideDepth, language, {Whole(r)}));
    steps.push_back(Say(SideHueWord(side, frontFaceHue), language, {Whole(frontFaceHue), Number(side.hue, language)}));
    steps.push_back(Say(side.cone == render::Cone::Lower ? Word::StepSideLower : Word::StepSideUpper, language,
                        {Number(side.lightness, language), Whole(side.j * side.j + r * r), Number(side.saturation, language)}));
    Add(steps, HlsSteps(side.hue, side.lightness, side.saturation, language));
    return steps;
}

}  // namespace

// The first word, in either case, decides the form. Once it is hsv, hls or pixel, a mistake in the
// rest gets that form's own refusal and the text is not tried as a colour. Anything else goes to
// ParseColour whole, not word by word, and so does a text without words, which is why
// words.empty() is tested before words[0].
std::variant<ExplainRequest, std::string> ParseExplainRequest(std::string_view text, Language language) {
    const std::vector<std::string_view> words = Words(text);
    if (!words.empty() && SameLetters(words[0], "hsv")) return Coordinates(words, true, language);
    if (!words.empty() && SameLetters(words[0], "hls")) return Coordinates(words, false, language);
    if (!words.empty() && SameLetters(words[0], "pixel")) return Pixel(words, language);
    // The request takes its own copy of the typed text, so it can outlive the view it was read
    // from.
    if (const std::optional<Rgb> colour = ParseColour(text)) return Taken(ExplainColour{*colour, std::string(text)});
    return Say(Word::ExplainNotAForm, language, {SaidBack(text)});
}

namespace {

// The conversions' steps, and the colour they land on (which a round trip
// compares with where it started).
std::vector<std::string> HsvWorked(double hue, double saturation, double value, Language language, colour::TColor& landed) {
    std::uint8_t R, G, B;
    colour::HsvWorking working;
    colour::HsvToRgb(hue, saturation, value, R, G, B, working);
    landed = colour::PackRgb(R, G, B);
    std::vector<std::string> steps;
    steps.push_back(Say(Word::StepHsvInputs, language, {Number(hue, language), Number(saturation, language), Number(value, language)}));
    // A grey has no sector to choose and no p, q or t to tell, so its steps go straight from V to
    // the channels.
    if (working.grey) {
        steps.push_back(Say(Word::StepHsvGrey, language, {Number(value, language)}));
    } else {
        steps.push_back(Say(Word::StepHsvSector, language, {Number(working.h, language), Whole(working.sector), Number(working.f, language)}));
        steps.push_back(Say(Word::StepHsvP, language, {Number(working.p, language)}));
        steps.push_back(Say(Word::StepHsvQ, language, {Number(working.q, language)}));
        steps.push_back(Say(Word::StepHsvT, language, {Number(working.t, language)}));
        // working.takes has one letter for each of R, G and B, naming the value that channel takes
        // in this sector.
        steps.push_back(Say(Word::StepHsvRow, language,
                            {Whole(working.sector), std::string(1, working.takes[0]), std::string(1, working.takes[1]),
                             std::string(1, working.takes[2])}));
    }
    for (int k = 0; k < 3; ++k)
        steps.push_back(Say(Word::StepChannel, language,
                            {Letter(k), Number(working.channel[k], language), Number(working.times255[k], language), Whole(working.byte[k])}));
    steps.push_back(Say(Word::StepResult, language, {Bytes(R, G, B, language)}));
    return steps;
}

std::vector<std::string> HlsWorked(double hue, double lightness, double saturation, Language language, colour::TColor& packed) {
    colour::HlsWorking working;
    colour::HlsToRgb(hue, lightness, saturation, packed, working);
    std::vector<std::string> steps;
    steps.push_back(Say(Word::StepHlsInputs, language,
                        {Number(hue, language), Number(lightness, language), Number(saturation, language)}));
    steps.push_back(Say(working.lightBranch ? Word::StepHlsLightM2 : Word::StepHlsDarkM2, language, {Number(working.m2, language)}));
    steps.push_back(Say(Word::StepHlsM1, language, {Number(working.m1, language)}));
    // A grey states L once here; the loop then leaves out the hue and branch steps and writes just
    // each channel's byte.
    if (working.grey) steps.push_back(Say(Word::StepHlsGrey, language, {Number(working.l, language)}));
    for (int k = 0; k < 3; ++k) {
        const colour::HlsWorking::Channel& channel = working.channel[k];
        if (!working.grey) {
            // The same four values are passed whichever sentence is chosen. StepHlsHue has no
            // place for the reduced hue, and Say leaves a value without a placeholder unused.
            const Word hueWord = channel.turn < 0 ? Word::StepHlsHueLess : channel.turn > 0 ? Word::StepHlsHueMore : Word::StepHlsHue;
            steps.push_back(Say(hueWord, language,
                                {Letter(k), HueForm(k), Number(channel.hue, language), Number(channel.reduced, language)}));
            // The branch is the one the conversion recorded, not tested again here, so a hue on
            // the border of two branches is worded as it was calculated.
            const Word branch = channel.branch == colour::HlsBranch::Rising    ? Word::StepHlsRising
                                : channel.branch == colour::HlsBranch::High    ? Word::StepHlsHigh
                                : channel.branch == colour::HlsBranch::Falling ? Word::StepHlsFalling
                                                                               : Word::StepHlsLow;
            steps.push_back(Say(branch, language, {Number(channel.reduced, language), Number(channel.value, language)}));
        }
        steps.push_back(Say(Word::StepChannel, language,
                            {Letter(k), Number(channel.value, language), Number(channel.times255, language), Whole(channel.byte)}));
    }
    steps.push_back(Say(Word::StepResult, language, {ColourWords(packed, language)}));
    return steps;
}

}  // namespace

std::vector<std::string> HsvSteps(double hue, double saturation, double value, Language language) {
    // HsvWorked needs somewhere to put the colour it lands on; only ColourSteps goes on to use it.
    colour::TColor landed;
    return HsvWorked(hue, saturation, value, language, landed);
}

std::vector<std::string> HlsSteps(double hue, double lightness, double saturation, Language language) {
    colour::TColor landed;
    return HlsWorked(hue, lightness, saturation, language, landed);
}

// The plan view is asked first, and the side view only where the plan view has nothing at the
// pixel. imageHeight matters only to the first, frontFaceHue only to the second. A pixel neither
// paints gets a single sentence and no working.
std::vector<std::string> PixelSteps(int x, int y, int imageHeight, std::int32_t frontFaceHue, Language language) {
    std::optional<colour::TColor> painted;
    std::vector<std::string> steps;
    if (const auto plan = render::PlanViewAt(x, y, imageHeight)) {
        steps = PlanPixelSteps(*plan, x, y, language);
        painted = plan->colour;
    } else if (const auto side = render::SideViewAt(x, y, frontFaceHue)) {
        steps = SidePixelSteps(*side, x, y, frontFaceHue, language);
        painted = side->colour;
    }
    if (!painted) return {Say(Word::StepPixelNotPainted, language, {Whole(x), Whole(y)})};
    // This colour comes from the view's sample, not from the steps, so the last line can be held
    // against the result worked just above it.
    steps.push_back(Say(Word::StepPixelPainted, language, {Whole(x), Whole(y), ColourWords(*painted, language)}));
    return steps;
}

// Works the colour back to both models, then forwards through each model's conversion to see
// whether it returns, and last looks up what the two diagrams paint at its place.
std::vector<std::string> ColourSteps(Rgb colour, std::string_view asTyped, int imageHeight, std::int32_t frontFaceHue,
                                     Language language) {
    std::vector<std::string> steps;
    const std::string itself = Bytes(colour.r, colour.g, colour.b, language);
    steps.push_back(Say(Word::StepColourGiven, language, {SaidBack(asTyped), itself, Whole(colour.r), Whole(colour.g), Whole(colour.b)}));
    const colour::HueWorking hue = colour::HueSteps(colour.r, colour.g, colour.b);
    steps.push_back(Say(Word::StepColourSpread, language, {Whole(hue.largest), Whole(hue.smallest), Whole(hue.spread)}));
    // largestChannel is 0 for a grey, which has no largest channel and a spread of 0 that the hue
    // formulas could not divide by; otherwise it is the letter of the channel.
    if (hue.largestChannel == 0) {
        steps.push_back(std::string(Text(Word::StepHueGrey, language)));
    } else {
        const Word formula = hue.largestChannel == 'R' ? Word::StepHueFromRed : hue.largestChannel == 'G' ? Word::StepHueFromGreen : Word::StepHueFromBlue;
        const int r = colour.r, g = colour.g, b = colour.b;
        // The two other channels go in the order in which the formula subtracts them: G − B where
        // red is largest, B − R for green, R − G for blue. For (10, 200, 50) green is largest, so
        // first is 50, second is 10 and the spread is 190.
        const int first = hue.largestChannel == 'R' ? g : hue.largestChannel == 'G' ? b : r;
        const int second = hue.largestChannel == 'R' ? b : hue.largestChannel == 'G' ? r : g;
        steps.push_back(Say(formula, language, {Number(hue.beforeTurn, language), Whole(first), Whole(second), Whole(hue.spread)}));
    }
    const colour::HsvCoordinates hsv = colour::RgbToHsv(colour.r, colour.g, colour.b);
    const colour::HlsCoordinates hls = colour::RgbToHls(colour.r, colour.g, colour.b);
    // The formula for red can give a negative angle: for (255, 0, 51) it is 60 × (0 − 51) / 255 =
    // −12, and adding a turn makes it 348. The step above shows the angle before the turn, this
    // one the hue after it.
    if (hue.turned) steps.push_back(Say(Word::StepHueTurned, language, {Number(hsv.hue, language)}));
    // Black has its own sentence because S divides by the largest channel, which is 0 there.
    if (hue.largest == 0)
        steps.push_back(std::string(Text(Word::StepHsvBackBlack, language)));
    else
        steps.push_back(Say(Word::StepHsvBack, language, {Number(hsv.saturation, language), Number(hsv.value, language)}));
    const int sum = hue.largest + hue.smallest;
    // L is the sum divided by 510, so a sum of at most 255 is the same as L at most 0.5, tested in
    // whole numbers without rounding. 200 and 55 take the dark formula, 200 and 56 the light one.
    // Greys are sorted out first, as neither formula is needed for them.
    const Word hlsWord = hue.spread == 0 ? Word::StepHlsBackGrey : sum <= 255 ? Word::StepHlsBackDark : Word::StepHlsBackLight;
    steps.push_back(Say(hlsWord, language, {Number(hls.lightness, language), Number(hls.saturation, language)}));

    // Forwards again: where each model's own conversion lands.
    const auto roundTrip = [&](colour::TColor landed) {
        const Rgb back{static_cast<std::uint8_t>(colour::RedOf(landed)), static_cast<std::uint8_t>(colour::GreenOf(landed)),
                       static_cast<std::uint8_t>(colour::BlueOf(landed))};
        // The comparison is exact: a single channel one step off already counts as landing
        // elsewhere.
        return back == colour ? Say(Word::StepRoundTripSame, language, {itself})
                              : Say(Word::StepRoundTripOff, language, {ColourWords(landed, language), itself});
    };
    // Both models share this variable. Each worker overwrites it, so each roundTrip must follow
    // its own worker and come before the next one.
    colour::TColor landed;
    steps.push_back(std::string(Text(Word::StepForwardHsv, language)));
    Add(steps, HsvWorked(hsv.hue, hsv.saturation, hsv.value, language, landed));
    steps.push_back(roundTrip(landed));
    steps.push_back(std::string(Text(Word::StepForwardHls, language)));
    Add(steps, HlsWorked(hls.hue, hls.lightness, hls.saturation, language, landed));
    steps.push_back(roundTrip(landed));

    // And what the diagrams draw where Find a colour marks it.
    const PlanPlace plan = PlaceInPlanView(colour, imageHeight);
    // The plan's place is used without asking whether it has a mark, unlike the side view's below.
    // The plan view may still paint nothing at that pixel, and that has its own sentence.
    const auto planPixel = render::PlanViewAt(plan.x, plan.y, imageHeight);
    if (planPixel)
        steps.push_back(Say(Word::StepPlanDraws, language, {Whole(plan.x), Whole(plan.y), ColourWords(planPixel->colour, language)}));
    else
        steps.push_back(Say(Word::StepPlanDrawsNothing, language, {Whole(plan.x), Whole(plan.y)}));
    const SidePlace side = PlaceInSideView(colour, frontFaceHue);
    const std::string face = FaceCaption(frontFaceHue);
    // The side view is looked up only where the place has a mark. If no pixel comes of it, a
    // colour on the far side is answered with the face button that brings it round, the one case
    // in which side.toFront is read; every other case gets the sentence about the tips.
    const auto sidePixel = side.HasMark() ? render::SideViewAt(side.x, side.y, frontFaceHue) : std::nullopt;
    if (sidePixel)
        steps.push_back(Say(Word::StepSideDraws, language, {face, Whole(side.x), Whole(side.y), ColourWords(sidePixel->colour, language)}));
    else if (side.where == SidePlace::Where::FarSide)
        steps.push_back(Say(Word::StepSideDrawsFarSide, language, {face, side.toFront->caption}));
    else
        steps.push_back(Say(Word::StepSideDrawsTip, language, {face}));
    return steps;
}

// The first three kinds are tried in turn and std::get takes what is left as a colour. A new kind
// in ExplainRequest needs its own branch before that line, or std::get throws
// std::bad_variant_access. Typed coordinates use neither the image height nor the front face.
std::vector<std::string> StepsFor(const ExplainRequest& request, int imageHeight, std::int32_t frontFaceHue, Language language) {
    if (const auto* hsv = std::get_if<ExplainHsv>(&request)) return HsvSteps(hsv->hue, hsv->saturation, hsv->value, language);
    if (const auto* hls = std::get_if<ExplainHls>(&request)) return HlsSteps(hls->hue, hls->lightness, hls->saturation, language);
    if (const auto* pixel = std::get_if<ExplainPixel>(&request)) return PixelSteps(pixel->x, pixel->y, imageHeight, frontFaceHue, language);
    const auto& found = std::get<ExplainColour>(request);
    return ColourSteps(found.colour, found.asTyped, imageHeight, frontFaceHue, language);
}

// Numbers start at 1 and each step ends its line, the last one too; no steps give an empty text.
std::string NumberedSteps(const std::vector<std::string>& steps) {
    std::string text;
    for (std::size_t k = 0; k < steps.size(); ++k) text += std::to_string(k + 1) + ". " + steps[k] + "\n";
    return text;
}

// Repeats what a user typed so that a sentence can quote it. Bytes that do not form UTF-8 and
// characters that would not show are written as codes, and the text is cut after 60 characters. A
// code counts as one character, so the result can be longer than 60 when written out.
std::string SaidBack(std::string_view text) {
    constexpr std::size_t kLongest = 60;
    std::string said;
    std::size_t characters = 0, k = 0;
    const auto escaped = [](std::uint32_t code) { return "\\u{" + Hexadecimal(code, 1) + "}"; };
    while (k < text.size()) {
        // Tested only while text remains, so exactly 60 characters come back whole and the
        // ellipsis means that something was left out.
        if (characters == kLongest) return said + "\u2026";
        const auto lead = static_cast<unsigned char>(text[k]);
        // The high bits of the lead byte give the length: 0xC5 shifted right by 5 is 6, so two
        // bytes. A byte that can only continue a character, such as 0x80, gives 0 and counts as
        // invalid.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A character cut short by the end of the text is invalid too, and this test keeps the
        // loop below from reading past it.
        bool valid = length != 0 && k + length <= text.size();
        std::uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (std::size_t c = 1; valid && c < length; ++c) {
            const auto next = static_cast<unsigned char>(text[k + c]);
            valid = (next & 0xC0) == 0x80;
            // Each further byte adds its low six bits: 0xC5 0xA1 gives 5 << 6 | 0x21 = 0x161.
            code = code << 6 | (next & 0x3F);
        }
        if (!valid) {
            said += escaped(lead);
            ++k;
        } else {
            // Controls, and the marks that turn the direction of the text around them.
            const bool hidden = code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x61C || code == 0x200E || code == 0x200F ||
                                (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
            said += hidden ? escaped(code) : std::string(text.substr(k, length));
            k += length;
        }
        ++characters;
    }
    return said;
}

}  // namespace picture
