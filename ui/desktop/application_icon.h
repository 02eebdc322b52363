#pragma once
// The robot icon the package installs, built into the editor so that every window's title bar
// shows it, installed or not.

#include <QIcon>

namespace zunavrex {

QIcon ApplicationIcon();

} // namespace zunavrex
