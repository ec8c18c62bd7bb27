#pragma once

#include <QString>

// The program's words in the user's language. The languages are the ones Qt
// reads from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), in
// order: the first that is English or has a catalogue among the program's
// wins, and Qt's own catalogue for it is loaded too, for Qt's dialogs.
namespace translations {

// Loads both catalogues once; before the application exists, so that the
// command line speaks the language too. catalogue is the program's file
// name without the language ("hsv" for :/translations/hsv_sl.qm).
void Load(const char* catalogue);

// The text in the loaded language, or as given. Works before the
// application exists; lupdate reads calls of it as QCoreApplication::translate.
QString Translated(const char* context, const char* text);

// The language loaded, as a tag ("sl"); "en" when the words are the program's own.
QString LanguageTag();

// Hands both catalogues to the application, for tr() and for Qt's dialogs.
void Install();

}  // namespace translations
