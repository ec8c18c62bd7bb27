#include "app/command_line.h"

#include <QCommandLineParser>

#include <algorithm>
#include <optional>

#include "gui/translations.h"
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
    const QCommandLineOption helpOption(QStringList{"h", "help"});
    const QCommandLineOption versionOption(QStringList{"v", "version"});
    parser.addOptions({exportOption, faceOption, scaleOption, paperOption, helpOption, versionOption});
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
    for (const QCommandLineOption* option : {&faceOption, &scaleOption, &paperOption})
        if (parser.isSet(*option) && !parser.isSet(exportOption))
            return translations::Translated("CommandLine", "--%1 belongs to an --export.").arg(option->names().constFirst());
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
    return translations::Translated("CommandLine", "Usage: hsv [--export FILE [--face FACE] [--scale N | --paper PAPER]]\n"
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
                   "  -h, --help     print this help and exit\n"
                   "  -v, --version  print the version and exit\n")
        .arg(kLargestScale);
}
