#pragma once

#include <optional>
#include <string>

#include "picture/colour_names.h"
#include "picture/language.h"
#include "render/solid.h"

// What the core's calls share: the language of every word it gives the
// page, as it last set it, and the text it returns, kept until the next
// call (the page reads it at once).
picture::Language PageLanguage();
const char* Keep(std::string text);
const char* Kept();

// The solids' section: the view on show (as the page last drew it), the
// colour found in the page's field, and the colour under the pointer in the
// diagrams, each marked on the solids.
const render::SolidView& SolidOnShow();
std::optional<picture::Rgb> SolidFound();
std::optional<picture::Rgb> SolidPointed();
