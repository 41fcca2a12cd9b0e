#pragma once

// Every dialog of the workbench by a short name, opened with its defaults
// or the settings given: for pictures of the dialogs and for checks that
// each one builds.

#include <QDialog>
#include <QStringList>
#include <memory>

#include "engine/settings.h"

namespace gorvane::app {

QStringList dialog_names();

// nullptr for a name not among dialog_names().
std::unique_ptr<QDialog> make_dialog(const QString& name, const Settings& settings, QWidget* parent = nullptr);

}  // namespace gorvane::app
