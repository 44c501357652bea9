/*
 * Checks a database file's lines against the file layout in one pass and reports what it finds.
 * Checker walks the lines theme by theme: Run skips any text before the first theme, Theme checks
 * the header lines and hands each headword line to Card, and each returns the index where the walk
 * goes on. Every problem is stored with a 1-based line. DamageNotice turns the report into the
 * cp1251 message shown at opening, and RunFormatCheck prints it in UTF-8 and returns an exit code.
 */
#include "model/database/format_check.h"

#include <algorithm>

#include "model/database/database_file.h"
#include "model/database/dates.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/language/codepage.h"

namespace tamarel {

namespace {

// Tags are cp1251 while messages are UTF-8, so the tag is converted before it is quoted.
std::string Quoted(std::string_view tag) { return "\"" + ToUtf8(CodePage::Cp1251, tag) + "\""; }

// "1 card", "2 cards".
std::string Counted(std::size_t count, std::string_view noun) {
    // Counted(3, "theme") gives "3 themes"; Counted(2, "more problem") gives "2 more problems".
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

// UTF-8 text for a terminal with its control characters (C0, DEL, C1) shown as \xNN, so a
// name cannot move the cursor, clear the screen or break the listing into false lines.
std::string Printable(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto code = static_cast<unsigned char>(utf8[i]);
        // In UTF-8 a C1 control is 0xC2 followed by 0x80..0x9F; it is shown by its second byte, so
        // "\xC2\x85" prints as \x85 and a tab as \x09. Other bytes from 0x80 up pass unchanged.
        const bool c1 = code == 0xC2 && i + 1 < utf8.size() &&
                        (static_cast<unsigned char>(utf8[i + 1]) & 0xE0) == 0x80;
        if (c1) code = static_cast<unsigned char>(utf8[++i]);
        if (!c1 && code >= 0x20 && code != 0x7F) {
            shown += utf8[i];
            continue;
        }
        shown += "\\x";
        shown += kHex[code >> 4];
        shown += kHex[code & 0xF];
    }
    return shown;
}

// Problems the message at opening lists; the rest are counted.
constexpr std::size_t kProblemsShownAtOpening = 5;

class Checker {
public:
    explicit Checker(const BaseLines& lines) : lines_(lines) {}

    FormatReport Run() {
        std::size_t i = 0;
        const std::size_t count = lines_.size();
        if (i < count && !lines_.StartsWith(0, tags::kName)) {
            Problem(0, "text before the first theme");
            while (i < count && !lines_.StartsWith(i, tags::kName)) ++i;
        }
        while (i < count) i = Theme(i);
        return std::move(report_);
    }

private:
    void Problem(std::size_t index, std::string message) {
        // Indexes are 0-based; the report counts lines from 1.
        report_.problems.push_back({index + 1, std::move(message)});
    }

    // Checks the theme at `start`; returns the index of the next theme's "L:" line or the end.
    std::size_t Theme(std::size_t start) {
        // The name is the HeadOf part of the text after the two-character tag; the theme's line is
        // stored 1-based.
        report_.themes.push_back({std::string(HeadOf(lines_[start].substr(2))), start + 1, 0});
        std::size_t i = start + 1;
        // Header lines must follow in kThemeHeader order; the first missing one stops the check,
        // and it is reported at the theme's line when the file ends first.
        for (std::size_t h = 1; h < tags::kThemeHeader.size(); ++h, ++i) {
            if (!lines_.StartsWith(i, tags::kThemeHeader[h])) {
                Problem(i < lines_.size() ? i : start, "theme header line " + Quoted(tags::kThemeHeader[h]) +
                                                           " missing or out of order");
                break;
            }
        }
        bool reported = false;  // one report for a run of stray lines
        while (i < lines_.size() && !lines_.StartsWith(i, tags::kName)) {
            if (lines_.StartsWith(i, tags::kHeadword)) {
                i = Card(i);
                reported = false;
                continue;
            }
            // Lines inside the header's span are not reported again, since the header problem
            // covers them; after a full header, each run of lines outside any card gets a single
            // report.
            if (!reported && i > start + tags::kThemeHeader.size() - 1) Problem(i, "line outside any card");
            reported = true;
            ++i;
        }
        return i;
    }

    std::size_t Card(std::size_t start) {
        ++report_.cards;
        ++report_.themes.back().cards;
        std::size_t i = start + 1;
        for (std::size_t h = 1; h < tags::kCardHead.size(); ++h) {
            // A missing head line is reported against the headword line and i stays put, so the
            // next expected tag is tried on the same line.
            if (!lines_.StartsWith(i, tags::kCardHead[h])) {
                Problem(start, "card without its " + Quoted(tags::kCardHead[h]) + " line");
                continue;
            }
            if (tags::kCardHead[h] == tags::kDate) {
                auto date = lines_[i].substr(tags::kDate.size());
                // An empty date is allowed; any other must parse as a stored date.
                if (!date.empty() && !ParseStoredDate(date)) Problem(i, "unreadable date");
            }
            ++i;
        }
        for (; i < lines_.size() && !lines_.StartsWith(i, tags::kHeadword) && !lines_.StartsWith(i, tags::kName); ++i) {
            // A content line whose second character is ':' looks like a tag line.
            if (lines_[i].size() >= 2 && lines_[i][1] == ':') Problem(i, "content line with \":\" in position 2");
        }
        return i;
    }

    const BaseLines& lines_;
    FormatReport report_;
};

}  // namespace

FormatReport CheckDatabaseFormat(const BaseLines& lines) { return Checker(lines).Run(); }

std::string DamageNotice(const FormatReport& report, std::string_view fileName) {
    // A clean report gives an empty notice.
    if (report.problems.empty()) return {};
    // The text follows the file name, with "|" breaking lines; with 8 problems, 5 are listed and
    // "... and 3 more problems" follows.
    std::string listed = "|is damaged. The first problems (\"tamarel --check\" lists them all):";
    const std::size_t shown = std::min(report.problems.size(), kProblemsShownAtOpening);
    for (std::size_t i = 0; i < shown; ++i) {
        const FormatProblem& problem = report.problems[i];
        listed += "|line " + std::to_string(problem.line) + ": " + problem.message;
    }
    if (report.problems.size() > shown)
        listed += "|... and " + Counted(report.problems.size() - shown, "more problem");
    listed += "|You can go on working: the damaged lines are kept as they are.";
    // The list is built in UTF-8 and converted to cp1251; the file name is prepended as given.
    return std::string(fileName) + FromUtf8(CodePage::Cp1251, listed).bytes;
}

int RunFormatCheck(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
    LoadedDatabase loaded = ReadDatabaseFile(path);
    if (!loaded.ok()) {
        // The read error is escaped like names before printing, and the exit code is 2.
        err << "Cannot read " << Printable(loaded.error) << "\n";
        return 2;
    }
    FormatReport report = CheckDatabaseFormat(loaded.lines);
    out << Printable(path.string()) << ": " << Counted(report.themes.size(), "theme") << ", "
        << Counted(report.cards, "card") << ", " << Counted(loaded.lines.size(), "line") << "\n";
    for (const auto& theme : report.themes)
        out << "  line " << theme.line << ": " << Printable(ToUtf8(CodePage::Cp1251, theme.name))
            << " (" << Counted(theme.cards, "card") << ")\n";
    for (const auto& problem : report.problems)
        out << "line " << problem.line << ": " << problem.message << "\n";
    out << (report.problems.empty() ? "No problems found.\n"
                                    : Counted(report.problems.size(), "problem") + " found.\n");
    return report.problems.empty() ? 0 : 1;
}

}  // namespace tamarel
