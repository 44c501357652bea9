// The inline markup of card texts: single cp1251 bytes that switch the look of what follows.
// Every reader and writer of marked text takes the characters from here.
#pragma once

namespace tamarel::markup {

constexpr char kBold = '`';            // toggles bold
constexpr char kItalic = '\\';         // toggles italic
constexpr char kRed = '@';             // toggles red
constexpr char kSecondCharset = '^';   // toggles the second character set
constexpr char kTranscriptionStart = '[';
constexpr char kTranscriptionEnd = ']';
constexpr char kComment = '#';         // the rest is a comment, in the second font
constexpr char kLineBreak = '|';
constexpr char kLineFeed = '\n';

// True for the characters that are never drawn and vanish where a text is shown plain.
constexpr bool IsHiddenMarkup(char c) { return c == kBold || c == kItalic || c == kRed || c == kSecondCharset; }

}  // namespace tamarel::markup
