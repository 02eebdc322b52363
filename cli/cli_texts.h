#pragma once
// The command line's own texts, Windows-1252 as the core's are, written as they read in
// cli_texts.cpp, the one place that holds them. A %1 in a sentence is the file it names, put in
// by the terminal writer as given.

#include <string>

namespace zunavrex {

// The usage, in UTF-8 as it goes out.
const std::string& CliUsage();
// What stands between a message, the file it names and the cause (" : " in French), in UTF-8.
const std::string& Separator();

namespace cli_texts {

const std::string& Usage();
const std::string& Separator(); // the same in Windows-1252
const std::string& PrintUnavailable();
const std::string& UploadRefused(); // the programs hold an error and --force is not given
const std::string& SettingUnreadable(); // %1: the settings file, %2: the key, %3: the line
const std::string& CannotStart();        // %1: the printing executable
const std::string& CannotCreate();       // %1: the PDF file
const std::string& WriteFailed();        // %1: the PDF file
const std::string& CannotOpenTemplate(); // %1: the template given with -t
const std::string& OutputFailed();       // the standard output could not be written
const std::string& CommandFailed();      // the command could not be carried out
const std::string& OutOfMemory();        // the cause of CommandFailed when memory ran out
// The one line `text --sans-numeros` gives for a file it cannot read; %1: why.
const std::string& Unreadable();

// What is wrong with a command line, said before the usage. The arguments are as shown
// (Windows-1252, controls escaped).
std::string UnknownCommand(const std::string& given, const std::string& meant); // meant: or ""
std::string UnknownOption(const std::string& given, const std::string& command,
                          const std::string& meant);
std::string OptionTwice(const std::string& option);
std::string OptionNeedsValue(const std::string& option);
std::string OptionNumber(const std::string& option, long long max, const std::string& given);
std::string OptionChoice(const std::string& option, const std::string& given);
std::string EmptyFileName();
std::string TooManyFiles(const std::string& command, const std::string& extra);
std::string FileMissing(const std::string& command);
std::string OptionMissing(const std::string& command, const std::string& option);
std::string OneFormatOnly();
std::string TimeoutZero();

} // namespace cli_texts

} // namespace zunavrex
