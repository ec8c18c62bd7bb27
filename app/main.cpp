#include <cstdio>
#include <string>

#include "colour/precision.h"
#include "gui/t_application.h"
#include "ui/hsv_form.h"

int main(int, char**) {
    // Every pixel is the result of extended arithmetic; rather than draw
    // wrong colours, refuse to start when it is not available.
    if (const std::string problem = colour::ExtendedArithmeticProblem(); !problem.empty()) {
        std::fprintf(stderr, "hsv: cannot draw exactly: %s\n", problem.c_str());
        return 1;
    }
    TApplication application("hsv");
    Application->Initialize();
    Application->CreateForm(HSV);
    return Application->Run();
}
