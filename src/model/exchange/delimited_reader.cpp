/*
 * Reads plain-text vocabulary lists into the themes and cards of an ExchangeFile.
 * ParseDelimitedText goes line by line: the first line that is neither blank nor a comment fixes
 * the separator and, through HeaderColumns, the columns, and each later line becomes an Entry
 * through Fields and EntryOf. Only after all lines are read does CharsetHolding pick one code page
 * for every word, since it must see them all; each entry is then encoded and becomes a card of the
 * one theme NewImportedTheme builds, or a problem when it cannot be encoded. ParseImportFile
 * decides whether a file goes to this reader, the exchange reader or the KVTML reader.
 */
#include "model/exchange/delimited_reader.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/database/database_file.h"
#include "model/database/text_fields.h"
#include "model/database/theme_settings.h"
#include "model/exchange/kvtml_reader.h"
#include "model/exchange/learning_history.h"
#include "model/language/codepage.h"

namespace tamarel {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// A header line naming the columns, as flash-card programs write it.
constexpr std::string_view kColumnsLine = "#columns:";
constexpr std::string_view kNewThemeFont = "Arial";
constexpr int kTranslationCharset = 204;

// The word side's character sets in the order they are tried, Western European first.
constexpr std::array<int, 9> kWordCharsets = {0, 204, 238, 161, 162, 186, 177, 178, 222};

// `line` is the physical line number in the file, which problems report; `history` exists only
// when a grade, count or date column holds a value.
struct Entry {
    long line = 0;
    std::string word, translation;  // UTF-8
    std::optional<LearningHistory> history;
};

// Splits one line; `comma` for CSV with its quoting, else at TABs.
std::vector<std::string> Fields(std::string_view line, bool comma) {
    // The TAB branch gives one field per TAB plus one, keeping empty fields: "a\t\tb" gives "a",
    // "" and "b". A line without a TAB gives a single field, because `npos - start` reaches the
    // end of the line.
    std::vector<std::string> fields;
    if (!comma) {
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.emplace_back(line.substr(start, tab - start));
            if (tab == std::string_view::npos) return fields;
            start = tab + 1;
        }
    }
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(std::move(field));
    return fields;
}

// Only blanks and TABs are trimmed; an all-blank text gives an empty string.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// What a column holds. Without a header a list is the word, then the translation.
enum class Column { Word, Translation, Grade, Count, Date, Dropped };

// The column a header's name stands for (ASCII letters in any case, blanks around it ignored);
// nothing when it names no column read here.
std::optional<Column> NamedColumn(std::string_view name) {
    // `std::less<>` lets the map be searched with the lowered key; names of two words match only
    // with the single inner blank they are written with here.
    static const std::map<std::string, Column, std::less<>> kNames = {
        {"word", Column::Word},
        {"front", Column::Word},
        {"question", Column::Word},
        {"term", Column::Word},
        {"translation", Column::Translation},
        {"back", Column::Translation},
        {"answer", Column::Translation},
        {"meaning", Column::Translation},
        {"grade", Column::Grade},
        {"level", Column::Grade},
        {"box", Column::Grade},
        {"count", Column::Count},
        {"reviews", Column::Count},
        {"repetitions", Column::Count},
        {"date", Column::Date},
        {"last practice", Column::Date},
        {"last practiced", Column::Date},
        {"last review", Column::Date},
        {"last reviewed", Column::Date},
    };
    // Lower-cases ASCII letters only, so a name in any other script never matches.
    std::string key = Trimmed(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const auto found = kNames.find(key);
    if (found == kNames.end()) return std::nullopt;
    return found->second;
}

// The columns of a header line. A "#columns:" line is one whatever it names (a name not read
// here drops its column); a first line is one only when every field names a column.
std::optional<std::vector<Column>> HeaderColumns(const std::vector<std::string>& names,
                                                 bool declared) {
    // "front,back" as a first line gives Word and Translation and is not read as an entry, while
    // "hello,world" gives nothing and is read as one. Under "#columns:", an unknown name becomes
    // Dropped instead.
    std::vector<Column> columns;
    for (const std::string& name : names) {
        const std::optional<Column> column = NamedColumn(name);
        if (!column && !declared) return std::nullopt;
        columns.push_back(column.value_or(Column::Dropped));
    }
    return columns;
}

// The entry a line's fields make under `columns` (a field beyond them is dropped). A history
// column that is present and not empty gives the entry a learning history.
Entry EntryOf(long line, const std::vector<std::string>& fields,
              const std::vector<Column>& columns) {
    Entry entry{line, "", "", std::nullopt};
    // Fields past the last column are ignored; columns past the last field leave the entry's word
    // or translation empty. When two columns have the same kind, the later one wins, even with an
    // empty value.
    for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
        const std::string value = Trimmed(fields[i]);
        const Column column = columns[i];
        if (column == Column::Word) entry.word = value;
        if (column == Column::Translation) entry.translation = value;
        if (value.empty() || (column != Column::Grade && column != Column::Count &&
                              column != Column::Date))
            continue;
        // The history is created by the first non-empty grade, count or date field, and later ones
        // fill the same history; a grade or count without a leading integer becomes 0.
        LearningHistory& history = entry.history ? *entry.history : entry.history.emplace();
        if (column == Column::Grade) history.grade = LeadingInteger(value).value_or(0);
        if (column == Column::Count) history.count = LeadingInteger(value).value_or(0);
        if (column == Column::Date) history.date = StoredDateOfIsoDate(value);
    }
    return entry;
}

