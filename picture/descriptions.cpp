#include "picture/descriptions.h"

namespace picture {

const char* const kDiagramsDescription =
    "Left, captioned Tloris: the HSV hexcone seen from above at full value, hue around the centre, "
    "saturation outwards, white in the middle. Right, captioned Stranski ris: the HLS double hexcone "
    "seen from beside it, black at the bottom tip, white at the top, the chosen face in front and its "
    "two neighbours to the left and right. Empty until Draw is pressed. Home puts a probe on the "
    "centre of the plan view and the arrow keys move it, by ten pixels with Shift; the probe says "
    "what made the pixel under it.";

std::string FaceButtonDescription(const FaceChoice& face, bool current) {
    return std::string("Puts ") + face.faces + " in view at the next Draw. " +
           (current ? "This is the current choice." : "Not chosen.");
}

std::string IndicatorName(const FaceChoice& face) { return std::string("Front face ") + face.caption; }

std::string IndicatorDescription(const FaceChoice& face, bool current) {
    return std::string("Faces from left to right: ") + face.faces + ". " + (current ? "Chosen." : "Not chosen.");
}

// The face first: it is what the user just chose.
std::string FaceChosenAnnouncement(const FaceChoice& face) {
    return std::string(face.caption) + " is now the front face; the next Draw shows it.";
}

std::string DrawnAnnouncement(const FaceChoice& face) {
    return std::string("Both diagrams drawn, ") + face.caption + " in front.";
}

// On paper the buttons are gone: the line says what the four letters mean.
std::string PrintedFaceLine(const FaceChoice& face) {
    return std::string("Front face ") + face.caption + ": " + face.faces + " (left to right).";
}

}  // namespace picture
