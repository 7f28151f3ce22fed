/*
 * Reads an SVG file and what it includes into trees of Element, and indexes them. load goes depth
 * first, so a file comes after those that it includes and the one asked for comes last, where
 * root() looks for it. The indexes are filled only when all trees are loaded, since they point
 * into `files_`, which must not grow after that.
 */
#include "baker/source.hpp"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <functional>
#include <memory>
#include <set>

namespace baker {
namespace {

std::string as_text(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Copies a node and all below it, so that the libxml2 document can be freed. Comments and other
// kinds of node are dropped.
Element convert(const xmlNode& node) {
    Element element{.name = as_text(node.name)};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        // Without its prefix, so that xlink:href is href.
        const std::string name = as_text(attribute->name);
        // In a name without a colon, npos + 1 is 0 and the whole name is kept.
        element.attributes[name.substr(name.find(':') + 1)] =
            attribute->children ? as_text(attribute->children->content) : "";
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) element.children.push_back(convert(*child));
        if (child->type == XML_TEXT_NODE) element.children.push_back({.text = as_text(child->content)});
    }
    return element;
}

Element parse(const fs::path& file) {
    // Sources are read on several threads. A static is initialised once, and threads that arrive
    // meanwhile wait for it, so the parser is ready before any of them goes on.
    [[maybe_unused]] static const bool ready_for_threads = (xmlInitParser(), true);
    const std::string bytes = read_file(file);
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (document) return convert(*xmlDocGetRootElement(document.get()));
    const xmlError* error = xmlGetLastError();
    const std::string message = error ? error->message : "empty";
    throw std::runtime_error(fmt::format("{} line {}: {}", file.filename().string(), error ? error->line : 1,
                                         message.substr(0, message.find('\n'))));
}

void visit(const Element& element, const std::function<void(const Element&)>& visitor) {
    visitor(element);
    for (const Element& child : element.children) visit(child, visitor);
}

void load(const fs::path& file, std::set<fs::path>& seen, std::vector<Element>& files) {
    // Entered before parsing, so a file included twice is loaded once and a ring of includes comes
    // to an end.
    if (!seen.insert(fs::weakly_canonical(file)).second) return;
    Element root = parse(file);
    visit(root, [&](const Element& element) {
        if (element.name == "include" || element.name == "xi:include") {
            load(file.parent_path() / element.get("href"), seen, files);
        }
    });
    files.push_back(std::move(root));
}

// Files the elements of `file` under their `attribute`, over those of earlier files.
void index(const Element& file, const std::string& attribute, std::map<std::string, const Element*>& into) {
    std::set<std::string> own;
    visit(file, [&](const Element& element) {
        if (!element.has(attribute)) return;
        const std::string name = element.get(attribute);
        // Only names within this file clash. One from an earlier file may be replaced.
        if (!own.insert(name).second) {
            throw std::runtime_error(fmt::format("{}=\"{}\" occurs twice in one file", attribute, name));
        }
        into[name] = &element;
    });
}

}  // namespace

std::string Element::get(const std::string& attribute, const std::string& otherwise) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? otherwise : found->second;
}

Source::Source(const fs::path& file) {
    std::set<fs::path> seen;
    load(file, seen, files_);
    for (const Element& tree : files_) {
        index(tree, "id", ids);
        index(tree, "data-set", sets);
        visit(tree, [&](const Element& element) {
            if (element.name == "style") styles.push_back(&element);
            // Styles count from included files too, but pictures do not, or a shared file's
            // pictures would be baked by each source that includes it.
            if (element.has("data-picture") && &tree == &root()) pictures.push_back(&element);
        });
    }
}

}  // namespace baker
