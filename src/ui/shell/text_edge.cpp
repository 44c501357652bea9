/*
 * Converts stored bytes to Qt text and back through the code page picked for a character set.
 * Encoding failure shows up as nullopt or as the index of the first character that does not fit,
 * and the validator is built on that index.
 */
#include "ui/shell/text_edge.h"

#include "model/language/codepage.h"

namespace tamarel {
namespace {

// A view over the QString's own UTF-16 storage rather than a copy, so it must not outlive the
// text.
std::u16string_view Utf16Of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

QString FromBytes(std::string_view bytes, int charset) {
    std::u16string wide = DecodeToUtf16(CodePageOfCharset(charset), bytes);
    return QString(reinterpret_cast<const QChar*>(wide.data()),
                   static_cast<qsizetype>(wide.size()));
}

std::optional<std::string> ToBytes(const QString& text, int charset) {
    EncodedText encoded = EncodeFromUtf16(CodePageOfCharset(charset), Utf16Of(text));
    if (!encoded.ok()) return std::nullopt;
    return std::move(encoded.bytes);
}

qsizetype FirstUnencodable(const QString& text, int charset) {
    EncodedText encoded = EncodeFromUtf16(CodePageOfCharset(charset), Utf16Of(text));
    return encoded.ok() ? -1 : static_cast<qsizetype>(encoded.firstUnencodable);
}

// Never answers Intermediate, so a keystroke or paste that brings in an unencodable character is
// refused outright; the cursor position is ignored.
QValidator::State CodePageValidator::validate(QString& input, int&) const {
    return FirstUnencodable(input, charset_) < 0 ? Acceptable : Invalid;
}

QColor ColourOfWindows(std::uint32_t colour) {
    Rgb rgb = RgbOfWindowsColour(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace tamarel
