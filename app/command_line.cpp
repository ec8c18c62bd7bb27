#include "app/command_line.h"

#include <QCommandLineParser>

#include <algorithm>
#include <cmath>
#include <optional>

#include "gui/translations.h"
#include "picture/colour_place.h"
#include "picture/language.h"
#include "ui/handout.h"
#include "ui/picture_file.h"

namespace {

// A whole number written with digits alone, from 1 to the largest scale.
std::optional<int> ScaleFrom(const QString& text) {
    if (text.isEmpty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const int scale = text.toInt();
    if (scale < 1 || scale > kLargestScale) return std::nullopt;
    return scale;
}

std::optional<render::Solid> SolidFrom(const QString& text) {
    if (text.compare("hsv", Qt::CaseInsensitive) == 0) return render::Solid::Hexcone;
    if (text.compare("hls", Qt::CaseInsensitive) == 0) return render::Solid::DoubleHexcone;
    if (text.compare("rgb", Qt::CaseInsensitive) == 0) return render::Solid::Cube;
    return std::nullopt;
}

// A finite decimal number, as C writes it whatever the language.
std::optional<double> NumberFrom(const QString& text) {
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);  // QString reads numbers the C way
    if (!ok || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<QPageSize::PageSizeId> PaperFrom(const QString& text) {
    if (text.compare("a4", Qt::CaseInsensitive) == 0) return QPageSize::A4;
    if (text.compare("letter", Qt::CaseInsensitive) == 0) return QPageSize::Letter;
    return std::nullopt;
}

}  // namespace

std::variant<CommandLine, QString> ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption exportOption("export", "", "FILE");
    const QCommandLineOption faceOption("face", "", "FACE");
    const QCommandLineOption scaleOption("scale", "", "N");
    const QCommandLineOption paperOption("paper", "", "PAPER");
    const QCommandLineOption solidOption("solid", "", "SOLID");
    const QCommandLineOption azimuthOption("azimuth", "", "A");
    const QCommandLineOption elevationOption("elevation", "", "E");
    const QCommandLineOption cutOption("cut", "", "LEVEL");
    const QCommandLineOption sectionOption("hue-section", "", "H");
    const QCommandLineOption colourOption("colour", "", "COLOUR");
    const QCommandLineOption explainOption("explain", "", "WHAT");
    const QCommandLineOption helpOption(QStringList{"h", "help"});
    const QCommandLineOption versionOption(QStringList{"v", "version"});
    parser.addOptions({exportOption, faceOption, scaleOption, paperOption, solidOption, azimuthOption, elevationOption, cutOption,
                       sectionOption, colourOption, explainOption, helpOption, versionOption});
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return translations::Translated("CommandLine", "Unknown option '%1'.").arg(parser.unknownOptionNames().constFirst());
        return parser.errorText();
    }
    if (!parser.positionalArguments().isEmpty())
        return translations::Translated("CommandLine", "Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());

    CommandLine command;
    if (parser.isSet(helpOption)) {
        command.action = CommandLine::Action::Help;
        return command;
    }
    if (parser.isSet(versionOption)) {
        command.action = CommandLine::Action::Version;
        return command;
    }
    const picture::Language language = picture::LanguageFromTags(translations::LanguageTag().toStdString());
    if (parser.isSet(explainOption)) {
        for (const QCommandLineOption* option : {&exportOption, &scaleOption, &paperOption, &solidOption, &azimuthOption,
                                                 &elevationOption, &cutOption, &sectionOption, &colourOption})
            if (parser.isSet(*option))
                return translations::Translated("CommandLine", "--explain takes only --face beside it, not --%1.").arg(option->names().constFirst());
        auto request = picture::ParseExplainRequest(parser.value(explainOption).toStdString(), language);
        if (const std::string* mistake = std::get_if<std::string>(&request)) return QString::fromStdString(*mistake);
        command.action = CommandLine::Action::Explain;
        command.explain = std::get<picture::ExplainRequest>(request);
        if (parser.isSet(faceOption)) {
            command.face = picture::FaceByCaption(parser.value(faceOption).toStdString());
            if (command.face == nullptr)
                return translations::Translated("CommandLine", "Unknown face '%1' (MRYG, RYGC, YGCB, GCBM, CBMR or BMRY).").arg(parser.value(faceOption));
        }
        return command;
    }
    for (const QCommandLineOption* option : {&faceOption, &scaleOption, &paperOption, &solidOption, &azimuthOption,
                                             &elevationOption, &cutOption, &sectionOption, &colourOption})
        if (parser.isSet(*option) && !parser.isSet(exportOption))
            return translations::Translated("CommandLine", "--%1 belongs to an --export.").arg(option->names().constFirst());
    for (const QCommandLineOption* option : {&azimuthOption, &elevationOption, &cutOption, &sectionOption})
        if (parser.isSet(*option) && !parser.isSet(solidOption))
            return translations::Translated("CommandLine", "--%1 is a view of a solid: it needs --solid.").arg(option->names().constFirst());
    if (parser.isSet(faceOption) && parser.isSet(solidOption))
        return translations::Translated("CommandLine", "--face chooses the side view's face; a solid has no front face.");
    if (!parser.isSet(exportOption)) return command;

    command.action = CommandLine::Action::Export;
    command.file = parser.value(exportOption);
    if (command.file.isEmpty()) return translations::Translated("CommandLine", "--export needs a file name.");
    if (IsHandoutName(command.file)) {
        command.format = "PDF";
    } else if (command.file != "-") {
        command.format = PictureFormatFor(command.file);
        if (command.format.isEmpty())
            return translations::Translated("CommandLine", "Cannot tell the format of '%1': the name must end in .png, .bmp, .ppm or .pdf, "
                           "or be - for standard output.")
                .arg(command.file);
    }
    if (parser.isSet(faceOption)) {
        command.face = picture::FaceByCaption(parser.value(faceOption).toStdString());
        if (command.face == nullptr)
            return translations::Translated("CommandLine", "Unknown face '%1' (MRYG, RYGC, YGCB, GCBM, CBMR or BMRY).").arg(parser.value(faceOption));
    }
    if (parser.isSet(colourOption)) {
        command.colour = picture::ParseColour(parser.value(colourOption).toStdString());
        if (!command.colour)
            return translations::Translated("CommandLine", "--colour: %1").arg(
                QString::fromStdString(picture::NoColourWords(language)));
        command.colourAsTyped = parser.value(colourOption);
    }
    if (parser.isSet(solidOption)) {
        const std::optional<render::Solid> solid = SolidFrom(parser.value(solidOption));
        if (!solid)
            return translations::Translated("CommandLine", "Unknown solid '%1' (hsv, hls or rgb).").arg(parser.value(solidOption));
        render::SolidView view{*solid, kDefaultAzimuth, kDefaultElevation, std::nullopt, std::nullopt};
        if (parser.isSet(azimuthOption)) {
            const std::optional<double> azimuth = NumberFrom(parser.value(azimuthOption));
            if (!azimuth)
                return translations::Translated("CommandLine", "--azimuth takes a number of degrees, not '%1'.").arg(parser.value(azimuthOption));
            view.azimuth = *azimuth;
        }
        if (parser.isSet(elevationOption)) {
            const std::optional<double> elevation = NumberFrom(parser.value(elevationOption));
            if (!elevation || *elevation < -90 || *elevation > 90)
                return translations::Translated("CommandLine", "--elevation takes degrees from -90 to 90, not '%1'.")
                    .arg(parser.value(elevationOption));
            view.elevation = *elevation;
        }
        if (parser.isSet(cutOption)) {
            const std::optional<double> cut = NumberFrom(parser.value(cutOption));
            if (!cut || !(*cut > 0) || *cut > 1)
                return translations::Translated("CommandLine", "--cut takes a level above 0 and at most 1, not '%1'.").arg(parser.value(cutOption));
            view.cut = *cut;
        }
        if (parser.isSet(sectionOption)) {
            const std::optional<double> hue = NumberFrom(parser.value(sectionOption));
            if (!hue)
                return translations::Translated("CommandLine", "--hue-section takes a hue in degrees, not '%1'.").arg(parser.value(sectionOption));
            view.hueSection = *hue;
        }
        command.solid = view;
    }
    if (parser.isSet(scaleOption)) {
        if (command.format == "PDF")
            return translations::Translated("CommandLine", "--scale is for pictures; a PDF's picture is as large as its page allows.");
        const std::optional<int> scale = ScaleFrom(parser.value(scaleOption));
        if (!scale)
            return translations::Translated("CommandLine", "--scale takes a whole number from 1 to %1, not '%2'.")
                .arg(kLargestScale)
                .arg(parser.value(scaleOption));
        command.scale = *scale;
    }
    if (parser.isSet(paperOption)) {
        if (command.format != "PDF") return translations::Translated("CommandLine", "--paper is for a PDF: the file name must end in .pdf.");
        const std::optional<QPageSize::PageSizeId> paper = PaperFrom(parser.value(paperOption));
        if (!paper) return translations::Translated("CommandLine", "Unknown paper '%1' (a4 or letter).").arg(parser.value(paperOption));
        command.paper = *paper;
    }
    return command;
}

QString Usage() {
    return translations::Translated("CommandLine", "Usage: hsv [--export FILE [--face FACE | --solid SOLID [VIEW]] [--colour C] [--scale N | --paper PAPER]]\n"
                   "       hsv --explain WHAT [--face FACE]\n"
                   "\n"
                   "Draws the HSV hexcone seen from above and the HLS double hexcone seen\n"
                   "from beside it. Without options, opens the window.\n"
                   "\n"
                   "Options:\n"
                   "  --export FILE  write the picture, captions and both diagrams, to FILE\n"
                   "                 and exit; needs no display. The name's suffix gives\n"
                   "                 the format: .png, .bmp or .ppm, or .pdf for a page to\n"
                   "                 print; - writes PNG to standard output\n"
                   "  --face FACE    the side view's front face for --export: MRYG (the\n"
                   "                 default), RYGC, YGCB, GCBM, CBMR or BMRY\n"
                   "  --scale N      the picture N times larger (1 to %1), each of its\n"
                   "                 pixels an N x N block: for slides\n"
                   "  --paper PAPER  the page of a .pdf: a4 (the default) or letter\n"
                   "  --colour C     mark where colour C lies, as Find a colour does (#RRGGBB,\n"
                   "                 R G B, a name, rgb(), hsl() or hwb()), and say so on a\n"
                   "                 handout\n"
                   "  --solid SOLID  export a colour model's own solid instead: hsv (the\n"
                   "                 hexcone), hls (the double hexcone) or rgb (the cube)\n"
                   "  --explain WHAT print how WHAT is computed, step by step, and exit:\n"
                   "                 \"hsv H S V\" or \"hls H L S\" (a conversion), \"pixel X Y\"\n"
                   "                 (a pixel of the picture, with --face for the side\n"
                   "                 view), or a colour as --colour takes it\n"
                   "  -h, --help     print this help and exit\n"
                   "  -v, --version  print the version and exit\n"
                   "\n"
                   "The view of a solid (VIEW):\n"
                   "  --azimuth A    the hue in degrees that faces the viewer (default %2)\n"
                   "  --elevation E  degrees above the horizon, -90 to 90: 90 from straight\n"
                   "                 above, below 0 from underneath (default %3)\n"
                   "  --cut LEVEL    take away all above LEVEL (above 0, at most 1): V, L,\n"
                   "                 or the cube's grey level (R + G + B) / 3\n"
                   "  --hue-section H\n"
                   "                 take away the half between hues H + 180 and H + 360,\n"
                   "                 showing hues H and H + 180 on the cut face\n")
        .arg(kLargestScale)
        .arg(kDefaultAzimuth)
        .arg(kDefaultElevation);
}
