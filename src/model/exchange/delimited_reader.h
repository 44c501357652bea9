// Plain-text vocabulary lists, as flash-card programs export them, read into the same themes
// and cards as an exchange file, so the one import merge takes them in.
#pragma once

#include <string_view>
#include <vector>

#include "model/exchange/exchange_reader.h"
#include "model/exchange/xml_tree.h"

namespace tamarel {

// One entry a line: the word, then its translation, separated by a TAB, or by a comma when the
// file has no TAB before its first entry ("..." quotes a field, "" inside stands for a quote).
// UTF-8, a byte-order mark skipped; empty lines and lines beginning "#" (an exporter's own
// settings) are passed over; further columns are dropped. A header names the columns instead: a
// "#columns:" line, or a first line whose every field is a column name ("word"/"front",
// "translation"/"back", "grade"/"level"/"box", "count"/"reviews", "date"/"last review"; any
// letter case). Grade, count and date (ISO, "2024-03-01") are the entry's learning history, set
// as LearningHistory says; a column of another name is dropped. The file becomes one theme named
// `themeName`, each entry a card: the word its headword, the translation and the word its
// content pair (translation first, as the database keeps them). The word side takes the first
// code page, Western European first, that holds every word (the theme's "C:" says which); the
// translations are cp1251. An entry with a character that its code page cannot hold is left out
// and reported with its line, never stored with the character dropped.
ExchangeFile ParseDelimitedText(std::string_view utf8, std::string_view themeName);

// An exchange file (LooksLikeDatabase, or anything holding a NUL byte, which ParseExchange
// refuses as binary), a KVTML file (LooksLikeXml; parsed with `xml`, and refused with a problem
// when there is none), or else a delimited list named after the file's stem.
ExchangeFile ParseImportFile(std::string_view bytes, std::string_view fileStem,
                             XmlReader xml = nullptr);

// For the readers of Unicode word lists: the first character set, Western European first, whose
// code page holds every text; else the one holding most.
int CharsetHolding(const std::vector<std::string_view>& utf8Texts);

// A new theme's header for imported words: default settings, the word side in `wordCharset`,
// the translation side in `nativeCharset`; `name` in cp1251. Its texts are kept in `texts`.
ExchangeTheme NewImportedTheme(ExchangeTexts& texts, std::string_view name, int wordCharset,
                               int nativeCharset);

}  // namespace tamarel
