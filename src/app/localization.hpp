// The texts and picture paths of one language.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "app/ids.hpp"
#include "app/text.hpp"

namespace zephra {

class Localization {
public:
    // Replaces every entry with those of a language file: `key = text` on each line.
    void setLocale(Locale language, std::string_view file);

    // With arguments, each %s and %d takes the next one and %% is a percent sign; an argument is never
    // read as a format itself. Throws when the key is missing or the arguments are too few.
    std::string str(std::string_view key, std::initializer_list<TextPiece> arguments = {}) const;

    bool has(std::string_view key) const { return langTbl.contains(key); }
    Locale locale() const { return locale_; }

private:
    Locale locale_ = Locale::en_US;
    std::map<std::string, std::string, std::less<>> langTbl;
};

// English, unless the device's two letters name another of our languages.
Locale locale_of_language(std::string_view code);

}  // namespace zephra