// True when the whole text converts to the code page without loss.
bool Fits(CodePage page, std::string_view utf8) {
    return FromUtf8(page, utf8).ok();
}

ExchangeProblem Unencodable(const Entry& entry, std::string_view side, int charset) {
    // The entry is shown in cp1251 with '?' in place of what cp1251 cannot hold; the empty
    // expected tag makes the importer describe the problem as it stands.
    const std::string shown =
        FromUtf8(CodePage::Cp1251, entry.word + " - " + entry.translation, '?').bytes;
    return {entry.line,
            "\"" + shown + "\": the " + std::string(side) + " has a character that character set " +
                std::to_string(charset) + " cannot hold; the entry is left out",
            ""};
}

}  // namespace

// Keeps the first candidate with a strictly higher fit count and stops once one holds every text.
// With 10 words, where 0 holds 7 and 204 holds 10, the result is 204. An empty list returns the
// first candidate at once.
int CharsetHolding(const std::vector<std::string_view>& utf8Texts) {
    int charset = kWordCharsets[0];
    std::size_t bestFit = 0;
    for (int candidate : kWordCharsets) {
        std::size_t fit = 0;
        for (std::string_view text : utf8Texts) fit += Fits(CodePageOfCharset(candidate), text);
        if (fit > bestFit) {
            bestFit = fit;
            charset = candidate;
        }
        if (fit == utf8Texts.size()) break;
    }
    return charset;
}

ExchangeTheme NewImportedTheme(ExchangeTexts& texts, std::string_view name, int wordCharset,
                               int nativeCharset) {
    ExchangeTheme theme;
    ThemeSettings settings;
    // The settings are filled before PackThemeOptions, which packs the options value from them.
    settings.wordCharset = wordCharset;
    settings.nativeCharset = nativeCharset;
    settings.specialLetterFont = std::string(kNewThemeFont);
    theme.line = 1;
    // The order must match the header's slots, and the static_assert checks only the count; the
    // second slot stays empty, as the importer keeps it.
    const std::string values[] = {std::string(name),
                                  "",
                                  std::to_string(settings.runOrder),
                                  std::string(kNewThemeFont),
                                  std::to_string(settings.wordFontSize),
                                  std::to_string(wordCharset),
                                  std::to_string(settings.gridRows),
                                  std::to_string(settings.interval),
                                  std::to_string(settings.increment),
                                  std::to_string(settings.repetitionsToLearn),
                                  PackThemeOptions(settings).value,
                                  std::to_string(settings.removeWithoutAsking)};
    static_assert(std::size(values) == std::tuple_size_v<decltype(theme.header)>);
    for (std::size_t i = 0; i < theme.header.size(); ++i) theme.header[i] = texts.Keep(values[i]);
    return theme;
}

