#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <optional>

#include "gui/translations.h"
#include "picture/colour_place.h"
#include "picture/language.h"
#include "picture/view_values.h"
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


// A value the user gave, said back safely: escapes and controls shown, cut
// to 60 characters.
QString Said(const QString& text) { return QString::fromStdString(picture::SaidBack(text.toStdString())); }

// Mistakes in the arguments themselves that Qt's parser words unclearly or
// lets pass: an unknown option (as typed, dashes and all), a word after one
// dash that is a long option's name, an option given twice, an option that
// takes a value followed by none or by another option.
std::optional<QString> ArgumentMistake(const QStringList& arguments, const QList<QCommandLineOption>& options) {
    const auto find = [&](const QString& name) -> const QCommandLineOption* {
        for (const QCommandLineOption& option : options)
            if (option.names().contains(name)) return &option;
        return nullptr;
    };
    const auto isOption = [&](const QString& argument) {
        if (argument.startsWith("--")) return find(argument.mid(2).section('=', 0, 0)) != nullptr;
        return argument.size() == 2 && argument[0] == '-' && find(argument.mid(1)) != nullptr;
    };
    QStringList given;
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString& argument = arguments[k];
        if (argument == "--") break;
        if (!argument.startsWith('-') || argument == "-") continue;
        const bool isLong = argument.startsWith("--");
        const QString name = isLong ? argument.mid(2).section('=', 0, 0) : argument.mid(1);
        const QCommandLineOption* option = find(name);
        if (!isLong && name.size() > 1) {
            if (find(name.section('=', 0, 0)) != nullptr)
                return translations::Translated("CommandLine", "Unknown option '%1': did you mean '--%2'?").arg(Said(argument), name.section('=', 0, 0));
            return translations::Translated("CommandLine", "Unknown option '%1'.").arg(Said(argument));
        }
        if (option == nullptr) return translations::Translated("CommandLine", "Unknown option '%1'.").arg(Said(argument.section('=', 0, 0)));
        const QString canonical = option->names().constLast();
        if (given.contains(canonical)) return translations::Translated("CommandLine", "--%1 is given twice.").arg(canonical);
        given << canonical;
        if (option->valueName().isEmpty() || argument.contains('=')) continue;
        if (k + 1 == arguments.size() || isOption(arguments[k + 1])) {
            if (canonical == "export") return translations::Translated("CommandLine", "--export needs a file name.");
            if (canonical == "worksheet") return translations::Translated("CommandLine", "--worksheet needs a file name.");
            return translations::Translated("CommandLine", "--%1 needs a value.").arg(canonical);
        }
        ++k;  // the value, which may begin with a dash (a negative number, or - for standard output)
    }
    return std::nullopt;
}

