/*
 * Parses a language file into a key-to-text table and looks texts up in it, filling placeholders
 * on the way out. setLocale() must run before str(), which throws on an empty table.
 */
#include "app/localization.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zephra {

namespace {

// Cuts toward zero, so "3.7" gives 3 and "-3.7" gives -3. Text that isn't a number passes through
// unchanged.
std::string whole_part(const std::string& text) {
    const auto number = parse_number(text);
    return number ? number_text(std::trunc(*number)) : text;
}

std::string fill(std::string_view key, std::string_view text, std::initializer_list<TextPiece> arguments) {
    std::string filled;
    const TextPiece* next = arguments.begin();
    while (!text.empty()) {
        const std::string_view mark = text.substr(0, 2);
        const bool is_placeholder = mark == "%s" || mark == "%d";
        if (is_placeholder) {
            // Too few arguments throw, but surplus ones are ignored.
            if (next == arguments.end())
                throw std::runtime_error(join("Too few arguments for \"", key, "\""));
            filled += mark == "%d" ? whole_part(next->text) : next->text;
            ++next;
        } else {
            filled += text.front();
        }
        // "%%" copies one sign above and skips both here: "50%% of %d" with 3.9 gives "50% of 3".
        // A lone "%" is copied as it is.
        text.remove_prefix(is_placeholder || mark == "%%" ? 2 : 1);
    }
    return filled;
}

}  // namespace

void Localization::setLocale(Locale language, std::string_view file) {
    locale_ = language;
    langTbl.clear();
    while (!file.empty()) {
        const std::string_view line = file.substr(0, file.find('\n'));
        // The last line may have no newline, and min() then keeps the cut within the text.
        file.remove_prefix(std::min(file.size(), line.size() + 1));
        // The last "=" that has something on both sides.
        const auto equals = line.substr(0, line.size() - 1).rfind('=');
        if (equals == 0 || equals == std::string_view::npos) continue;
        // A repeated key keeps its last text.
        langTbl[std::string(trim(line.substr(0, equals)))] =
            replace_all(std::string(trim(line.substr(equals + 1))), "\\n", "\n");
    }
}

std::string Localization::str(std::string_view key, std::initializer_list<TextPiece> arguments) const {
    const auto found = langTbl.find(key);
    if (found == langTbl.end()) {
        throw std::runtime_error(join("Localization string not found!  Please add \"", key, "\" to lang/",
                                      text_of(locale_), ".txt"));
    }
    // Without arguments the text is returned raw, so "%%" stays doubled.
    return arguments.size() == 0 ? found->second : fill(key, found->second, arguments);
}

Locale locale_of_language(std::string_view code) {
    for (const Locale locale : all_ids<Locale>) {
        if (text_of(locale).substr(0, 2) == code) return locale;
    }
    return Locale::en_US;
}

}  // namespace zephra