ExchangeFile ParseDelimitedText(std::string_view utf8, std::string_view themeName) {
    ExchangeFile file;
    // A byte-order mark is removed only at the very start.
    if (utf8.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        utf8.remove_prefix(kUtf8ByteOrderMark.size());
    std::vector<Entry> entries;
    std::optional<bool> comma;
    std::optional<std::vector<Column>> columns;
    long number = 0;
    // A last line without '\n' is still read, and a final '\n' adds no empty line; `number` counts
    // skipped lines too, so problems point at file lines.
    for (std::size_t start = 0; start < utf8.size();) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (Trimmed(line).empty()) continue;
        const bool declared = line.starts_with(kColumnsLine);
        // A '#' after leading blanks does not make a comment, since `front` is tested on the
        // untrimmed line.
        if (line.front() == '#' && !declared) continue;
        if (declared) line.remove_prefix(kColumnsLine.size());
        // Fixed once, by the first header or entry line: "hola,hello" with no TAB makes the whole
        // file CSV, even if later lines hold TABs.
        if (!comma) comma = line.find('\t') == std::string_view::npos;
        const std::vector<std::string> fields = Fields(line, *comma);
        // A first line that is not a header falls through with the default columns and is read as
        // an entry.
        if (!columns) {
            columns = HeaderColumns(fields, declared);
            if (columns) continue;
            columns = std::vector<Column>{Column::Word, Column::Translation};
        }
        if (declared) continue;  // a second header changes nothing
        Entry entry = EntryOf(number, fields, *columns);
        if (entry.word.empty()) {
            file.problems.push_back({number, "an entry without a word is left out", ""});
            continue;
        }
        entries.push_back(std::move(entry));
    }
    // Without any entries, only the problems are returned and no theme is made.
    if (entries.empty()) return file;

    std::vector<std::string_view> words;
    for (const Entry& entry : entries) words.push_back(entry.word);
    const int charset = CharsetHolding(words);
    const CodePage wordPage = CodePageOfCharset(charset);
    const CodePage translationPage = CodePageOfCharset(kTranslationCharset);

    ExchangeTheme theme = NewImportedTheme(file.texts, themeName, charset, kTranslationCharset);
    for (const Entry& entry : entries) {
        EncodedText word = FromUtf8(wordPage, entry.word);
        EncodedText translation = FromUtf8(translationPage, entry.translation);
        // When both sides fail, only the word is reported.
        if (!word.ok() || !translation.ok()) {
            file.problems.push_back(word.ok()
                                        ? Unencodable(entry, "translation", kTranslationCharset)
                                        : Unencodable(entry, "word", charset));
            continue;
        }
        ExchangeCard card;
        card.line = entry.line;
        card.headword = file.texts.Keep(word.bytes);
        // The content pair holds the translation first and then the headword.
        card.content = file.texts.KeepLines({{file.texts.Keep(translation.bytes), card.headword}});
        if (entry.history) SetLearningHistory(card, *entry.history, file.texts);
        theme.cards.push_back(std::move(card));
    }
    // The theme is added only when at least one card was encoded.
    if (!theme.cards.empty()) file.themes.push_back(std::move(theme));
    return file;
}

ExchangeFile ParseImportFile(std::string_view bytes, std::string_view fileStem, XmlReader xml) {
    // A NUL byte or a database signature sends the file to the exchange reader.
    if (bytes.find('\0') != std::string_view::npos || LooksLikeDatabase(bytes))
        return ParseExchange(bytes);
    // Characters that cp1251 cannot hold in the stem become '_'.
    const std::string name = FromUtf8(CodePage::Cp1251, fileStem, '_').bytes;
    if (LooksLikeXml(bytes)) {
        if (xml == nullptr) {
            ExchangeFile refused;
            refused.problems.push_back({1, "an XML file cannot be read here", ""});
            return refused;
        }
        return ParseKvtml(xml(bytes), name);
    }
    return ParseDelimitedText(bytes, name);
}

}  // namespace tamarel
