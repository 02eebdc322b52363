#pragma once
// zunavrexc check and verify over one or more program files, as text for the terminal, as one
// JSON document, or (check) as one line per finding in the form compilers use, which editors'
// error lists read.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zunavrex {

enum class CheckFormat { Text, Json, Gcc };

struct CheckArguments {
    bool verify = false; // verify; else check
    std::vector<std::string> files;
    CheckFormat format = CheckFormat::Text; // --format=text|json|gcc, gcc on check only
};

// Nothing unless `args` (the command first) are check or verify, one or more files and at most
// one --format.
std::optional<CheckArguments> ParseCheckArguments(const std::vector<std::string>& args);

// Every file is read and checked in turn, one that cannot be read among them. Exit 0 when no
// file holds an error (check: an `erreur` finding; verify: an error counted), 1 when one does,
// 2 when a file could not be read.
int RunCheckCommand(const CheckArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace zunavrex