// A name the system takes: at most 255 bytes a part and 4095 in all.
bool NameTooLong(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() > 4095) return true;
    return std::ranges::any_of(bytes.split('/'), [](const QByteArray& part) { return part.size() > 255; });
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
    const QCommandLineOption cutBelowOption("cut-below", "", "LEVEL");
    const QCommandLineOption sectionOption("hue-section", "", "H");
    const QCommandLineOption labelsOption("labels");
    const QCommandLineOption colourOption("colour", "", "COLOUR");
    const QCommandLineOption explainOption("explain", "", "WHAT");
    const QCommandLineOption worksheetOption("worksheet", "", "FILE");
    const QCommandLineOption seedOption("seed", "", "S");
    const QCommandLineOption countOption("count", "", "N");
    const QCommandLineOption kindsOption("kinds", "", "KINDS");
    const QCommandLineOption inOption("in", "", "DIAGRAMS");
    const QCommandLineOption helpOption(QStringList{"h", "help"});
    const QCommandLineOption versionOption(QStringList{"v", "version"});
    const QList<QCommandLineOption> options{exportOption, faceOption, scaleOption, paperOption, solidOption, azimuthOption, elevationOption,
                                            cutOption, cutBelowOption, sectionOption, labelsOption, colourOption, explainOption, worksheetOption, seedOption,
                                            countOption, kindsOption, inOption, helpOption, versionOption};
    parser.addOptions(options);
    if (const std::optional<QString> mistake = ArgumentMistake(arguments, options)) return *mistake;
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return translations::Translated("CommandLine", "Unknown option '%1'.").arg(Said(parser.unknownOptionNames().constFirst()));
        return parser.errorText();
    }
    if (!parser.positionalArguments().isEmpty())
        return translations::Translated("CommandLine", "Unexpected argument '%1'.").arg(Said(parser.positionalArguments().constFirst()));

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
    // A page's paper, for a handout or a worksheet.
    const auto readPaper = [&] {
        const std::optional<QPageSize::PageSizeId> paper = PaperFrom(parser.value(paperOption));
        if (paper) command.paper = *paper;
        return paper.has_value();
    };
    const auto unknownPaper = [&] {
        return translations::Translated("CommandLine", "Unknown paper '%1' (a4 or letter).").arg(Said(parser.value(paperOption)));
    };
    if (parser.isSet(worksheetOption)) {
        for (const QCommandLineOption* option : {&exportOption, &explainOption, &faceOption, &scaleOption, &solidOption, &azimuthOption,
                                                 &elevationOption, &cutOption, &cutBelowOption, &sectionOption, &labelsOption, &colourOption})
            if (parser.isSet(*option))
                return translations::Translated("CommandLine", "--worksheet takes --seed, --count, --kinds, --in and --paper beside it, not --%1.")
                    .arg(option->names().constFirst());
        command.action = CommandLine::Action::Worksheet;
        command.file = parser.value(worksheetOption);
        if (command.file.isEmpty()) return translations::Translated("CommandLine", "--worksheet needs a file name.");
        if (NameTooLong(command.file))
            return translations::Translated("CommandLine", "The file name '%1' is too long: a name takes at most 255 bytes, and a path 4095.")
                .arg(Said(command.file));
        if (!IsHandoutName(command.file))
            return translations::Translated("CommandLine", "A worksheet is a PDF: the name must end in .pdf, not '%1'.").arg(Said(command.file));
        command.format = "PDF";
        picture::ExerciseDraw& draw = command.exercises;
        if (parser.isSet(countOption)) {
            const std::optional<int> count = picture::CountFrom(parser.value(countOption).toStdString());
            if (!count)
                return translations::Translated("CommandLine", "--count takes a whole number from 1 to %1, not '%2'.")
                    .arg(picture::kMostExercises)
                    .arg(Said(parser.value(countOption)));
            draw.count = *count;
        }
        // Without a seed, one at random; the sheet says it, with the page's link to the same set.
        draw.seed = QRandomGenerator::system()->generate();
        if (parser.isSet(seedOption)) {
            const std::optional<std::uint32_t> seed = picture::SeedFrom(parser.value(seedOption).toStdString());
            if (!seed)
                return translations::Translated("CommandLine", "--seed takes a whole number from 0 to 4294967295, not '%1'.")
                    .arg(Said(parser.value(seedOption)));
            draw.seed = *seed;
        }
        if (parser.isSet(kindsOption)) {
            auto kinds = picture::KindsFrom(parser.value(kindsOption).toStdString());
            if (!kinds)
                return translations::Translated("CommandLine", "--kinds takes a list of locate, identify and convert, not '%1'.")
                    .arg(Said(parser.value(kindsOption)));
            draw.kinds = std::move(*kinds);
        }
        if (parser.isSet(inOption)) {
            auto diagrams = picture::DiagramsFrom(parser.value(inOption).toStdString());
            if (!diagrams)
                return translations::Translated("CommandLine", "--in takes plan, side or plan,side, not '%1'.").arg(Said(parser.value(inOption)));
            draw.diagrams = std::move(*diagrams);
        }
        if (parser.isSet(paperOption) && !readPaper()) return unknownPaper();
        return command;
    }
    for (const QCommandLineOption* option : {&seedOption, &countOption, &kindsOption, &inOption})
        if (parser.isSet(*option))
            return translations::Translated("CommandLine", "--%1 belongs to a --worksheet.").arg(option->names().constFirst());
    if (parser.isSet(explainOption)) {
        for (const QCommandLineOption* option : {&exportOption, &scaleOption, &paperOption, &solidOption, &azimuthOption,
                                                 &elevationOption, &cutOption, &cutBelowOption, &sectionOption, &labelsOption, &colourOption})
            if (parser.isSet(*option))
                return translations::Translated("CommandLine", "--explain takes only --face beside it, not --%1.").arg(option->names().constFirst());
        auto request = picture::ParseExplainRequest(parser.value(explainOption).toStdString(), language);
        if (const std::string* mistake = std::get_if<std::string>(&request)) return QString::fromStdString(*mistake);
        command.action = CommandLine::Action::Explain;
        command.explain = std::get<picture::ExplainRequest>(request);
        if (parser.isSet(faceOption)) {
            command.face = picture::FaceByCaption(parser.value(faceOption).toStdString());
            if (command.face == nullptr)
                return translations::Translated("CommandLine", "Unknown face '%1' (MRYG, RYGC, YGCB, GCBM, CBMR or BMRY).").arg(Said(parser.value(faceOption)));
        }
        return command;
    }
    for (const QCommandLineOption* option : {&faceOption, &scaleOption, &paperOption, &solidOption, &azimuthOption,
                                             &elevationOption, &cutOption, &cutBelowOption, &sectionOption, &labelsOption, &colourOption})
        if (parser.isSet(*option) && !parser.isSet(exportOption))
            return translations::Translated("CommandLine", "--%1 belongs to an --export.").arg(option->names().constFirst());
    for (const QCommandLineOption* option : {&azimuthOption, &elevationOption, &cutOption, &cutBelowOption, &sectionOption, &labelsOption})
        if (parser.isSet(*option) && !parser.isSet(solidOption))
            return translations::Translated("CommandLine", "--%1 is a view of a solid: it needs --solid.").arg(option->names().constFirst());
    if (parser.isSet(faceOption) && parser.isSet(solidOption))
        return translations::Translated("CommandLine", "--face chooses the side view's face; a solid has no front face.");
    if (!parser.isSet(exportOption)) return command;

    command.action = CommandLine::Action::Export;
    command.file = parser.value(exportOption);
    if (command.file.isEmpty()) return translations::Translated("CommandLine", "--export needs a file name.");
    if (NameTooLong(command.file))
        return translations::Translated("CommandLine", "The file name '%1' is too long: a name takes at most 255 bytes, and a path 4095.")
            .arg(Said(command.file));
    if (IsHandoutName(command.file)) {
        command.format = "PDF";
    } else if (command.file != "-") {
        command.format = PictureFormatFor(command.file);
        if (command.format.isEmpty())
            return translations::Translated("CommandLine", "Cannot tell the format of '%1': the name must end in .png, .bmp, .ppm or .pdf, "
                           "or be - for standard output.")
                .arg(Said(command.file));
    }
    if (parser.isSet(faceOption)) {
        command.face = picture::FaceByCaption(parser.value(faceOption).toStdString());
        if (command.face == nullptr)
            return translations::Translated("CommandLine", "Unknown face '%1' (MRYG, RYGC, YGCB, GCBM, CBMR or BMRY).").arg(Said(parser.value(faceOption)));
    }
    if (parser.isSet(colourOption)) {
        command.colour = picture::ParseColour(parser.value(colourOption).toStdString());
        if (!command.colour)
            return translations::Translated("CommandLine", "--colour: %1").arg(
                QString::fromStdString(picture::NoColourWords(language)));
        command.colourAsTyped = parser.value(colourOption);
    }
    if (parser.isSet(solidOption)) {
        // The view by the rules the page's address is read by too.
        render::SolidView view{render::Solid::Hexcone, kDefaultAzimuth, kDefaultElevation, std::nullopt, std::nullopt, std::nullopt};
        const auto read = [&](picture::ViewValue which, const QCommandLineOption& option) {
            return picture::ReadViewValue(which, parser.value(option).toStdString(), view);
        };
        if (!read(picture::ViewValue::Solid, solidOption))
            return translations::Translated("CommandLine", "Unknown solid '%1' (hsv, hls or rgb).").arg(Said(parser.value(solidOption)));
        if (parser.isSet(azimuthOption) && !read(picture::ViewValue::Azimuth, azimuthOption))
            return translations::Translated("CommandLine", "--azimuth takes a number of degrees, not '%1'.").arg(Said(parser.value(azimuthOption)));
        if (parser.isSet(elevationOption) && !read(picture::ViewValue::Elevation, elevationOption))
            return translations::Translated("CommandLine", "--elevation takes degrees from -90 to 90, not '%1'.")
                .arg(Said(parser.value(elevationOption)));
        if (parser.isSet(cutOption) && !read(picture::ViewValue::Cut, cutOption))
            return translations::Translated("CommandLine", "--cut takes a level above 0 and at most 1, not '%1'.").arg(Said(parser.value(cutOption)));
        if (parser.isSet(sectionOption) && !read(picture::ViewValue::Section, sectionOption))
            return translations::Translated("CommandLine", "--hue-section takes a hue in degrees, not '%1'.").arg(Said(parser.value(sectionOption)));
        if (parser.isSet(cutBelowOption) && !read(picture::ViewValue::CutBelow, cutBelowOption))
            return translations::Translated("CommandLine", "--cut-below takes a level above 0 and below 1, not '%1'.")
                .arg(Said(parser.value(cutBelowOption)));
        // A slab with nothing in it: the cut from below at or above the cut from above.
        if (const std::string empty = picture::EmptySlabWords(view, language); !empty.empty()) return QString::fromStdString(empty);
        // A cut so low that nothing is left in sight is a mistake, said with the smallest that shows this view.
        if (const std::optional<double> smallest = render::SmallestCutInView(view)) {
            QString level = QString::number(*smallest, 'g', 2);
            if (language == picture::Language::Slovene) level.replace('.', ',');
            return translations::Translated("CommandLine", "--cut %1 leaves nothing of this view in sight: the smallest cut that "
                                                           "leaves a pixel of it is %2.")
                .arg(Said(parser.value(cutOption)), level);
        }
        command.solid = view;
        command.labels = parser.isSet(labelsOption);
    }
    if (parser.isSet(scaleOption)) {
        if (command.format == "PDF")
            return translations::Translated("CommandLine", "--scale is for pictures; a PDF's picture is as large as its page allows.");
        const std::optional<int> scale = ScaleFrom(parser.value(scaleOption));
        if (!scale)
            return translations::Translated("CommandLine", "--scale takes a whole number from 1 to %1, not '%2'.")
                .arg(kLargestScale)
                .arg(Said(parser.value(scaleOption)));
        command.scale = *scale;
    }
    if (parser.isSet(paperOption)) {
        if (command.format != "PDF") return translations::Translated("CommandLine", "--paper is for a PDF: the file name must end in .pdf.");
        if (!readPaper()) return unknownPaper();
    }
    return command;
}

