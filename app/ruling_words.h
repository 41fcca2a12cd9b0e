#pragma once

// The words of an explained ruling in the interface language.

#include "engine/ruling_text.h"

namespace gorvane::app {

RulingWords ruling_words();

}  // namespace gorvane::app
