// The one code-page edge of the windows: stored bytes become a QString here and typed text
// becomes bytes here, always with the code page of the character set in force.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QColor>
#include <QString>
#include <QValidator>

namespace tamarel {

inline constexpr int kNativeCharset = 204;

QString FromBytes(std::string_view bytes, int charset = kNativeCharset);

// Nothing when the text holds a character that the character set's code page cannot hold.
std::optional<std::string> ToBytes(const QString& text, int charset = kNativeCharset);

// Index of the first character of `text` that the code page cannot hold; -1 when all fit.
qsizetype FirstUnencodable(const QString& text, int charset = kNativeCharset);

// Refuses typed or pasted characters that the character set's code page cannot hold, so an
// edit field never holds text that cannot be stored.
class CodePageValidator : public QValidator {
  public:
    explicit CodePageValidator(int charset = kNativeCharset, QObject* parent = nullptr)
        : QValidator(parent), charset_(charset) {}
    void SetCharset(int charset) { charset_ = charset; }
    State validate(QString& input, int& position) const override;

  private:
    int charset_;
};

// A Windows colour number (0x00BBGGRR) as a QColor.
QColor ColourOfWindows(std::uint32_t colour);

}  // namespace tamarel