QString Usage() {
    return translations::Translated("CommandLine", "Usage: hsv [--export FILE [--face FACE | --solid SOLID [VIEW]] [--colour C] [--scale N | --paper PAPER]]\n"
                   "       hsv --explain WHAT [--face FACE]\n"
                   "       hsv --worksheet FILE.pdf [--seed S] [--count N] [--kinds KINDS] [--in DIAGRAMS] [--paper PAPER]\n"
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
                   "  --worksheet FILE.pdf\n"
                   "                 write a worksheet of exercises with its answer key and\n"
                   "                 exit: --count of them (1 to 40, default 5), drawn from\n"
                   "                 --seed (a whole number; the page's ?exercises=N&seed=S\n"
                   "                 gives the same), of --kinds (locate, identify, convert,\n"
                   "                 comma-separated) on the diagrams --in (plan, side)\n"
                   "  -h, --help     print this help and exit\n"
                   "  -v, --version  print the version and exit\n"
                   "\n"
                   "The view of a solid (VIEW):\n"
                   "  --azimuth A    the hue in degrees that faces the viewer (default %2)\n"
                   "  --elevation E  degrees above the horizon, -90 to 90: 90 from straight\n"
                   "                 above, below 0 from underneath (default %3)\n"
                   "  --cut LEVEL    take away all above LEVEL (above 0, at most 1): V, L,\n"
                   "                 or the cube's grey level (R + G + B) / 3\n"
                   "  --cut-below LEVEL\n"
                   "                 take away all below LEVEL (above 0, below 1): with\n"
                   "                 --cut, a slab between the two levels\n"
                   "  --hue-section H\n"
                   "                 take away the half between hues H + 180 and H + 360,\n"
                   "                 showing hues H and H + 180 on the cut face\n"
                   "  --labels       draw the edges, the grey axis with its levels, the hues\n"
                   "                 at the hexagon's corners and the cube's corners' names\n"
                   "                 over the picture, in the language of the environment\n")
        .arg(kLargestScale)
        .arg(kDefaultAzimuth)
        .arg(kDefaultElevation);
}
