/*
 * Reads a parsed KVTML document into exchange themes. Entries are collected first by id, with
 * their word, translation and optional grade. Lessons are then gathered depth-first as lists of
 * entry ids, and entries that no lesson names form one more theme. Each side's code page is chosen
 * once over all entries, and every lesson's entries are then encoded into cards. Broken elements,
 * entries without a word and texts a code page cannot hold are left out, each with an
 * ExchangeProblem carrying its line, so one bad part does not stop the rest.
 */
#include "model/exchange/kvtml_reader.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/exchange/delimited_reader.h"
#include "model/exchange/learning_history.h"
#include "model/language/codepage.h"

namespace tamarel {

namespace {

// Identifier ids of the word and translation sides, matched against the id attribute of
// <identifier> and <translation>.
constexpr std::string_view kWordId = "0";
constexpr std::string_view kTranslationId = "1";

// One complete entry that has a word; `line` is the element's line in the file, used in problem
// reports.
struct Entry {
    long line = 0;
    std::string word, translation;  // UTF-8
    std::optional<LearningHistory> practice;
};

struct Lesson {
    std::string name;
    std::vector<std::string> entryIds;
};

// A failed parse gives 0, and parsing stops at the first non-digit: "7x" gives 7 and "" gives 0.
int Number(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The Windows character set of a locale's language ("ru", "de_DE", "pt-BR"), or nothing.
std::optional<int> CharsetOfLocale(std::string_view locale) {
    // The language is the part before the first "_", "-", "@" or ".": "pt-BR" gives "pt". A locale
    // without any of these is taken whole, and an empty one matches nothing.
    const std::string language(locale.substr(0, locale.find_first_of("_-@.")));
    static const std::map<std::string, int, std::less<>> kCharsets = {
        {"en", 0},   {"de", 0},   {"fr", 0},   {"es", 0},   {"it", 0},   {"pt", 0},   {"nl", 0},
        {"sv", 0},   {"da", 0},   {"no", 0},   {"nb", 0},   {"nn", 0},   {"fi", 0},   {"is", 0},
        {"ca", 0},   {"ga", 0},   {"eo", 0},   {"la", 0},   {"ru", 204}, {"uk", 204}, {"be", 204},
        {"bg", 204}, {"mk", 204}, {"sr", 204}, {"kk", 204}, {"pl", 238}, {"cs", 238}, {"sk", 238},
        {"hu", 238}, {"ro", 238}, {"hr", 238}, {"sl", 238}, {"el", 161}, {"tr", 162}, {"lt", 186},
        {"lv", 186}, {"et", 186}, {"he", 177}, {"ar", 178}, {"th", 222}};
    const auto found = kCharsets.find(language);
    if (found == kCharsets.end()) return std::nullopt;
    return found->second;
}

const XmlElement* Identifier(const XmlElement& root, std::string_view id) {
    if (const XmlElement* identifiers = root.Child("identifiers")) {
        for (const XmlElement& identifier : identifiers->children)
            if (identifier.name == "identifier" && identifier.Attribute("id") == id)
                return &identifier;
    }
    return nullptr;
}

const XmlElement* Translation(const XmlElement& entry, std::string_view id) {
    for (const XmlElement& translation : entry.children)
        if (translation.name == "translation" && translation.Attribute("id") == id)
            return &translation;
    return nullptr;
}

ExchangeProblem Broken(const XmlElement& element) {
    return {element.line, "the file breaks off inside <" + element.name + ">; it is left out", ""};
}

// Lessons in file order, a nested one after its parent; an unfinished one is reported.
void CollectLessons(const XmlElement& parent, std::vector<Lesson>& lessons,
                    std::vector<ExchangeProblem>& problems) {
    for (const XmlElement& container : parent.children) {
        if (container.name != "container") continue;
        // An unfinished container is skipped together with its nested containers, because the
        // recursion below is never reached for it.
        if (!container.complete) {
            problems.push_back(Broken(container));
            continue;
        }
        Lesson lesson{std::string(container.ChildText("name")), {}};
        for (const XmlElement& child : container.children)
            if (child.name == "entry") lesson.entryIds.emplace_back(child.Attribute("id"));
        lessons.push_back(std::move(lesson));
        // Recursing after the push puts a parent before its children.
        CollectLessons(container, lessons, problems);
    }
}

// The side's character set: its locale's, else the first holding all its texts.
int SideCharset(const XmlElement& root, std::string_view id, const std::vector<Entry>& entries,
                std::string Entry::*side) {
    // A locale the table knows wins; an unknown or missing one falls back to CharsetHolding over
    // all texts of that side.
    if (const XmlElement* identifier = Identifier(root, id)) {
        if (auto charset = CharsetOfLocale(identifier->ChildText("locale"))) return *charset;
    }
    std::vector<std::string_view> texts;
    for (const Entry& entry : entries) texts.push_back(entry.*side);
    return CharsetHolding(texts);
}

std::string Cp1251Shown(std::string_view utf8) {
    // Characters cp1251 cannot hold become '?', for showing the entry in a problem text.
    return FromUtf8(CodePage::Cp1251, utf8, '?').bytes;
}

}  // namespace

bool LooksLikeXml(std::string_view bytes) {
    // A UTF-8 byte-order mark is skipped first; empty or all-blank input is not XML.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

ExchangeFile ParseKvtml(const XmlDocument& document, std::string_view fileStem) {
    ExchangeFile file;
    const XmlElement& root = document.root;
    // A wrong or missing root gives one problem and no themes, and the message chosen depends on
    // whether any root name was parsed.
    if (root.name != "kvtml") {
        file.problems.push_back({document.errorLine,
                                 root.name.empty()
                                     ? "not an XML file: " + document.error
                                     : "<" + root.name + "> is not a KVTML vocabulary file",
                                 ""});
        return file;
    }
    // With the right root, a parse error does not stop reading: what was parsed before it is still
    // imported.
    if (!document.error.empty()) {
        file.problems.push_back(
            {document.errorLine, "the XML breaks off here: " + document.error, ""});
    }

    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> order;  // entry ids in file order
    if (const XmlElement* list = root.Child("entries")) {
        for (const XmlElement& element : list->children) {
            if (element.name != "entry") continue;
            if (!element.complete) {
                file.problems.push_back(Broken(element));
                continue;
            }
            Entry entry;
            entry.line = element.line;
            const XmlElement* word = Translation(element, kWordId);
            const XmlElement* translation = Translation(element, kTranslationId);
            if (word) entry.word = word->ChildText("text");
            if (translation) entry.translation = translation->ChildText("text");
            // The translation may be empty; only a missing or empty word drops the entry.
            if (entry.word.empty()) {
                file.problems.push_back({element.line, "an entry without a word is left out", ""});
                continue;
            }
            // Only the translation side's grade is read; an unparsable grade or count gives 0.
            if (const XmlElement* grade = translation ? translation->Child("grade") : nullptr) {
                entry.practice = LearningHistory{Number(grade->ChildText("currentgrade")),
                                                 Number(grade->ChildText("count")),
                                                 StoredDateOfIsoDate(grade->ChildText("date"))};
            }
            const std::string id(element.Attribute("id"));
            order.push_back(id);
            // For a repeated id, emplace keeps the first entry in the map.
            entries.emplace(id, std::move(entry));
        }
    }

    std::vector<Lesson> lessons;
    if (const XmlElement* list = root.Child("lessons"))
        CollectLessons(*list, lessons, file.problems);
    std::map<std::string, bool, std::less<>> inLesson;
    for (const Lesson& lesson : lessons)
        for (const std::string& id : lesson.entryIds) inLesson[id] = true;
    Lesson rest{std::string(fileStem), {}};
    for (const std::string& id : order)
        if (!inLesson.contains(id)) rest.entryIds.push_back(id);
    // A file broken inside its lessons keeps its loose entries out too: they may belong to the
    // lost lesson.
    const bool lessonsBroken = root.Child("lessons") && !root.Child("lessons")->complete;
    // The theme of loose entries comes after all the lessons.
    if (!rest.entryIds.empty() && !lessonsBroken) lessons.push_back(std::move(rest));

    std::vector<Entry> all;
    // This list is in map order, by id text, not file order; only the character set choice uses
    // it.
    for (const auto& [id, entry] : entries) all.push_back(entry);
    const int wordCharset = SideCharset(root, kWordId, all, &Entry::word);
    const int translationCharset = SideCharset(root, kTranslationId, all, &Entry::translation);
    const CodePage wordPage = CodePageOfCharset(wordCharset);
    const CodePage translationPage = CodePageOfCharset(translationCharset);

    for (const Lesson& lesson : lessons) {
        ExchangeTheme theme = NewImportedTheme(
            file.texts,
            FromUtf8(CodePage::Cp1251, lesson.name.empty() ? fileStem : lesson.name, '_').bytes,
            wordCharset, translationCharset);
        for (const std::string& id : lesson.entryIds) {
            const auto found = entries.find(id);
            if (found == entries.end()) continue;  // a broken or empty entry, already reported
            const Entry& entry = found->second;
            const EncodedText word = FromUtf8(wordPage, entry.word);
            const EncodedText translation = FromUtf8(translationPage, entry.translation);
            // Either side failing drops the whole entry; when both fail, the message names the
            // word side.
            if (!word.ok() || !translation.ok()) {
                file.problems.push_back(
                    {entry.line,
                     "\"" + Cp1251Shown(entry.word + " - " + entry.translation) + "\": the " +
                         (word.ok() ? "translation" : "word") +
                         " has a character that character set " +
                         std::to_string(word.ok() ? translationCharset : wordCharset) +
                         " cannot hold; the entry is left out",
                     ""});
                continue;
            }
            ExchangeCard card;
            card.line = entry.line;
            card.headword = file.texts.Keep(word.bytes);
            // The content is a single pair: the translation, then the headword.
            card.content =
                file.texts.KeepLines({{file.texts.Keep(translation.bytes), card.headword}});
            if (entry.practice) SetLearningHistory(card, *entry.practice, file.texts);
            theme.cards.push_back(std::move(card));
        }
        // A lesson whose entries were all left out or missing gives no theme.
        if (!theme.cards.empty()) file.themes.push_back(std::move(theme));
    }
    return file;
}

}  // namespace tamarel
