#include "example_source.h"

#include "model/cp1252.h"
#include "model/item.h"
#include "model/texts.h"

#include <charconv>
#include <fstream>
#include <string_view>

namespace zunavrex::testing {

namespace {

bool Cut(std::string_view& s, std::string_view head) {
    if (!s.starts_with(head)) return false;
    s.remove_prefix(head.size());
    return true;
}

std::optional<long> Number(std::string_view& s) {
    long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc()) return std::nullopt;
    s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    return value;
}

// " DC1", " DC2", " Pas à pas" as stop and freewheel lines list them.
bool Motors(std::string_view s, item& it) {
    it.dc1 = Cut(s, " DC1");
    it.dc2 = Cut(s, " DC2");
    it.stepper = Cut(s, " Pas \xE0 pas");
    return s.empty();
}

std::optional<item> Read(std::string_view s, item it) {
    if (s == "Fin") return it.code = acEnd, it;
    if (s == "Retour de sous pgm") return it.code = acReturn, it;
    if (Cut(s, "Label: ")) return it.code = acLabel, SetLabel(it, std::string(s)), it;
    if (Cut(s, "Appel sous pgm :")) return it.code = acCall, SetLabel(it, std::string(s)), it;
    if (Cut(s, "Saut en :")) return it.code = acJump, SetLabel(it, std::string(s)), it;
    if (Cut(s, "Passage en mode debug = ")) {
        it.code = acDebug;
        it.debugOn = s == "On";
        return it;
    }
    if (Cut(s, "Attente : ")) {
        const auto ms = Number(s);
        if (!ms || s != " (ms)") return std::nullopt;
        it.code = acWait;
        it.delay = static_cast<std::uint32_t>(*ms);
        return it;
    }
    if (Cut(s, "Pas \xE0 pas : ")) {
        const auto steps = Number(s);
        if (!steps || !Cut(s, " (t=")) return std::nullopt;
        const auto pace = Number(s);
        if (!pace || s != " ms entre les pas)") return std::nullopt;
        it.code = acStepper;
        it.steps = static_cast<std::int8_t>(*steps);
        it.speed = static_cast<std::uint8_t>(*pace);
        return it;
    }
    if (Cut(s, "Moteur :")) {
        it.code = acDcStart;
        if (Cut(s, " DC1(")) it.dc1 = 1, it.dc1Plus = Cut(s, "+)"), Cut(s, "-)");
        if (Cut(s, " DC2(")) it.dc2 = 1, it.dc2Plus = Cut(s, "+)"), Cut(s, "-)");
        return s.empty() ? std::optional(it) : std::nullopt;
    }
    if (Cut(s, "Arret :"))
        return it.code = acStop, Motors(s, it) ? std::optional(it) : std::nullopt;
    if (Cut(s, "Roue libre :"))
        return it.code = acFreewheel, Motors(s, it) ? std::optional(it) : std::nullopt;
    return std::nullopt;
}

// The value after "# key: ", or nothing when the line is not that key's.
std::optional<std::string> Value(const std::string& line, std::string_view key) {
    const std::string head = "# " + std::string(key) + ": ";
    if (!line.starts_with(head)) return std::nullopt;
    return line.substr(head.size());
}

} // namespace

std::optional<item> ReadListingText(const std::string& text, int number) {
    const auto bytes = Utf8ToCp1252(text);
    if (!bytes) return std::nullopt;
    item it;
    it.number = number;
    auto read = Read(*bytes, it);
    if (!read || Describe(*read) != *bytes) return std::nullopt;
    return read;
}

ExampleSource ReadExampleSource(const std::string& path) {
    ExampleSource source;
    std::ifstream in(path);
    std::string line;
    std::getline(in, source.firstLine);
    int program = -1;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line.starts_with("#")) {
            if (auto v = Value(line, "titre")) source.title = *v;
            if (auto v = Value(line, "description"))
                source.description += (source.description.empty() ? "" : " ") + *v;
            if (auto v = Value(line, "remarque")) source.findings.push_back(*v);
            int n = 0;
            const auto colon = line.find(": ");
            if (line.starts_with("# simulation ") && colon != std::string::npos &&
                std::from_chars(line.data() + 13, line.data() + colon, n).ec == std::errc())
                source.stops[n] = line.substr(colon + 2);
            continue;
        }
        if (line.starts_with("Programme n\xC2\xB0")) {
            program = std::stoi(line.substr(13));
            continue;
        }
        const auto it =
            program < 0 ? std::nullopt : ReadListingText(line, source.programs.Count(program) + 1);
        if (!it) {
            if (source.error.empty()) source.error = line;
            continue;
        }
        source.programs.Append(program, *it);
    }
    return source;
}

} // namespace zunavrex::testing
