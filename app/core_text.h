#pragma once

// The messages of the core (library, engine, automation and game-client
// code) in the interface language. The core writes them in English from
// fixed wordings, with names, numbers and squares filled in, and knows
// nothing of Qt; the window shows every one of them through core_text.

#include <QString>
#include <QStringList>
#include <string_view>

namespace gorvane::app {

// message in the interface language: the wording it was made from,
// translated, with the parts filled in (themselves translated where they are
// wordings too: a reason, an inner error). A message of no known wording
// stays as it is.
QString core_text(std::string_view message);

// The wordings, as written in the core with %1, %2 ... for the parts.
QStringList core_wordings();

}  // namespace gorvane::app
