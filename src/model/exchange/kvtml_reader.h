// KVTML 2.0 vocabulary files, as the KDE vocabulary trainers write them, read into the same
// themes and cards as an exchange file, so the one import merge takes them in.
#pragma once

#include <string_view>

#include "model/exchange/exchange_reader.h"
#include "model/exchange/xml_tree.h"

namespace tamarel {

// True when the bytes are XML (a declaration or a root tag first, after a byte-order mark and
// blanks); such a file is read as KVTML.
bool LooksLikeXml(std::string_view bytes);

// The themes of a parsed KVTML document. Identifier 0 is the word side, identifier 1 the
// translation side; each lesson (nested ones by their own name) becomes a theme and each of its
// entries a card: the word its headword, the content pair translation then word. Entries in no
// lesson go to a theme named `fileStem`. The grade of the translation side becomes "П:" (its
// current grade), "Д:" (its last practice date) and, when the grade fell back to 0 after a
// practice, "О:" 1. Each side's character set follows its identifier's locale, else the first
// that holds all its texts. An entry with a character its code page cannot hold is left out and
// reported; an element the file broke off inside imports nothing and is named with its line.
ExchangeFile ParseKvtml(const XmlDocument& document, std::string_view fileStem);

}  // namespace tamarel
