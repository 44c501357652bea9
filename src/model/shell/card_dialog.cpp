/*
 * Takes a stored headword value apart into the card dialog's fields and puts the fields together
 * again on OK. FillCardDialog cuts off the bookmark and, for a text-linked theme, takes out the
 * external file, its window state and the fragment positions, which come from the stored tail on
 * an edit or from the book selection otherwise. CardTypeListFor and AssembleHeadword both treat a
 * text-linked theme as run order 3, so an item index chosen in the list turns into the matching
 * type marker. The remaining functions serve single dialog actions: F4 layout conversion, a typed
 * "#", and the external file reference.
 */
#include "model/shell/card_dialog.h"

#include <algorithm>
#include <cctype>

#include "model/database/list_rows.h"
#include "model/database/text_fields.h"
#include "model/language/key_tables.h"
#include "model/language/keyboard_conversion.h"

namespace tamarel {

namespace {

// An open selection end becomes start + 10000: foreignStart 5 with foreignEnd -1 gives the fields
// "6" and "10005".
constexpr long kOpenFragmentLength = 10000;

std::string Trimmed(std::string_view text) {
    return std::string(TrimBlanks(text));
}

// "a-b" as its two parts.
std::pair<std::string, std::string> Range(std::string_view text) {
    // Splits at the first dash only: "3-4-5" gives "3" and "4-5", "12" gives "12" and an empty
    // end.
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, dash)), std::string(text.substr(dash + 1))};
}

// A case-insensitive byte-by-byte prefix test; a path shorter than the folder never matches.
bool StartsWithFolder(std::string_view path, std::string_view folder) {
    if (path.size() < folder.size()) return false;
    return std::equal(folder.begin(), folder.end(), path.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) ==
               std::toupper(static_cast<unsigned char>(b));
    });
}

}  // namespace

CardDialogFields FillCardDialog(std::string_view headwordValue, bool edit, bool textLinked,
                                const BookSelection& selection) {
    CardDialogFields fields;
    // Everything from the bookmark mark onward is dropped, whatever the theme type.
    std::string_view v = headwordValue.substr(0, headwordValue.find(kBookmarkMark));
    fields.fragments = textLinked;
    // Outside a text-linked theme the rest goes unchanged into the headword; an external file part
    // is not separated out.
    if (!textLinked) {
        fields.headword = v;
        return fields;
    }
    // chr(3) is checked after chr(1), so it wins when both are present; with neither, the default
    // Minimised stays. All three state bytes then become blanks and are trimmed away.
    if (const auto mark = v.find(kExternalFileMark); mark != std::string_view::npos) {
        std::string file(v.substr(mark + kExternalFileMark.size()));
        if (file.find('\x01') != std::string::npos) fields.window = ExternalWindow::Normal;
        if (file.find('\x03') != std::string::npos) fields.window = ExternalWindow::Maximised;
        for (char& c : file) {
            if (c >= '\x01' && c <= '\x03') c = ' ';
        }
        fields.externalFile = Trimmed(file);
        v = v.substr(0, mark);
    }
    if (edit) {
        // "text#F1-F2#R1-R2#translation"
        const std::string_view positions = v.find('#') == std::string_view::npos ? "" : TailOf(v);
        const auto second = positions.find('#');
        auto [f1, f2] = Range(positions.substr(0, second));
        fields.fragment[0] = f1;
        fields.fragment[1] = f2;
        // Without a second "#", the R fields stay empty and no translation is read.
        if (second != std::string_view::npos) {
            const std::string_view rest = positions.substr(second + 1);
            const auto third = rest.find('#');
            auto [r1, r2] = Range(rest.substr(0, third));
            fields.fragment[2] = r1;
            fields.fragment[3] = r2;
            // The translation is everything after the third "#", including any further "#".
            if (third != std::string_view::npos) fields.secondText = rest.substr(third + 1);
        }
    } else {
        auto end = [](long start, long stop) {
            return std::to_string(stop >= 0 ? stop : start + kOpenFragmentLength);
        };
        // Starts are shown 1-based; ends are shown as stored, or as the open length.
        fields.fragment = {std::to_string(selection.foreignStart + 1),
                           end(selection.foreignStart, selection.foreignEnd),
                           std::to_string(selection.translationStart + 1),
                           end(selection.translationStart, selection.translationEnd)};
    }
    fields.headword = HeadOf(v);
    return fields;
}

