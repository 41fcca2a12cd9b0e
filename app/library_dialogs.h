#pragma once

// The small dialogs of the library commands: two labelled fields (Add,
// Replace Board Text, Change and Insert Moves), the find-text dialog and the
// move-number question. Each returns nothing when cancelled.

#include <QString>
#include <optional>

class QWidget;

namespace gorvane::app {

struct Field {
  QString label;
  QString value;        // shown at the start
  int max_length = 32;  // characters the field takes
};

struct TwoFields {
  QString first, second;
};

// OK stays disabled while the first field is empty when first_required.
std::optional<TwoFields> ask_two_fields(QWidget* parent, const QString& title, const Field& first, const Field& second,
                                        bool first_required = false);

struct TextToFind {
  QString text;
  bool in_comment = false;
};

// "Gorvane-Find Comment or Board Text": up to 999 characters, board text
// chosen at the start.
std::optional<TextToFind> ask_text_to_find(QWidget* parent);

// "Gorvane-Find Move": the text typed, which the caller reads as a number.
std::optional<QString> ask_move_number(QWidget* parent);

}  // namespace gorvane::app
