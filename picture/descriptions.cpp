#include "picture/descriptions.h"

#include "picture/words.h"

namespace picture {

std::string DiagramsDescription(Language language) { return std::string(Text(Word::DiagramsDescription, language)); }

std::string FacesInView(const FaceChoice& face, Language language) {
    constexpr Word kFaces[] = {Word::FacesMRYG, Word::FacesRYGC, Word::FacesYGCB,
                               Word::FacesGCBM, Word::FacesCBMR, Word::FacesBMRY};
    // The faces are 60 degrees apart, the first centred on 30.
    const int row = static_cast<int>(((face.hue - 30) / 60 % 6 + 6) % 6);
    return std::string(Text(kFaces[row], language));
}

std::string FaceButtonDescription(const FaceChoice& face, bool current, Language language) {
    return Say(Word::FaceButtonDescription, language,
               {FacesInView(face, language), Text(current ? Word::CurrentChoice : Word::NotChosen, language)});
}

std::string IndicatorName(const FaceChoice& face, Language language) {
    return Say(Word::IndicatorName, language, {face.caption});
}

std::string IndicatorDescription(const FaceChoice& face, bool current, Language language) {
    return Say(Word::IndicatorDescription, language,
               {FacesInView(face, language), Text(current ? Word::Chosen : Word::NotChosen, language)});
}

// The face first: it is what the user just chose.
std::string FaceChosenAnnouncement(const FaceChoice& face, Language language) {
    return Say(Word::FaceChosen, language, {face.caption});
}

std::string DrawnAnnouncement(const FaceChoice& face, Language language) {
    return Say(Word::Drawn, language, {face.caption});
}

// On paper the buttons are gone: the line says what the four letters mean.
std::string PrintedFaceLine(const FaceChoice& face, Language language) {
    return Say(Word::PrintedFaceLine, language, {face.caption, FacesInView(face, language)});
}

}  // namespace picture
