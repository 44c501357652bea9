// Character formats of the input dialog's text area, shared by the files of TForm_InpLC: what
// the colours and fonts of a character cannot say for sure is carried in its own properties.
#pragma once

#include <QColor>
#include <QString>
#include <QTextCharFormat>

namespace tamarel {

inline const QColor kRedColour(255, 0, 0);
inline const QColor kPhoneticColour(0, 128, 0);
inline const QString kPhoneticFont = QStringLiteral("PhoneticTM");
inline const QString kTextFont = QStringLiteral("Arial");

inline constexpr int kRedProperty = QTextFormat::UserProperty + 1;
inline constexpr int kPhoneticProperty = QTextFormat::UserProperty + 2;
inline constexpr int kCharsetProperty = QTextFormat::UserProperty + 3;  // an extra letter's set

// Transcriptions show in the phonetic font and green; other text in Arial, red or black.
inline void SetPhonetic(QTextCharFormat& format, bool phonetic, bool red) {
    format.setProperty(kPhoneticProperty, phonetic);
    format.setFontFamilies({phonetic ? kPhoneticFont : kTextFont});
    format.setForeground(phonetic ? kPhoneticColour : red ? kRedColour : QColor(Qt::black));
}

}  // namespace tamarel
