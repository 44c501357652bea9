/*
 * Turns parts of the database into exchange-file lines and writes them out. AppendScope picks the
 * themes and cards for the scope. AppendTheme writes each theme's header through AppendThemeHeader
 * and its cards through AppendCard, counting them into an ExportResult. Both helpers copy raw
 * lines from a record's first line up to the next record start and rewrite only a few tags.
 * WriteExchangeFile joins the lines with CR LF and writes them, ExchangeLines gives the same lines
 * without writing, and WriteTrashCopy reuses the writer with default options.
 */
#include "model/exchange/exchange_writer.h"

#include <algorithm>
#include <system_error>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/exchange/exchange_results.h"
#include "model/shell/file_io.h"

namespace tamarel {

namespace {

// Characters that TrashFileName turns into "_"; the list starts with a double quote and ends with
// a blank.
constexpr std::string_view kTrashReplaced = "\".,;:/\\-!?%$* ";

void AppendThemeHeader(const Database& db, long themeLine, const ExportOptions& options,
                       std::vector<std::string>& out) {
    const BaseLines& lines = db.Lines();
    for (long i = themeLine; i < static_cast<long>(lines.size()); ++i) {
        // The first line is itself a record start, so the check only stops at the next record,
        // which ends the header.
        if (i > themeLine && db.IsRecordStart(i)) break;
        std::string_view line = lines[i];
        if (lines.StartsWith(i, tags::kStamp)) {
            std::string stamp(tags::kStamp);
            // Any stored stamp value is dropped: the tag stays bare unless freeze appends today's
            // date.
            if (options.freeze) stamp += TodayText(options.today);
            out.push_back(std::move(stamp));
        } else if (options.onUpdate && lines.StartsWith(i, tags::kInterval)) {
            // An update keeps only HeadOf of an interval line.
            out.emplace_back(HeadOf(line));
        } else {
            out.emplace_back(line);
        }
    }
}

void AppendCard(const Database& db, long cardLine, const ExportOptions& options,
                std::vector<std::string>& out) {
    const BaseLines& lines = db.Lines();
    for (long i = cardLine; i < static_cast<long>(lines.size()); ++i) {
        if (i > cardLine && db.IsRecordStart(i)) break;
        if (lines.StartsWith(i, tags::kPassed)) {
            std::string passed(tags::kPassed);
            // The passed count is rewritten from its parsed number; an update keeps only the bare
            // tag, so that learning state is left out.
            if (!options.onUpdate) passed += std::to_string(db.TagNumber(i, tags::kPassed));
            out.push_back(std::move(passed));
        } else if (options.onUpdate &&
                   (lines.StartsWith(i, tags::kErrors) || lines.StartsWith(i, tags::kDate))) {
            // On update, an errors or date line keeps only its first kDate.size() characters.
            out.emplace_back(lines[i].substr(0, tags::kDate.size()));
        } else {
            out.emplace_back(lines[i]);
        }
    }
}

// The headword lines of the theme at `themeLine`, first to last.
std::vector<long> CardLinesOf(const Database& db, long themeLine) {
    std::vector<long> cards;
    const BaseLines& lines = db.Lines();
    const long count = static_cast<long>(lines.size());
    // The scan ends at the next kName line, where the following theme starts, so only this theme's
    // headword lines are collected.
    for (long i = themeLine + 1; i < count && !lines.StartsWith(i, tags::kName); ++i) {
        if (lines.StartsWith(i, tags::kHeadword)) cards.push_back(i);
    }
    return cards;
}

bool RepeatedSince(const Database& db, long cardLine, CivilDate since) {
    // A missing or unparsable date fails the filter, so such a card is never written under
    // RepeatedSince. The comparison is inclusive, so a card repeated on `since` itself passes.
    auto date = ParseStoredDate(db.TagValue(cardLine, tags::kDate));
    return date && DaysFromCivil(*date) >= DaysFromCivil(since);
}

// Writes the theme's header and those of `cards` that pass the date filter (when there is one);
// the header only once a card is written, when filtering.
void AppendTheme(const Database& db, long themeLine, const std::vector<long>& cards,
                 const ExportOptions& options, bool filter, ExportResult& result,
                 std::vector<std::string>& out) {
    int written = 0;
    // Without a filter, the header is written even when no card follows; such a theme still gets
    // no protocol entry because `written` stays 0.
    if (!filter) AppendThemeHeader(db, themeLine, options, out);
    for (long card : cards) {
        // Negative card lines are skipped without being counted or reported to cardWritten.
        if (card < 0 || (filter && !RepeatedSince(db, card, options.since))) continue;
        if (filter && written == 0) AppendThemeHeader(db, themeLine, options, out);
        AppendCard(db, card, options, out);
        ++written;
        if (options.cardWritten) options.cardWritten();
    }
    if (written == 0) return;
    result.cards += written;
    result.themes.push_back(
        {std::string(HeadOf(db.Lines()[themeLine].substr(tags::kName.size()))), written});
}

void AppendScope(const Database& db, ExportScope scope, const ExportOptions& options,
                 ExportResult& result, std::vector<std::string>& out) {
    const long theme = db.CurrentThemeLine();
    switch (scope) {
        case ExportScope::CurrentCard:
            if (theme >= 0)
                AppendTheme(db, theme, {db.CurrentCardLine()}, options, false, result, out);
            return;
        case ExportScope::CurrentTheme:
        case ExportScope::SelectedCards: {
            if (theme < 0) return;
            std::vector<long> cards;
            if (scope == ExportScope::CurrentTheme) {
                // Every row of the card list, in list order.
                for (int row = 0; row < db.CardCount(); ++row) cards.push_back(db.CardLineOf(row));
            } else {
                for (int row : options.rows) cards.push_back(db.CardLineOf(row));
            }
            AppendTheme(db, theme, cards, options, false, result, out);
            return;
        }
        case ExportScope::AllThemes:
        case ExportScope::RepeatedSince:
            for (int row = 0; row < db.ThemeCount(); ++row) {
                const long line = db.ThemeLineOf(row);
                AppendTheme(db, line, CardLinesOf(db, line), options,
                            scope == ExportScope::RepeatedSince, result, out);
            }
            return;
        case ExportScope::SelectedThemes:
            for (int row : options.rows) {
                const long line = db.ThemeLineOf(row);
                if (line >= 0)
                    AppendTheme(db, line, CardLinesOf(db, line), options, false, result, out);
            }
            return;
    }
}

}  // namespace

std::vector<std::string> ExchangeLines(const Database& db, ExportScope scope,
                                       const ExportOptions& options) {
    std::vector<std::string> out;
    ExportResult ignored;
    AppendScope(db, scope, options, ignored, out);
    return out;
}

ExportResult WriteExchangeFile(const std::filesystem::path& file, const Database& db,
                               ExportScope scope, const ExportOptions& options) {
    ExportResult result;
    std::vector<std::string> lines;
    AppendScope(db, scope, options, result, lines);
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    result.error = WriteFileSafely(file, bytes);
    if (!result.ok()) {
        // A failed write reports no cards and no themes, so the protocol lists nothing for a file
        // that was not written.
        result.cards = 0;
        result.themes.clear();
    }
    return result;
}

std::filesystem::path ExportTarget(const std::filesystem::path& given,
                                   const std::filesystem::path& databaseFolder) {
    // Example: "lesson" becomes databaseFolder/"lesson.tls", while "d/x.txt" keeps its folder and
    // its own extension.
    std::filesystem::path target = given.has_parent_path() ? given : databaseFolder / given;
    if (!target.has_extension()) target += kExchangeExtension;
    return target;
}

std::vector<std::string> ExportProtocol(const ExportResult& result) {
    std::vector<std::string> lines;
    for (const ExportedTheme& theme : result.themes)
        lines.push_back(ProtocolLine(theme.cards, theme.name));
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string TrashFileName(std::string_view name) {
    std::string file(name);
    for (char& c : file) {
        if (kTrashReplaced.find(c) != std::string_view::npos) c = '_';
    }
    return file + std::string(kExchangeExtension);
}

std::string WriteTrashCopy(const Database& db, ExportScope scope,
                           const std::filesystem::path& databaseFolder, std::string_view name) {
    const std::filesystem::path folder = databaseFolder / kTrashFolderName;
    std::error_code error;
    // An existing folder is not an error; any other failure returns before anything is written.
    std::filesystem::create_directories(folder, error);
    if (error) return folder.string() + ": " + error.message();
    // Default options mean no freeze and no update, so the copy keeps the learning state and
    // notes; no rows are set.
    return WriteExchangeFile(folder / TrashFileName(name), db, scope, ExportOptions{}).error;
}

}  // namespace tamarel
