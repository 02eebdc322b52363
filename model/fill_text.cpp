/*
 * Copies a sentence to the output in runs, the text between placeholders and then the argument,
 * with one function template serving both kinds of argument list.
 */
#include "model/fill_text.h"

namespace zunavrex {

namespace {

template <class Arguments>
void Append(std::string& s, std::string_view text, const Arguments& arguments) {
    std::size_t from = 0;
    for (std::size_t at = text.find('%'); at != std::string_view::npos;
         at = text.find('%', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const auto k = static_cast<std::size_t>(next - '1');
        // `from` stays put here, so the skipped '%' goes out with the next run. In "%%1" the first
        // '%' is kept as text and the second one starts the placeholder.
        if (next < '1' || k >= arguments.size()) continue;
        s.append(text.substr(from, at - from));
        s.append(arguments.begin()[k]);
        from = at + 2;
        // The next search begins at at + 1, which is then `from`, just past the digit.
        at = from - 1;
    }
    s.append(text.substr(from));
}

} // namespace

std::string FillText(const std::string& text, std::initializer_list<std::string_view> arguments) {
    std::string s;
    Append(s, text, arguments);
    return s;
}

std::string FillText(const std::string& text, const std::vector<std::string>& arguments) {
    std::string s;
    Append(s, text, arguments);
    return s;
}

void AppendFilledText(std::string& out, std::string_view text,
                      std::initializer_list<std::string_view> arguments) {
    Append(out, text, arguments);
}

} // namespace zunavrex
