#include "app/explain.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "gui/translations.h"
#include "picture/language.h"
#include "picture/worked_steps.h"

namespace {

// The layout's image control is 305 high: the plan view is centred on 152.
constexpr int kImageHeight = 305;

}  // namespace

int ExplainSteps(const CommandLine& command) {
    const picture::Language language = picture::LanguageFromTags(translations::LanguageTag().toStdString());
    const std::string text =
        picture::NumberedSteps(picture::StepsFor(*command.explain, kImageHeight, command.face->hue, language));
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        std::fprintf(stderr, "hsv: %s\n", qPrintable(translations::Translated("Explain", "Cannot write the steps to standard output: it is closed.")));
        return 1;
    }
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    if (!written) {
        const int cause = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "hsv: %s\n",
                     qPrintable(translations::Translated("Explain", "Cannot write the steps to standard output: %1.")
                                    .arg(QString::fromLocal8Bit(std::strerror(cause)))));
        return 1;
    }
    return 0;
}
