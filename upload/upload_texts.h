#pragma once
// The messages of sending the programs to the robot, Windows-1252, all captioned "Envoi au
// robot". Each is a whole sentence, written as it reads in upload_texts.cpp, the one place that
// holds them, with numbered placeholders filled by FillText.

#include "model/user_message.h"

#include <string>

namespace zunavrex {

// A program, port or command line they name is in `file`, as given.
UserMessage NoProgrammerMessage(); // what to set, with an example line
// The same in the editor, whose upload window opens the preferences with a button.
UserMessage NoProgrammerInEditorMessage();
UserMessage UnclosedQuoteMessage(const std::string& line);
UserMessage NoHexPlaceholderMessage(); // the tool would not get the file
UserMessage NoPortMessage();           // {port} in the command, no port given
UserMessage ToolNotFoundMessage(const std::string& program);
UserMessage ToolInstallMessage(); // a Debian package, installed apart
UserMessage ToolCannotStartMessage(const std::string& path, int error);
UserMessage ToolFailedMessage(int exitStatus);
UserMessage ToolSignalledMessage(int signal);
UserMessage ToolTimedOutMessage(long long seconds);
UserMessage UploadCancelledMessage();
UserMessage UploadDoneMessage();
UserMessage PortPermissionMessage(const std::string& port);
UserMessage DialoutMessage(); // how to join the dialout group
UserMessage PortAbsentMessage(const std::string& port);
UserMessage PortsPresentMessage(const std::string& ports); // the names, comma-separated
UserMessage NoPortPresentMessage();

} // namespace zunavrex
