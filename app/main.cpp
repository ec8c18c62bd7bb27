#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <variant>

#include "app/command_line.h"
#include "app/explain.h"
#include "app/export_picture.h"
#include "app/worksheet.h"
#include "extended/precision.h"
#include "gui/t_application.h"
#include "gui/translations.h"
#include "ui/hsv_form.h"

namespace {

QtMessageHandler gQtsOwn = nullptr;

// A run from the command line needs no session: Qt's note that the
// session's runtime folder is not set says nothing about what was asked.
void WithoutSessionNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (gQtsOwn != nullptr) return gQtsOwn(type, context, message);
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file size limit a write fails with EFBIG, which is reported,
    // instead of the process dying of SIGXFSZ without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    translations::Load("hsv");
    // Every pixel is the result of extended arithmetic; rather than draw
    // wrong colours, refuse to start when it is not available.
    if (const extended::ArithmeticFault fault = extended::ExtendedArithmeticFault(); fault != extended::ArithmeticFault::None) {
        const QString why =
            fault == extended::ArithmeticFault::LoweredPrecision
                ? translations::Translated("Main", "the x87 precision control is not set to 64 bits (something in the "
                                                   "process lowered it), so extended arithmetic would round too early")
                : translations::Translated("Main", "the x87 rounding mode is not round-to-nearest, so every rounding "
                                                   "of the colour arithmetic would go the wrong way");
        std::fprintf(stderr, "hsv: %s\n", qPrintable(translations::Translated("Main", "cannot draw exactly: %1").arg(why)));
        return 1;
    }
    QStringList arguments;
    for (int k = 0; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
    const auto parsed = ParseCommandLine(arguments);
    // A mistake in what --explain is given is its one sentence.
    if (const QString* mistake = std::get_if<QString>(&parsed); mistake != nullptr && std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
                                                                   return argument.startsWith("--explain");
                                                               })) {
        std::fprintf(stderr, "hsv: %s\n", qPrintable(*mistake));
        return 2;
    }
    if (const QString* mistake = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "hsv: %s\n%s\n", qPrintable(*mistake),
                     qPrintable(translations::Translated("Main", "Try 'hsv --help' for more information.")));
        return 2;
    }
    const CommandLine& command = std::get<CommandLine>(parsed);
    if (command.action != CommandLine::Action::Run) gQtsOwn = qInstallMessageHandler(WithoutSessionNotes);
    switch (command.action) {
    case CommandLine::Action::Help:
        std::fputs(qPrintable(Usage()), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("hsv %s\n", HSV_VERSION);
        return 0;
    case CommandLine::Action::Export:
        return ExportPicture(command);
    case CommandLine::Action::Explain:
        return ExplainSteps(command);
    case CommandLine::Action::Worksheet:
        return WriteWorksheet(command);
    case CommandLine::Action::Run:
        break;
    }
    TApplication application("hsv");
    Application->Initialize();
    Application->CreateForm(HSV);
    return Application->Run();
}
