#include "gui/t_application.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>

#include "gui/translations.h"
#include "gui/whole_scale.h"

TApplication* Application = nullptr;

namespace {

bool connecting = false;
QtMessageHandler defaultHandler = nullptr;
const char* program = "hsv";

// While Qt connects to the display, its own complaints (several lines and a
// backtrace-inviting abort) are replaced by one sentence and status 1.
void ConnectionMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (connecting && type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        const QString sentence =
            display.isEmpty()
                ? translations::Translated("TApplication", "cannot connect to a display (is DISPLAY set?)")
                : translations::Translated("TApplication", "cannot connect to the display \"%1\"")
                      .arg(QString::fromLocal8Bit(display));
        std::fprintf(stderr, "%s: %s\n", program, sentence.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (connecting && context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa"))
        return;
    defaultHandler(type, context, message);
}

}  // namespace

TApplication::TApplication(const char* programName, Output output) {
    program = programName;
    // Qt sees only the program name (and the platform when offscreen): the
    // program's own options are not Qt's.
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    argv_[0] = const_cast<char*>(programName);
    argc_ = 1;
    if (output == Output::Offscreen) {
        argv_[argc_++] = platformOption;
        argv_[argc_++] = offscreen;
    }
    argv_[argc_] = nullptr;
    KeepScaleWhole();
    connecting = true;
    defaultHandler = qInstallMessageHandler(ConnectionMessages);
    app_ = std::make_unique<QApplication>(argc_, argv_);
    connecting = false;
    qInstallMessageHandler(defaultHandler);
    translations::Install();
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

int TApplication::Run() {
    if (!forms_.empty()) forms_.front()->show();
    return QApplication::exec();
}
