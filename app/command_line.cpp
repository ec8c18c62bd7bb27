#include "app/command_line.h"

#include <QCommandLineParser>

#include "ui/picture_file.h"

std::variant<CommandLine, QString> ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption exportOption("export", "", "FILE");
    const QCommandLineOption faceOption("face", "", "FACE");
    const QCommandLineOption helpOption(QStringList{"h", "help"});
    const QCommandLineOption versionOption(QStringList{"v", "version"});
    parser.addOptions({exportOption, faceOption, helpOption, versionOption});
    if (!parser.parse(arguments)) return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return QString("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());

    CommandLine command;
    if (parser.isSet(helpOption)) {
        command.action = CommandLine::Action::Help;
        return command;
    }
    if (parser.isSet(versionOption)) {
        command.action = CommandLine::Action::Version;
        return command;
    }
    if (parser.isSet(faceOption)) {
        if (!parser.isSet(exportOption)) return QString("--face chooses the face of an --export.");
        command.face = picture::FaceByCaption(parser.value(faceOption).toStdString());
        if (command.face == nullptr)
            return QString("Unknown face '%1' (MRYG, RYGC, YGCB, GCBM, CBMR or BMRY).").arg(parser.value(faceOption));
    }
    if (parser.isSet(exportOption)) {
        command.action = CommandLine::Action::Export;
        command.file = parser.value(exportOption);
        if (command.file.isEmpty()) return QString("--export needs a file name.");
        if (command.file != "-") {
            command.format = PictureFormatFor(command.file);
            if (command.format.isEmpty())
                return QString("Cannot tell the format of '%1': the name must end in %2, or be - for "
                               "standard output.")
                    .arg(command.file, PictureSuffixes());
        }
    }
    return command;
}

QString Usage() {
    return "Usage: hsv [--export FILE [--face FACE]]\n"
           "\n"
           "Draws the HSV hexcone seen from above and the HLS double hexcone seen\n"
           "from beside it. Without options, opens the window.\n"
           "\n"
           "Options:\n"
           "  --export FILE  write the picture, captions and both diagrams, to FILE\n"
           "                 and exit; needs no display. The name's suffix gives\n"
           "                 the format: .png, .bmp or .ppm; - writes PNG to\n"
           "                 standard output\n"
           "  --face FACE    the side view's front face for --export: MRYG (the\n"
           "                 default), RYGC, YGCB, GCBM, CBMR or BMRY\n"
           "  -h, --help     print this help and exit\n"
           "  -v, --version  print the version and exit\n";
}
