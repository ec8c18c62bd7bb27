#pragma once

#include "picture/language.h"

// The language of every word the core gives the page, as it last set it.
picture::Language PageLanguage();
