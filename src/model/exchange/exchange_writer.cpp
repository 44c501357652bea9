#include "model/exchange/exchange_writer.h"

#include <system_error>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/shell/file_io.h"

namespace tamarel {

namespace {

constexpr std::string_view kTrashReplaced = "\".,;:/\\-!?%$* ";

void AppendThemeHeader(const Database& db, long themeLine, const ExportOptions& options,
                       std::vector<std::string>& out) {
    const BaseLines& lines = db.Lines();
    for (long i = themeLine; i < static_cast<long>(lines.size()); ++i) {
        if (i > themeLine && db.IsRecordStart(i)) break;
        std::string_view line = lines[i];
        if (lines.StartsWith(i, tags::kStamp)) {
            std::string stamp(tags::kStamp);
            if (options.freeze) stamp += TodayText(options.today);
            out.push_back(std::move(stamp));
        } else if (options.onUpdate && lines.StartsWith(i, tags::kInterval)) {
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
            if (!options.onUpdate) passed += std::to_string(db.TagNumber(i, tags::kPassed));
            out.push_back(std::move(passed));
        } else if (options.onUpdate &&
                   (lines.StartsWith(i, tags::kErrors) || lines.StartsWith(i, tags::kDate))) {
            out.emplace_back(lines[i].substr(0, tags::kDate.size()));
        } else {
            out.emplace_back(lines[i]);
        }
    }
}

int AppendScope(const Database& db, ExportScope scope, const ExportOptions& options,
                std::vector<std::string>* out) {
    const long theme = db.CurrentThemeLine();
    if (theme < 0) return 0;
    AppendThemeHeader(db, theme, options, *out);
    if (scope == ExportScope::CurrentCard) {
        const long card = db.CurrentCardLine();
        if (card < 0) return 0;
        AppendCard(db, card, options, *out);
        return 1;
    }
    int written = 0;
    for (int row = 0; row < db.CardCount(); ++row) {
        const long card = db.CardLineOf(row);
        if (card < 0) continue;
        AppendCard(db, card, options, *out);
        ++written;
    }
    return written;
}

}  // namespace

std::vector<std::string> ExchangeLines(const Database& db, ExportScope scope,
                                       const ExportOptions& options) {
    std::vector<std::string> out;
    AppendScope(db, scope, options, &out);
    return out;
}

ExportResult WriteExchangeFile(const std::filesystem::path& file, const Database& db,
                               ExportScope scope, const ExportOptions& options) {
    ExportResult result;
    std::vector<std::string> lines;
    result.cards = AppendScope(db, scope, options, &lines);
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    result.error = WriteFileSafely(file, bytes);
    if (!result.ok()) result.cards = 0;
    return result;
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
    std::filesystem::create_directories(folder, error);
    if (error) return folder.string() + ": " + error.message();
    return WriteExchangeFile(folder / TrashFileName(name), db, scope, ExportOptions{}).error;
}

}  // namespace tamarel
