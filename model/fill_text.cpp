#include "model/fill_text.h"

namespace zunavrex {

namespace {

template <class Arguments> std::string Fill(const std::string& text, const Arguments& arguments) {
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto k = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && k < arguments.size()) {
            s += arguments.begin()[k];
            ++i;
        } else {
            s += text[i];
        }
    }
    return s;
}

} // namespace

std::string FillText(const std::string& text, std::initializer_list<std::string_view> arguments) {
    return Fill(text, arguments);
}

std::string FillText(const std::string& text, const std::vector<std::string>& arguments) {
    return Fill(text, arguments);
}

} // namespace zunavrex
