/*
 * Reads an expectations file into a list of Expectation, one for each line left after comments and
 * blanks are dropped. ParseExpectations first brings the bytes to Windows-1252, so that one byte
 * is one character for the steps after it. Tokens cuts a line into words, numbers and symbols, and
 * LineParser reads them from left to right, throwing BadLine at the first one that does not fit.
 * ParseExpectations catches it, drops what it had read and reports the line; LoadExpectations only
 * puts the reading of the file in front. Compare stands apart and applies a comparison to a
 * measured value.
 */
#include "grade/expectations.h"

#include "grade/grade_texts.h"
#include "model/cp1252.h"
#include "model/text_form.h"

#include <cstdlib>

namespace zunavrex {

namespace {

// A word of the expectations file, in Windows-1252: a word of the file's format, the same in
// every language of the interface.
std::string FormatWord(std::string_view utf8) {
    // The literals here are UTF-8 but the tokens are Windows-1252: "é" is two bytes in one and one
    // byte in the other, so an unconverted literal would not match.
    return Utf8ToCp1252(utf8).value_or(std::string(utf8));
}

} // namespace

namespace {

// Symbol is whatever starts with neither a letter nor a digit, including characters the format
// does not know; LineParser refuses those where they stand.
enum class TokenKind { Word, Number, Symbol };

struct Token {
    // Quoted in error messages, so it keeps the capitals of the file.
    TokenKind kind = TokenKind::Symbol;
    std::string text; // as written
    // What Peek compares; for numbers and symbols it equals `text`.
    std::string word; // a word in small letters
};

// In Windows-1252 the bytes from 0xC0 up are accented letters, except the signs × (0xD7) and ÷
// (0xF7).
bool IsLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Windows-1252 letters in small letters: ASCII and the accented capitals À to Þ.
std::string Lower(const std::string& word) {
    std::string s = word;
    for (char& ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        // Capital and small letters lie 0x20 apart: É is 0xC9 and é is 0xE9. Without the test on
        // 0xD7, × would turn into ÷.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            ch = static_cast<char>(c + 0x20);
    }
    return s;
}

// Cannot fail: each byte is either skipped as a blank or lands in a token. "durée <= 1,5 s" gives
// "durée", "<=", "1,5" and "s".
std::vector<Token> Tokens(const std::string& line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        const auto c = static_cast<unsigned char>(line[i]);
        // 0xA0 is the no-break space, which French typing often puts before ':'.
        if (c == ' ' || c == '\t' || c == 0xA0) {
            ++i;
            continue;
        }
        Token t;
        const std::size_t start = i;
        if (IsDigit(line[i])) {
            t.kind = TokenKind::Number;
            while (i < line.size() && IsDigit(line[i]))
                ++i;
            // A decimal part, for seconds.
            if (i + 1 < line.size() && (line[i] == ',' || line[i] == '.') && IsDigit(line[i + 1])) {
                // The separator belongs to the number only when a digit follows: "20." is the
                // number 20, then a symbol.
                ++i;
                while (i < line.size() && IsDigit(line[i]))
                    ++i;
            }
        } else if (IsLetter(c)) {
            t.kind = TokenKind::Word;
            // Digits may continue a word, so "DC1" is one token, while "20s" is a number then the
            // word "s" and needs no blank.
            while (i < line.size() && (IsLetter(static_cast<unsigned char>(line[i])) ||
                                       IsDigit(line[i]) || line[i] == '\''))
                ++i;
        } else if ((c == '<' || c == '>') && i + 1 < line.size() && line[i + 1] == '=') {
            // Only "<=" and ">=" are joined; "+/-" stays three symbols, which Tolerance relies on.
            i += 2;
        } else {
            ++i;
        }
        t.text = line.substr(start, i - start);
        t.word = Lower(t.text);
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// Thrown inside one line's parse: what was expected where the line went wrong.
struct BadLine {
    std::string expected;
    std::string found;
};

// Reads one line once. `next_` moves only past tokens that were accepted, so when something does
// not fit it still points at the offending token, which Fail then quotes.
class LineParser {
  public:
    explicit LineParser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool AtEnd() const { return next_ >= tokens_.size(); }

    // Quotes the token at `next_`: a caller that has already passed the bad token must step back
    // first.
    [[noreturn]] void Fail(const std::string& expected) const {
        throw BadLine{expected,
                      AtEnd() ? grade_texts::EndOfLine() : grade_texts::Found(tokens_[next_].text)};
    }

    // `word` must be given in small letters and in Windows-1252, the form held in the token; "MS"
    // in the file then matches "ms".
    bool Peek(std::string_view word) const { return !AtEnd() && tokens_[next_].word == word; }

    bool Take(std::string_view word) {
        if (!Peek(word)) return false;
        ++next_;
        return true;
    }

    void Need(std::string_view word, const std::string& expected) {
        if (!Take(word)) Fail(expected);
    }

    // A whole number of at most 15 digits.
    std::int64_t Integer(const std::string& expected) {
        // Fifteen digits fit easily in 64 bits, so strtoll cannot overflow. A minus sign is a
        // separate symbol, hence the result is never negative.
        if (AtEnd() || tokens_[next_].kind != TokenKind::Number ||
            tokens_[next_].text.find_first_of(",.") != std::string::npos ||
            tokens_[next_].text.size() > 15)
            Fail(expected);
        return std::strtoll(tokens_[next_++].text.c_str(), nullptr, 10);
    }

    // The sign is its own token, so "-5" and "- 5" read alike.
    std::int64_t Signed(const std::string& expected) {
        const bool minus = Take("-");
        if (!minus) Take("+");
        const std::int64_t n = Integer(expected);
        return minus ? -n : n;
    }

    // A time: a number then "ms" (whole) or "s" (at most three decimals).
    std::int64_t Time(const std::string& expected) {
        if (AtEnd() || tokens_[next_].kind != TokenKind::Number) Fail(expected);
        const std::string number = tokens_[next_].text;
        const std::size_t point = number.find_first_of(",.");
        const std::string whole = number.substr(0, point);
        const std::string decimals = point == std::string::npos ? "" : number.substr(point + 1);
        // Twelve digits of seconds times 1000 still fit in 64 bits.
        if (whole.size() > 12 || decimals.size() > 3) Fail(expected);
        ++next_;
        if (Take("ms")) {
            // "1,5 ms" is refused; stepping back makes the message quote the unit instead of what
            // follows it.
            if (!decimals.empty()) {
                --next_;
                Fail(grade_texts::ExpectUnit());
            }
            return std::strtoll(whole.c_str(), nullptr, 10);
        }
        if (!Take("s")) Fail(grade_texts::ExpectUnit());
        std::string ms = decimals;
        // Pads on the right to get thousandths: "5" becomes 500 and "05" becomes 050, so "1,5 s"
        // gives 1000 + 500 = 1500.
        ms.resize(3, '0');
        return std::strtoll(whole.c_str(), nullptr, 10) * 1000 +
               std::strtoll(ms.c_str(), nullptr, 10);
    }

    // A length in mm: an optional sign when `sign`, a number with at most three decimals.
    double Length(const std::string& expected, bool sign) {
        bool minus = false;
        // A sign is taken only with a number right after it; otherwise it stays in place for the
        // message to quote.
        if (sign && !AtEnd() && next_ + 1 < tokens_.size() &&
            tokens_[next_ + 1].kind == TokenKind::Number && (Peek("-") || Peek("+"))) {
            minus = Take("-");
            if (!minus) Take("+");
        }
        if (AtEnd() || tokens_[next_].kind != TokenKind::Number) Fail(expected);
        const std::string number = tokens_[next_].text;
        const std::size_t point = number.find_first_of(",.");
        const std::string whole = number.substr(0, point);
        std::string decimals = point == std::string::npos ? "" : number.substr(point + 1);
        if (whole.size() > 9 || decimals.size() > 3) Fail(expected);
        ++next_;
        decimals.resize(3, '0');
        // In thousandths of a mm, whole numbers, so that "0,1" is read exactly as written.
        const std::int64_t thousandths = std::strtoll(whole.c_str(), nullptr, 10) * 1000 +
                                         std::strtoll(decimals.c_str(), nullptr, 10);
        // At most twelve digits, which a double holds exactly, so the single division gives the
        // double nearest to what was written.
        return static_cast<double>(minus ? -thousandths : thousandths) / 1000;
    }

    // "± 10 mm" ("+/-" for "±").
    void Tolerance(Expectation& e) {
        // "±" is neither letter nor digit, so it comes as one symbol. For "+/-" the three symbols
        // are checked before `next_` moves.
        static const std::string plusMinus = FormatWord("±");
        if (!Take(plusMinus)) {
            if (!(Peek("+") && next_ + 2 < tokens_.size() && tokens_[next_ + 1].word == "/" &&
                  tokens_[next_ + 2].word == "-"))
                Fail(grade_texts::ExpectTolerance());
            next_ += 3;
        }
        // No sign allowed: "± -10 mm" fails at the "-", which keeps the tolerance at zero or more.
        e.tolerance = Length(grade_texts::ExpectDistance(), false);
        Need("mm", grade_texts::ExpectMillimetres());
    }

    // The order of the tests is free, since Take compares whole tokens and "<" does not match
    // "<=". Fail does not return, so no value is needed after it.
    Comparison Compare() {
        if (Take("<=")) return Comparison::AtMost;
        if (Take(">=")) return Comparison::AtLeast;
        if (Take("=")) return Comparison::Equal;
        if (Take("<")) return Comparison::Below;
        if (Take(">")) return Comparison::Above;
        Fail(grade_texts::ExpectComparison());
    }

    // Reads what follows the moment, which Parse has already stored in `atMs` or left empty.
    void State(Expectation& e) {
        if (Take("dc1") || Take("dc2")) {
            e.kind = ExpectationKind::Motor;
            // Take has moved on, so the motor's name is the token just before `next_`.
            e.motor = tokens_[next_ - 1].word == "dc1" ? 1 : 2;
            Need("=", grade_texts::ExpectEquals());
            static const std::string stopped = Lower(FormatWord("arrêt"));
            if (Take("+"))
                e.state = DcState::Plus;
            else if (Take("-"))
                e.state = DcState::Minus;
            else if (Take(stopped))
                e.state = DcState::Off;
            else if (Peek("roue") && next_ + 1 < tokens_.size() &&
                     tokens_[next_ + 1].word == "libre") {
                next_ += 2;
                e.state = DcState::Freewheel;
            } else
                Fail(grade_texts::ExpectMotorState());
            return;
        }
        static const std::string at = Lower(FormatWord("à"));
        // The three words are checked together; "pas" alone consumes nothing and is what the
        // message quotes.
        if (Peek("pas") && next_ + 2 < tokens_.size() && tokens_[next_ + 1].word == at &&
            tokens_[next_ + 2].word == "pas") {
            next_ += 3;
            e.kind = ExpectationKind::StepperPosition;
            Need("=", grade_texts::ExpectEquals());
            e.value = Signed(grade_texts::ExpectPosition());
            return;
        }
        Fail(grade_texts::ExpectState());
    }

    // The word after the colon chooses the kind, and fields that kind does not use keep their
    // defaults. "programme 0 : durée <= 1,5 s" gives program 0, Duration, AtMost and 1500.
    Expectation Parse() {
        Expectation e;
        Need("programme", grade_texts::ExpectProgramWord());
        const std::int64_t program = Integer(grade_texts::ExpectProgramNumber());
        if (program > 15) {
            // Integer has moved past the number; going back makes the message quote it, as in 16.
            --next_;
            Fail(grade_texts::ExpectProgramNumber());
        }
        e.program = static_cast<int>(program);
        Need(":", grade_texts::ExpectColon());
        static const std::string duration = Lower(FormatWord("durée"));
        static const std::string at = Lower(FormatWord("à"));
        if (Take(duration)) {
            e.kind = ExpectationKind::Duration;
            e.comparison = Compare();
            e.value = Time(grade_texts::ExpectTime());
        } else if (Take("fin")) {
            e.kind = ExpectationKind::Ending;
            Need("=", grade_texts::ExpectEquals());
            if (Peek("fin") && next_ + 2 < tokens_.size() && tokens_[next_ + 1].word == "du" &&
                tokens_[next_ + 2].word == "programme") {
                next_ += 3;
                e.ending = Ending::Normal;
            } else if (Take("erreur")) {
                e.ending = Ending::Fault;
            } else if (Peek("limite") && next_ + 2 < tokens_.size() &&
                       tokens_[next_ + 1].word == "de" && tokens_[next_ + 2].word == "temps") {
                next_ += 3;
                e.ending = Ending::TimeLimit;
            } else {
                Fail(grade_texts::ExpectEnding());
            }
        } else if (Take(at)) {
            // "la fin" leaves `atMs` empty, which differs from "à 0 ms", where it holds 0.
            if (Take("la")) {
                Need("fin", grade_texts::ExpectMoment());
            } else {
                e.atMs = Time(grade_texts::ExpectMoment());
            }
            State(e);
        } else if (Take("lignes")) {
            e.kind = ExpectationKind::Lines;
            e.comparison = Compare();
            e.value = Integer(grade_texts::ExpectNumber());
        } else if (Take("position")) {
            e.kind = ExpectationKind::FinalPosition;
            // Each Take moves on only if it matches, so the message quotes the first wrong word:
            // "fin" in "position à fin".
            if (!(Take(at) && Take("la") && Take("fin"))) Fail(grade_texts::ExpectAtTheEnd());
            Need("=", grade_texts::ExpectEquals());
            // Only blanks or a sign part x from y. "500,0 ± 10 mm" is a single number, 500.0, and
            // then fails for want of y.
            e.x = Length(grade_texts::ExpectX(), true);
            e.y = Length(grade_texts::ExpectY(), true);
            Tolerance(e);
        } else if (Take("sans")) {
            if (Take("erreur"))
                e.kind = ExpectationKind::NoError;
            else if (Take("avertissement"))
                e.kind = ExpectationKind::NoWarning;
            else
                Fail(grade_texts::ExpectWithout());
        } else {
            Fail(grade_texts::ExpectWhat());
        }
        // Without this, words left over after a complete expectation would be ignored silently.
        if (!AtEnd()) Fail(grade_texts::ExpectLineEnd());
        return e;
    }

  private:
    std::vector<Token> tokens_;
    // Index of the first token not yet consumed; equal to the size once the line is used up.
    std::size_t next_ = 0;
};

// '\r' counts as blank because lines are cut at '\n' alone, which leaves it at the end of a CR LF
// line.
std::string Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

} // namespace

// Both numbers must be in the same unit. With 20000 against 20000, AtMost holds and Below does
// not.
bool Compare(std::int64_t measured, Comparison comparison, std::int64_t value) {
    switch (comparison) {
    case Comparison::AtMost:
        return measured <= value;
    case Comparison::AtLeast:
        return measured >= value;
    case Comparison::Below:
        return measured < value;
    case Comparison::Above:
        return measured > value;
    case Comparison::Equal:
        break;
    }
    return measured == value;
}

ExpectationsRead ParseExpectations(std::string_view bytes, const std::string& file) {
    ExpectationsRead read;
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // UTF-8 when it is valid UTF-8 that Windows-1252 can hold, else Windows-1252 as it is.
    const std::optional<std::string> converted = Utf8ToCp1252(bytes);
    const std::string text = converted ? *converted : std::string(bytes);
    std::size_t start = 0;
    // Blank and comment lines count too, so the number agrees with a text editor. `start` ends at
    // size + 1, which stops the loop even when the last line has no '\n'.
    for (int number = 1; start <= text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::string written = Trimmed(line);
        if (written.empty()) continue;
        try {
            Expectation e = LineParser(Tokens(written)).Parse();
            e.line = number;
            e.text = written;
            read.expectations.push_back(std::move(e));
        } catch (const BadLine& bad) {
            read.error = {grade_texts::ExpectationsError(),
                          {},
                          file,
                          grade_texts::BadLine(number, bad.expected, bad.found)};
            // All or nothing: one bad line leaves no expectations, and `ok` keeps its false.
            read.expectations.clear();
            return read;
        }
    }
    // A file with only comments or blanks also gets here, with an empty list.
    read.ok = true;
    return read;
}

ExpectationsRead LoadExpectations(const std::string& path) {
    std::string bytes;
    const Result loaded = ReadWholeFile(path, bytes);
    if (!loaded.ok) {
        ExpectationsRead read;
        // Relies on a failed Result carrying at least one error.
        read.error = loaded.errors.front();
        return read;
    }
    return ParseExpectations(bytes, path);
}

} // namespace zunavrex
