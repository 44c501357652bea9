#include "model/database/format_check.h"

#include "model/database/database_file.h"
#include "model/database/dates.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/language/codepage.h"

namespace tamarel {

namespace {

std::string Quoted(std::string_view tag) { return "\"" + ToUtf8(CodePage::Cp1251, tag) + "\""; }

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
        report_.problems.push_back({index + 1, std::move(message)});
    }

    // Checks the theme at `start`; returns the index of the next theme's "L:" line or the end.
    std::size_t Theme(std::size_t start) {
        report_.themes.push_back({std::string(HeadOf(lines_[start].substr(2))), start + 1, 0});
        std::size_t i = start + 1;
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
            if (!lines_.StartsWith(i, tags::kCardHead[h])) {
                Problem(start, "card without its " + Quoted(tags::kCardHead[h]) + " line");
                continue;
            }
            if (tags::kCardHead[h] == tags::kDate) {
                auto date = lines_[i].substr(tags::kDate.size());
                if (!date.empty() && !ParseStoredDate(date)) Problem(i, "unreadable date");
            }
            ++i;
        }
        for (; i < lines_.size() && !lines_.StartsWith(i, tags::kHeadword) && !lines_.StartsWith(i, tags::kName); ++i) {
            if (lines_[i].size() >= 2 && lines_[i][1] == ':') Problem(i, "content line with \":\" in position 2");
        }
        return i;
    }

    const BaseLines& lines_;
    FormatReport report_;
};

}  // namespace

FormatReport CheckDatabaseFormat(const BaseLines& lines) { return Checker(lines).Run(); }

int RunFormatCheck(const std::filesystem::path& path, std::ostream& out) {
    LoadedDatabase loaded = ReadDatabaseFile(path);
    if (!loaded.ok()) {
        out << "Cannot read " << loaded.error << "\n";
        return 2;
    }
    FormatReport report = CheckDatabaseFormat(loaded.lines);
    out << path.string() << ": " << report.themes.size() << " themes, " << report.cards << " cards, "
        << loaded.lines.size() << " lines\n";
    for (const auto& theme : report.themes)
        out << "  line " << theme.line << ": " << ToUtf8(CodePage::Cp1251, theme.name) << " (" << theme.cards
            << " cards)\n";
    for (const auto& problem : report.problems)
        out << "line " << problem.line << ": " << problem.message << "\n";
    out << (report.problems.empty() ? "No problems found.\n"
                                    : std::to_string(report.problems.size()) + " problems found.\n");
    return report.problems.empty() ? 0 : 1;
}

}  // namespace tamarel
