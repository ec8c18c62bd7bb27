#pragma once

#include <QApplication>

#include <memory>
#include <vector>

#include "gui/t_form.h"

// The program's connection to the window system and its message loop. The
// first form created is the main form; closing it ends the loop.
class TApplication {
public:
    enum class Output { Screen, Offscreen };
    // Connects to the display. When there is none, prints one line saying
    // so and ends the process with status 1. Offscreen needs no display:
    // forms draw as usual but nothing is shown.
    explicit TApplication(const char* programName, Output output = Output::Screen);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize() {}

    template <class Form>
    void CreateForm(Form*& Reference) {
        auto form = std::make_unique<Form>();
        Reference = form.get();
        forms_.push_back(std::move(form));
        Reference->DoCreate();
    }

    // Shows the main form and runs the message loop until it closes.
    int Run();

private:
    int argc_ = 1;
    char* argv_[4];
    std::unique_ptr<QApplication> app_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
