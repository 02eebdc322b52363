#pragma once
// The editor's settings file as zunavrexc reads it without Qt: the INI text QSettings writes
// (~/.config/zunavrex/zunavrex.conf), its sections, keys and quoted, escaped values.

#include <optional>
#include <string>
#include <string_view>

namespace zunavrex {

// $XDG_CONFIG_HOME/zunavrex/zunavrex.conf, or ~/.config/zunavrex/zunavrex.conf; empty when
// neither variable is set.
std::string EditorSettingsPath();

// The value of `key` in `[section]` of the INI text, unquoted and unescaped, in UTF-8.
// Nothing when the text has no such key.
std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key);

// One value as QSettings writes it: "quoted" stretches, \" \\ \n \t ... and \xHHHH escapes,
// blanks around it dropped, and "@@" for a text that starts with '@'.
std::string IniUnescaped(std::string_view raw);

// The settings file's text, or nothing when it cannot be read.
std::optional<std::string> ReadSettingsFile(const std::string& path);

} // namespace zunavrex
