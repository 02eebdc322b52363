#pragma once
// The windows' side of the one codec: core texts are Windows-1252 bytes, widgets hold QString.

#include "model/user_message.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace zunavrex {

QString FromCp1252(std::string_view text);
// The same with each control character shown as a visible symbol (ShownText), for the texts
// of program lines in listings, whose labels may hold any byte.
QString ShownCp1252(std::string_view text);
// Nothing when the text holds a character Windows-1252 cannot hold.
std::optional<std::string> ToCp1252(const QString& text);
// A file name as the operating system spells it.
std::string LocalPath(const QString& path);
// A message's text that names the file `path` inside its sentence, between quotes, as the
// core writes a name there (in Windows-1252 where the code page holds it, its own bytes
// otherwise): the sentence converted, and the name shown as the system spells it, whatever its
// characters. A text that does not name `path` is converted as it is.
QString TextNaming(std::string_view cp1252, const std::string& path);
// The detailed text of a failure's box: its file, then " : " and its cause, each when known.
QString FailureDetail(const UserMessage& message);
// The same for `path` and an errno value (or ReplacementFile::kNotRegularFile; 0: no cause).
QString FailureDetail(const QString& path, int error);

} // namespace zunavrex
