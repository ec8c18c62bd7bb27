// What the web page must show, from the native build of the same core: for
// each face the picture's pixels without captions (R, G, B, A bytes, row by
// row, white where no diagram paints), and the words for sampled pixels.
//   hsv_web_reference OUTPUT_DIR
#include <cstdio>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "picture/descriptions.h"
#include "picture/diagrams.h"
#include "picture/faces.h"
#include "picture/worked_steps.h"
#include "render/pixel_buffer.h"

namespace {

std::string Json(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += std::string("\\") + c;
        else if (c == '\n')
            quoted += "\\n";
        else
            quoted += c;
    }
    return quoted + "\"";
}

// The colours, in several forms, whose steps the page is checked on
// besides the pixels'.
constexpr const char* kExplained[] = {"orange", "#804020", "rgb(255 0 128)", "hsl(210 50% 50%)", "grey", "black"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    // Pixels of both diagrams, the background, the captions' box and the edges.
    const int samples[][2] = {{120, 152}, {234, 152}, {235, 152}, {120, 60}, {150, 100}, {60, 200},
                              {400, 152}, {400, 153}, {457, 152}, {343, 152}, {430, 150}, {400, 141},
                              {480, 200}, {320, 120}, {0, 0},     {102, 25},  {536, 299}, {400, 210},
                              {121, 152}, {121, 162}, {111, 162}, {0, 162}};
    // The words in each language: words.json in English, words-sl.json in Slovene.
    for (const picture::Language language : {picture::Language::English, picture::Language::Slovene}) {
        std::string json = "{\n";
        for (const picture::FaceChoice& face : picture::kFaceChoices) {
            picture::Diagrams diagrams;
            diagrams.SetLanguage(language);
            render::PixelBuffer buffer(picture::kWidth, picture::kHeight);
            diagrams.Draw(buffer, face.hue);
            // The picture is the same in every language: written once.
            if (language == picture::Language::English) {
                std::vector<std::uint8_t> rgba(static_cast<std::size_t>(picture::kWidth) * picture::kHeight * 4);
                buffer.CopyRgba(rgba.data());
                const std::string path = dir + "/face-" + face.caption + ".rgba";
                std::ofstream out(path, std::ios::binary);
                out.write(reinterpret_cast<const char*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
                if (!out) {
                    std::fprintf(stderr, "cannot write %s\n", path.c_str());
                    return 1;
                }
            }
            json += std::string("  ") + Json(face.caption) + ": {\n    \"chosen\": " +
                    Json(picture::FaceChosenAnnouncement(face, language)) + ",\n    \"drawn\": " +
                    Json(picture::DrawnAnnouncement(face, language)) + ",\n    \"samples\": [\n";
            for (const auto& [x, y] : samples)
                json += "      {\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
                        ", \"readout\": " + Json(diagrams.Readout(x, y)) +
                        ", \"probe\": " + Json(picture::OneLine(diagrams.ProbeReadout(x, y), language)) +
                        ", \"steps\": " + Json(picture::NumberedSteps(picture::PixelSteps(x, y, picture::kImageHeight, face.hue, language))) +
                        "},\n";
            json.erase(json.size() - 2, 1);  // the last comma
            // How is it computed, for what the page is asked: colours (the side
            // view's part with this face) and conversions.
            json += "    ],\n    \"explained\": {\n";
            for (const char* what : kExplained) {
                const auto request = picture::ParseExplainRequest(what, language);
                json += "      " + Json(what) + ": " +
                        Json(picture::NumberedSteps(picture::StepsFor(std::get<picture::ExplainRequest>(request), picture::kImageHeight,
                                                                      face.hue, language))) + ",\n";
            }
            json.erase(json.size() - 2, 1);
            json += "    }\n  },\n";
        }
        json.erase(json.size() - 2, 1);
        json += "}\n";
        const std::string tag = picture::LanguageTag(language);
        std::ofstream(dir + (tag == "en" ? "/words.json" : "/words-" + tag + ".json")) << json;
    }
    return 0;
}
