// An XML document as plain values, so the readers of XML formats stay free of any XML library:
// the platform parses the bytes (platform/xml_reader.h) and hands the tree over.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tamarel {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // UTF-8, in file order
    std::string text;                                             // its own text, UTF-8
    std::vector<XmlElement> children;
    long line = 0;          // 1-based line of its start tag
    bool complete = false;  // its end tag was read; false when the file broke off inside it

    // The first child named `child`, or nullptr.
    const XmlElement* Child(std::string_view child) const {
        for (const XmlElement& element : children)
            if (element.name == child) return &element;
        return nullptr;
    }
    // The text of the first child named `child`, or "".
    std::string_view ChildText(std::string_view child) const {
        const XmlElement* element = Child(child);
        return element ? std::string_view(element->text) : std::string_view();
    }
    // The value of the attribute, or "".
    std::string_view Attribute(std::string_view attribute) const {
        for (const auto& [key, value] : attributes)
            if (key == attribute) return value;
        return {};
    }
};

struct XmlDocument {
    XmlElement root;    // name "" when not even the root element could be read
    std::string error;  // "" for a well-formed document, else the parser's reason
    long errorLine = 0;
};

// The XML parser the caller brings (nullptr where none is at hand).
using XmlReader = XmlDocument (*)(std::string_view bytes);

}  // namespace tamarel
