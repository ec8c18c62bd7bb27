#pragma once

#include <string>

#include "picture/faces.h"

namespace picture {

// What assistive technology says of the controls and of what happens: the
// names, descriptions and announcements every front end gives, in UTF-8.

// The drawing area while no probe is out.
extern const char* const kDiagramsDescription;

// A face button: which faces it puts in view and whether it is the choice.
std::string FaceButtonDescription(const FaceChoice& face, bool current);
// The indicator beside it.
std::string IndicatorName(const FaceChoice& face);
std::string IndicatorDescription(const FaceChoice& face, bool current);

// Said once a face button has been pressed.
std::string FaceChosenAnnouncement(const FaceChoice& face);
// Said once a Draw has finished.
std::string DrawnAnnouncement(const FaceChoice& face);

// The line under a printed picture that names the face it was drawn with.
std::string PrintedFaceLine(const FaceChoice& face);

}  // namespace picture
