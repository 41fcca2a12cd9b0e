#pragma once

// The toolbar pictures, drawn at run time so the program carries no image
// files: arrows for navigation, a small board for transforms, stones and
// letters for the rest.

#include <QIcon>

namespace gorvane::app {

QIcon toolbar_icon(int command_id);

}  // namespace gorvane::app
