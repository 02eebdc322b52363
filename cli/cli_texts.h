#pragma once
// The command line's own texts, UTF-8 as they go out, written as they read in cli_texts.cpp, the
// one place that holds them. The core's texts come through its catalogs and the one codec.

#include <string>

namespace zunavrex {

const char* CliUsage(); // "Usage :" and one line per command

namespace cli_texts {

const char* PrintUnavailable();                    // "Impression indisponible"
std::string CannotStart(const std::string& path);  // "Impossible de lancer PATH"
std::string CannotCreate(const std::string& path); // "Impossible de créer le fichier PATH"
std::string WriteFailed(const std::string& path); // "Impossible d'écrire le fichier PATH en entier"
// "Impossible d'ouvrir le fichier 'PATH'"; all ASCII but the path, so the same bytes in
// Windows-1252, as the core's messages that carry it are.
std::string CannotOpenTemplate(const std::string& path);

} // namespace cli_texts

} // namespace zunavrex
