#pragma once

// Exercises on the exact picture: where a colour lies in a diagram, which
// colour a pixel has, a colour converted by hand. Each is a link of its
// own; a set is drawn from a seed, the same on every build. The front ends
// only show the task, take the answer and show what comes back.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "picture/colour_names.h"
#include "picture/language.h"
#include "render/solid.h"

namespace picture {

enum class ExerciseKind { Locate, Identify, Convert };
enum class ExerciseDiagram { Plan, Side, Solid };
enum class ExerciseModel { Hsv, Hls };

struct Exercise {
    ExerciseKind kind = ExerciseKind::Locate;
    ExerciseDiagram diagram = ExerciseDiagram::Plan;  // where to locate, or where the pixel is
    std::int32_t faceHue = 30;                        // the side view's front face
    Rgb colour{};                                     // to locate or convert; the marked pixel's
    std::string typed;                                // the colour as the task writes it
    int x = 0;                                        // where Find a colour places it, or the marked pixel
    int y = 0;
    ExerciseModel to = ExerciseModel::Hsv;  // a conversion's model
    // The view of the solid a place on it is asked in (the page's usual view
    // unless the link names another).
    render::SolidView view{render::Solid::Hexcone, 20, 30, std::nullopt, std::nullopt, std::nullopt};
};

// The tolerances: a place within 3 pixels, each channel within 12, a hue
// within 2 degrees and S, V and L within 0.01.
inline constexpr int kPlaceTolerance = 3;
inline constexpr int kChannelTolerance = 12;
inline constexpr double kHueTolerance = 2;
inline constexpr double kLevelTolerance = 0.01;
inline constexpr int kMostExercises = 40;

// What a set is drawn from: how many, the seed, and the kinds and
// diagrams to choose among (each at least one).
struct ExerciseDraw {
    int count = 5;
    std::uint32_t seed = 1;
    std::vector<ExerciseKind> kinds{ExerciseKind::Locate, ExerciseKind::Identify, ExerciseKind::Convert};
    std::vector<ExerciseDiagram> diagrams{ExerciseDiagram::Plan, ExerciseDiagram::Side};
};

// The exercises a seed gives: the same on every machine and build.
std::vector<Exercise> DrawExercises(const ExerciseDraw& draw);

// A set as an address or a command line asks for it, from its keys and
// values (the last of a repeated key counts): either one exercise
// (exercise=locate&colour=C&in=plan|side, exercise=identify&at=X,Y[&face=F],
// exercise=convert&colour=C&to=hsv|hls, and a place on a solid:
// exercise=locate&colour=C&in=solid with the view's solid, azimuth,
// elevation, cut and section as the page's address gives them) or a set (exercises=N&seed=S
// [&kinds=...][&in=...]); the seed given or, for a set without one,
// `seedIfNone`. On a mistake, the sentence that says what is wrong.
struct ExerciseSet {
    std::vector<Exercise> exercises;
    std::optional<ExerciseDraw> drawn;  // a set's count, seed, kinds and diagrams
};
using Pairs = std::vector<std::pair<std::string, std::string>>;
std::variant<ExerciseSet, std::string> ExercisesAsked(const Pairs& pairs, std::uint32_t seedIfNone, Language language);

// Whether an address's keys ask for exercises at all.
bool AsksForExercises(const Pairs& pairs);

// Readers of the values themselves, shared by the command line.
std::optional<std::uint32_t> SeedFrom(std::string_view text);
std::optional<int> CountFrom(std::string_view text);
std::optional<std::vector<ExerciseKind>> KindsFrom(std::string_view text);
std::optional<std::vector<ExerciseDiagram>> DiagramsFrom(std::string_view text);

// The exercise's own link (its query, "exercise=..."), from which
// ExercisesAsked gives the same exercise back.
std::string LinkOf(const Exercise& exercise);
// A set's link ("exercises=N&seed=S..."), which gives the same set.
std::string LinkOf(const ExerciseDraw& draw);

// The task in words, and how it is answered: on the screen, or on paper
// (marked on the picture, written on the lines).
std::string TaskWords(const Exercise& exercise, Language language, bool onPaper = false);
// The answer key's line for it ("Pixel (177, 152)", the colour, the
// coordinates) and what works it out (Find a colour's words for a place,
// the steps for a colour).
std::string AnswerWords(const Exercise& exercise, Language language);
std::vector<std::string> AnswerSteps(const Exercise& exercise, Language language);
// "Exercise 2 of 5"; "4 of 5 right."
std::string ProgressWords(int number, int count, Language language);
std::string SummaryWords(int right, int count, Language language);

// What an answer gets: right or not, the words that say so and why, the
// true place to mark (a locate's), and the steps that work it out.
struct Feedback {
    bool right = false;
    std::string words;
    std::optional<std::array<int, 2>> mark;
    std::vector<std::string> steps;
    std::string response;  // the answer as it was taken, for a record of it
};

// A place answered on the picture.
Feedback CheckPlace(const Exercise& exercise, int x, int y, Language language);
// A colour answered as Find a colour takes it; a sentence where it is none.
std::variant<Feedback, std::string> CheckColour(const Exercise& exercise, std::string_view answer, Language language);
// Three numbers answered in the model's order (H, S, V or H, L, S), each
// with a decimal point or comma; a sentence where one is not a number in
// its range.
std::variant<Feedback, std::string> CheckNumbers(const Exercise& exercise, const std::array<std::string_view, 3>& answer,
                                                 Language language);

}  // namespace picture