// "#1" is tested before a bare "#" because "#1" contains "#". For example, run order 3 with
// "word#1" gives captions {1,0,4} and item 2.
CardTypeList CardTypeListFor(int runOrder, bool textLinked, std::string_view headword) {
    CardTypeList list;
    const bool hash = headword.find('#') != std::string_view::npos;
    const bool hashOne = headword.find("#1") != std::string_view::npos;
    if (!textLinked && runOrder >= 1 && runOrder <= 3) {
        list.captions = {runOrder == 2 ? 2 : 1, 0, 4};
        list.count = 3;
        list.selected = hashOne ? 2 : hash ? 1 : 0;
        return list;
    }
    // Run order 0 lists captions {0,4,1}; "#t" is checked last, so it wins over "#1". Any other
    // order, text-linked included, lists a single item.
    const int r = textLinked ? 3 : runOrder;
    list.captions[0] = r;
    list.count = 1;
    if (r == 0) {
        list.captions[1] = 4;
        list.captions[2] = 1;
        list.count = 3;
        if (hashOne) list.selected = 1;
        if (headword.find("#t") != std::string_view::npos) list.selected = 2;
    }
    return list;
}

AssembledCard AssembleHeadword(const CardDialogFields& fields, int runOrder, bool textLinked,
                               int selectedItem, bool secondTextEnabled) {
    AssembledCard card;
    std::string v;
    // Line breaks are dropped, the text is cut to the limit, and then trailing blanks are trimmed.
    for (char c : fields.headword) {
        if (c != '\r' && c != '\n') v += c;
    }
    v = std::string(TrimBlanksRight(std::string_view(v).substr(0, kHeadwordValueLimit)));
    const int r = textLinked ? 3 : runOrder;
    // These markers mirror the items that CardTypeListFor lists for run orders 0, 1 and 2.
    if (r == 0 && selectedItem == 1) v += "#1";
    if (r == 0 && selectedItem == 2) v += "#t";
    if ((r == 1 || r == 2) && selectedItem == 1) v += "#";
    if ((r == 1 || r == 2) && selectedItem == 2) v += "#1";
    // The positions are written as typed, so empty fields give "#-#-".
    if (fields.fragments) {
        v += "#" + fields.fragment[0] + "-" + fields.fragment[1] + "#" + fields.fragment[2] + "-" +
             fields.fragment[3];
    }
    // A CR LF pair becomes a single "|", and a lone CR or LF also becomes "|": "a\r\nb" gives
    // "a|b".
    std::string second;
    for (std::size_t i = 0; i < fields.secondText.size(); ++i) {
        const char c = fields.secondText[i];
        if (c == '\r' && i + 1 < fields.secondText.size() && fields.secondText[i + 1] == '\n')
            continue;
        second += c == '\r' || c == '\n' ? '|' : c;
    }
    // The translation is appended only for a text-linked theme. If the value reaches the limit, it
    // is cut to one character below it, which leaves room for the external file.
    if (secondTextEnabled) {
        while (!second.empty() && second.back() == '|') second.pop_back();
        if (fields.fragments) {
            v += "#" + second;
            if (v.size() >= kHeadwordValueLimit) v.resize(kHeadwordValueLimit - 1);
        }
    }
    if (!fields.externalFile.empty()) {
        v += std::string(kExternalFileMark) + fields.externalFile;
        // The window state is appended as a single byte with the enum's value, 1 to 3.
        v += static_cast<char>(fields.window);
    }
    // This last cut can shorten a long external file reference.
    card.headwordValue = v.substr(0, kHeadwordValueLimit);
    card.secondText = second;
    return card;
}

std::string ConvertKeyboardLayout(std::string_view text) {
    const bool latin = LatinMajority(text);
    const std::string_view from = latin ? key_tables::kLatinShort : key_tables::kCyrillicShort;
    const std::string_view to = latin ? key_tables::kCyrillicShort : key_tables::kLatinShort;
    return ConvertByKeys(text, from, to);
}

char TypedHeadwordCharacter(std::string_view headword, char typed) {
    return typed == '#' && headword.find('#') != std::string_view::npos ? ' ' : typed;
}

// Example: folder "/home/u/db" becomes "/home/u/db/"; the chosen file "/home/u/db/pics/a.jpg" then
// gives "\"./pics/a.jpg\"". With an empty folder, the path is only quoted.
std::string ExternalFileReference(std::string_view chosen, std::string_view databaseFolder) {
    std::string folder(databaseFolder);
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    std::string path(chosen);
    if (!folder.empty() && StartsWithFolder(chosen, folder))
        path = "." + std::string(chosen.substr(folder.size() - 1));
    return "\"" + path + "\"";
}

}  // namespace tamarel
