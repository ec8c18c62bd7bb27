#pragma once

#include <string>

#include "picture/language.h"

// What the core's calls share: the language of every word it gives the
// page, as it last set it, and the text it returns, kept until the next
// call (the page reads it at once).
picture::Language PageLanguage();
const char* Keep(std::string text);
