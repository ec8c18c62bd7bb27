#pragma once

#include <string>

#include "picture/faces.h"
#include "picture/language.h"

namespace picture {

// What assistive technology says of the controls and of what happens: the
// names, descriptions and announcements every front end gives, in UTF-8.

// The drawing area while no probe is out.
std::string DiagramsDescription(Language language);

// The three faces a face button puts in view, from left to right.
std::string FacesInView(const FaceChoice& face, Language language);

// A face button: which faces it puts in view and whether it is the choice.
std::string FaceButtonDescription(const FaceChoice& face, bool current, Language language);
// The indicator beside it.
std::string IndicatorName(const FaceChoice& face, Language language);
std::string IndicatorDescription(const FaceChoice& face, bool current, Language language);

// Said once a face button has been pressed.
std::string FaceChosenAnnouncement(const FaceChoice& face, Language language);
// Said once a Draw has finished.
std::string DrawnAnnouncement(const FaceChoice& face, Language language);

// The line under a printed picture that names the face it was drawn with.
std::string PrintedFaceLine(const FaceChoice& face, Language language);

}  // namespace picture
