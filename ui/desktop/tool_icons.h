#pragma once
// The icons of the editor's commands: the editor's own small set, drawn for its tool bar and
// shipped inside the executable, so that every button shows what it does on any desktop.

#include <QIcon>

namespace zunavrex {

// The desktop theme's `themeName` where the theme has exactly that icon, the editor's own icon
// `ownName` (a file of ui/icons without ".svg") everywhere else. A null `themeName` means no
// theme icon says the same thing, so the editor's own is always used.
QIcon ToolIcon(const char* themeName, const char* ownName);

// The editor's own icon alone, whatever the theme has.
QIcon OwnToolIcon(const char* ownName);

} // namespace zunavrex
