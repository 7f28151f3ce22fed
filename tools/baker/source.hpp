#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/files.hpp"

namespace baker {

// An XML element, or a run of text when it has no name.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    std::string text;

    bool has(const std::string& attribute) const { return attributes.contains(attribute); }
    std::string get(const std::string& attribute, const std::string& otherwise = {}) const;
};

// One SVG file with everything that it includes. The indexes point into the trees, so it stays where it is.
class Source {
public:
    // Throws on malformed XML, a missing include, or an id that one file uses twice.
    explicit Source(const fs::path& file);
    Source(const Source&) = delete;

    const Element& root() const { return files_.back(); }

    std::map<std::string, const Element*> ids;
    std::map<std::string, const Element*> sets;
    std::vector<const Element*> pictures;  // of this file alone
    std::vector<const Element*> styles;

private:
    std::vector<Element> files_;  // each after those that it includes
};

}  // namespace baker
