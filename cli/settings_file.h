#pragma once
// The editor's settings file as zunavrexc reads it without Qt: the INI text QSettings reads
// (~/.config/zunavrex/zunavrex.conf), read as QSettings reads it: comments from a ';' outside
// quotes, quoted values across lines, sections given more than once, a key given again (the
// last one counts), percent-encoded names (%41, %U00E9), "[General]" and keys with '\' for a
// group. What QSettings would read otherwise than as one text (a list, where a comma stands
// outside quotes; a value in Qt's own coding, @ByteArray(...), @Variant(...) and the like; bytes
// that are not UTF-8) is refused, naming its line.

#include <optional>
#include <string>
#include <string_view>

namespace zunavrex {

// $XDG_CONFIG_HOME/zunavrex/zunavrex.conf, or ~/.config/zunavrex/zunavrex.conf; empty when
// neither variable is set.
std::string EditorSettingsPath();

// One setting as the file gives it.
struct IniSetting {
    bool found = false;
    std::string value;   // UTF-8, unquoted and unescaped
    int line = 0;        // where the value that counts begins, from 1
    std::string refusal; // why it is not read (Windows-1252), empty when it is
};

// The setting `key` ("upload/command": the group, a slash, the key, as QSettings names it).
IniSetting ReadIniSetting(std::string_view text, std::string_view key);

// The value of `key` in `[section]` ("General" or empty for the top), when it is read as one
// text; nothing when the text has no such key or it is refused.
std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key);

// One value as QSettings reads it: "quoted" stretches, \" \\ \n \t ... \xHHHH and octal
// escapes (any other escaped character dropped), blanks around it dropped, "@@" for a text that
// starts with '@' and @String(...).
std::string IniUnescaped(std::string_view raw);

// A number of seconds as the editor reads the time limit (QString::toInt: blanks around it, a
// sign, decimal digits, within 32 bits), when it is above zero.
std::optional<long long> SettingSeconds(std::string_view text);

// The settings file's text, or nothing when it cannot be read.
std::optional<std::string> ReadSettingsFile(const std::string& path);

} // namespace zunavrex
