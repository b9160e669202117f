#pragma once

#include <QString>

namespace tavora::artgen {

// Writes PNG sheets that show the pictures at work: the main window idle and
// in play, every dialog with sample lists and texts where the program puts
// them, the menus, the warning dialog, and a contact sheet of every picture.
bool writePreviews(const QString& folder, QString* error);

}  // namespace tavora::artgen
