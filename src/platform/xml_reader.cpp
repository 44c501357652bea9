/*
 * Reads XML bytes into a tree of XmlElement values with QXmlStreamReader. For each element it
 * keeps the name, attributes, starting line, text, and whether its end tag was seen. A stack of
 * pointers to the open elements decides where each new element and each piece of text goes.
 */
#include "platform/xml_reader.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace tamarel::platform {

XmlDocument ReadXmlTree(std::string_view bytes) {
    XmlDocument document;
    QXmlStreamReader reader(
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    std::vector<XmlElement*> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            XmlElement* element = nullptr;
            if (open.empty()) {
                element = &document.root;
            } else {
                // Only the innermost open element's children grow. None of those children is on
                // the stack, so the pointers held in `open` stay valid.
                element = &open.back()->children.emplace_back();
            }
            element->name = reader.name().toString().toStdString();
            element->line = static_cast<long>(reader.lineNumber());
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                element->attributes.emplace_back(attribute.name().toString().toStdString(),
                                                 attribute.value().toString().toStdString());
            }
            open.push_back(element);
        } else if (token == QXmlStreamReader::EndElement && !open.empty()) {
            // `complete` stays false for elements still open when an error stops reading.
            open.back()->complete = true;
            open.pop_back();
        } else if (token == QXmlStreamReader::Characters && !open.empty()) {
            // Text split into several tokens, by entities for example, is appended piece by piece;
            // text outside the root is dropped.
            open.back()->text += reader.text().toString().toStdString();
        }
    }
    // On an error, the partial tree is returned with the message and the line where reading
    // stopped.
    if (reader.hasError()) {
        document.error = reader.errorString().toStdString();
        document.errorLine = static_cast<long>(reader.lineNumber());
    } else if (document.root.name.empty()) {
        document.error = "no root element";
    }
    return document;
}

}  // namespace tamarel::platform
