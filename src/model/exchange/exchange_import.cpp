#include "model/exchange/exchange_import.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <unordered_map>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/database/text_fields.h"
#include "model/exchange/delimited_reader.h"
#include "model/exchange/exchange_results.h"
#include "model/language/language_texts.h"
#include "model/shell/database_saving.h"
#include "model/shell/file_io.h"

namespace tamarel {

namespace {

std::string_view MatchKey(std::string_view value) {
    return TrimBlanksRight(HeadOf(value));
}

std::string Tagged(std::string_view tag, std::string_view value) {
    std::string line;
    line.reserve(tag.size() + value.size());
    line.append(tag).append(value);
    return line;
}

// Names and headwords as matched, viewing the database's lines or the file's texts: neither
// changes while a merge runs, so no key needs a string of its own.
using NameMap = std::unordered_map<std::string_view, std::size_t>;

// A card of an opened theme: its lines, or a card added from the file and not changed since,
// which is written straight from the file's card when the lines are rebuilt (most cards of a
// large import, which then cost no copy of their own).
struct CardEntry {
    std::vector<std::string> lines;  // headword first; empty while `added` stands for them
    const ExchangeCard* added = nullptr;
    std::string date;  // the added card's "Д:" value
};

// A theme of the result taken apart, once the import touches it.
struct OpenTheme {
    std::vector<std::string> header;  // its lines before the first card
    std::vector<CardEntry> cards;
    NameMap byHeadword;  // first card of each key

    // `headword` views the database's lines or the file's texts, never the card's own lines.
    void Index(std::size_t card, std::string_view headword) {
        byHeadword.try_emplace(MatchKey(headword), card);
    }
    long Find(std::string_view key) const {
        auto it = byHeadword.find(key);
        return it == byHeadword.end() ? -1 : static_cast<long>(it->second);
    }
};

// The database's themes as line ranges; a theme is opened (copied into OpenTheme) only when
// the import changes it, so the untouched rest is copied once when the lines are rebuilt.
struct ThemeSlot {
    long begin = -1, end = -1;  // lines of an existing theme; -1 for an added one
    std::unique_ptr<OpenTheme> open;
};

class Merger {
  public:
    Merger(Database& db, const ImportOptions& options) : db_(db), options_(options) {
        const BaseLines& lines = db.Lines();
        const long count = static_cast<long>(lines.size());
        for (long i = 0; i < count; ++i) {
            if (!lines.StartsWith(i, tags::kName)) continue;
            if (!slots_.empty()) slots_.back().end = i;
            slots_.push_back({i, count, nullptr});
            byName_.try_emplace(MatchKey(lines[i].substr(tags::kName.size())), slots_.size() - 1);
        }
        preambleEnd_ = slots_.empty() ? count : slots_.front().begin;
    }

    ImportedTheme Merge(const ExchangeTheme& theme) {
        ImportedTheme result;
        result.name = theme.MatchName();
        auto found = byName_.find(result.name);
        OpenTheme* target = nullptr;
        if (found == byName_.end()) {
            result.added = true;
            target = AddTheme(theme);
        } else {
            target = Open(found->second);
            if (options_.themeSettings) TakeSettings(*target, theme);
        }
        for (const ExchangeCard& card : theme.cards) {
            MergeCard(*target, theme, card, result);
            if (options_.cardMerged) options_.cardMerged();
        }
        changed_ = changed_ || result.added || result.Imported() > 0 ||
                   (found != byName_.end() && options_.themeSettings);
        return result;
    }

    void Finish() {
        if (!changed_) return;
        const BaseLines& old = db_.Lines();
        BaseLines out;
        out.Reserve(LineCount());
        for (long i = 0; i < preambleEnd_; ++i) out.Append(old[i]);
        for (const ThemeSlot& slot : slots_) {
            if (!slot.open) {
                for (long i = slot.begin; i < slot.end; ++i) out.Append(old[i]);
                continue;
            }
            for (const auto& line : slot.open->header) out.Append(line);
            for (const CardEntry& card : slot.open->cards) {
                if (card.added) {
                    AppendAddedCard(out, *card.added, card.date);
                    continue;
                }
                for (const auto& line : card.lines) out.Append(line);
            }
        }
        db_.ReplaceLines(std::move(out));
        db_.SetChangedSinceSafetyCopy(true);
        db_.MarkChanged();
        db_.RefreshViews(false);
    }

  private:
    // The lines Finish writes.
    std::size_t LineCount() const {
        std::size_t count = static_cast<std::size_t>(preambleEnd_);
        for (const ThemeSlot& slot : slots_) {
            if (!slot.open) {
                count += static_cast<std::size_t>(slot.end - slot.begin);
                continue;
            }
            count += slot.open->header.size();
            for (const CardEntry& card : slot.open->cards)
                count += card.added ? tags::kCardHead.size() + card.added->content.size()
                                    : card.lines.size();
        }
        return count;
    }

    OpenTheme* Open(std::size_t index) {
        ThemeSlot& slot = slots_[index];
        if (slot.open) return slot.open.get();
        slot.open = std::make_unique<OpenTheme>();
        OpenTheme& theme = *slot.open;
        const BaseLines& lines = db_.Lines();
        for (long i = slot.begin; i < slot.end; ++i) {
            if (lines.StartsWith(i, tags::kHeadword)) {
                theme.cards.emplace_back().lines.emplace_back(lines[i]);
                theme.Index(theme.cards.size() - 1, lines[i].substr(tags::kHeadword.size()));
            } else if (theme.cards.empty()) {
                theme.header.emplace_back(lines[i]);
            } else {
                theme.cards.back().lines.emplace_back(lines[i]);
            }
        }
        return slot.open.get();
    }

    OpenTheme* AddTheme(const ExchangeTheme& theme) {
        auto open = std::make_unique<OpenTheme>();
        open->cards.reserve(theme.cards.size());
        open->byHeadword.reserve(theme.cards.size());
        for (std::size_t i = 0; i < tags::kThemeHeader.size(); ++i) {
            // The stamp belongs to the file it came in; the database keeps it empty.
            open->header.push_back(Tagged(tags::kThemeHeader[i], i == 1 ? "" : theme.header[i]));
        }
        slots_.push_back({-1, -1, std::move(open)});
        byName_.try_emplace(theme.MatchName(), slots_.size() - 1);
        return slots_.back().open.get();
    }

    static void TakeSettings(OpenTheme& target, const ExchangeTheme& theme) {
        // "L:" and "I:" stay: the name matched, and the stamp is only the file's.
        for (std::size_t i = 2; i < tags::kThemeHeader.size(); ++i) {
            for (auto& line : target.header) {
                if (line.starts_with(tags::kThemeHeader[i])) {
                    line = Tagged(tags::kThemeHeader[i], theme.header[i]);
                    break;
                }
            }
        }
    }

    std::string CardDate(const ExchangeTheme& theme, const ExchangeCard& card) const {
        if (!theme.HasExportDate() || card.date.empty()) return std::string(card.date);
        auto exported = ParseStoredDate(theme.header[1]);
        auto date = ParseStoredDate(card.date);
        if (!exported || !date) return std::string(card.date);
        const long shift = DaysFromCivil(options_.today) - DaysFromCivil(*exported);
        return TodayText(CivilFromDays(DaysFromCivil(*date) + shift));
    }

    // Empty lines stay, so a card comes back line for line; a ":" in the second position is
    // blanked as in every content line, so that no content line reads as a tag.
    static std::vector<std::string> StorableContent(const ExchangeCard& card) {
        std::vector<std::string> rows;
        for (const auto& text : card.content) rows.push_back(StorableContentText(text));
        return rows;
    }

    // The lines of a new card from the file.
    static std::vector<std::string> NewCardLines(std::string_view headword, std::string_view date,
                                                 const ExchangeCard& card) {
        std::vector<std::string> lines;
        lines.reserve(tags::kCardHead.size() + card.content.size());
        lines.push_back(Tagged(tags::kHeadword, headword));
        lines.push_back(Tagged(tags::kDate, date));
        lines.push_back(Tagged(tags::kPassed, PassedValue(card.repetitions)));
        lines.push_back(Tagged(tags::kErrors, ErrorsValue(card.errors)));
        for (const auto& text : card.content) lines.push_back(StorableContentText(text));
        return lines;
    }

    // The same lines appended without a vector of their own; a content line that is stored as
    // it stands (the usual case) is not copied first.
    void AppendAddedCard(BaseLines& out, const ExchangeCard& card, std::string_view date) {
        auto tagged = [&](std::string_view tag, std::string_view value) {
            buffer_.assign(tag).append(value);
            out.Append(buffer_);
        };
        tagged(tags::kHeadword, card.headword);
        tagged(tags::kDate, date);
        tagged(tags::kPassed, PassedValue(card.repetitions));
        tagged(tags::kErrors, ErrorsValue(card.errors));
        for (const auto& text : card.content) {
            if (IsStoredAsItStands(text))
                out.Append(text);
            else
                out.Append(StorableContentText(text));
        }
    }

    static bool IsStoredAsItStands(std::string_view text) {
        return FindLineBreak(text) == std::string_view::npos &&
               TrimBlanksRight(text).size() == text.size() && !(text.size() >= 2 && text[1] == ':');
    }

    // An added card about to change gets lines of its own.
    static void TakeApart(CardEntry& card) {
        if (!card.added) return;
        card.lines = NewCardLines(card.added->headword, card.date, *card.added);
        card.added = nullptr;
    }

    // The index of the first content line: after the headword and its state lines.
    static std::size_t ContentStart(const std::vector<std::string>& lines) {
        std::size_t i = 1;
        while (i < lines.size() &&
               (lines[i].starts_with(tags::kDate) || lines[i].starts_with(tags::kPassed) ||
                lines[i].starts_with(tags::kErrors)))
            ++i;
        return i;
    }

    static std::string PassedValue(int passed) { return passed > 0 ? std::to_string(passed) : ""; }
    static std::string ErrorsValue(int errors) { return errors >= 1 ? std::to_string(errors) : ""; }

    // The state lines as SetCardProgress stores them: an empty count and no errors stay empty.
    static void SetProgress(std::vector<std::string>& lines, std::string_view date, int passed,
                            int errors) {
        const std::size_t end = ContentStart(lines);
        for (std::size_t i = 1; i < end; ++i) {
            if (lines[i].starts_with(tags::kDate))
                lines[i] = Tagged(tags::kDate, date);
            else if (lines[i].starts_with(tags::kPassed))
                lines[i] = Tagged(tags::kPassed, PassedValue(passed));
            else
                lines[i] = Tagged(tags::kErrors, ErrorsValue(errors));
        }
    }

    void MergeCard(OpenTheme& target, const ExchangeTheme& theme, const ExchangeCard& card,
                   ImportedTheme& result) {
        std::string_view headword = card.headword;
        long index = -1;
        const bool rename = headword.starts_with(kRenamePrefix);
        if (rename) {
            const std::string_view names = card.headword.substr(kRenamePrefix.size());
            headword = TailOf(names);
            index = target.Find(MatchKey(names));
            if (index < 0) index = target.Find(MatchKey(headword));
        } else {
            index = target.Find(MatchKey(headword));
        }
        std::string date = CardDate(theme, card);
        if (index < 0) {
            CardEntry& entry = target.cards.emplace_back();
            if (rename) {
                entry.lines = NewCardLines(headword, date, card);
            } else {
                entry.added = &card;
                entry.date = std::move(date);
            }
            target.Index(target.cards.size() - 1, headword);
            ++result.cardsAdded;
            return;
        }
        TakeApart(target.cards[index]);
        std::vector<std::string>& lines = target.cards[index].lines;
        bool updated = false;
        if (rename) {
            const std::string_view old = std::string_view(lines[0]).substr(tags::kHeadword.size());
            target.byHeadword.erase(MatchKey(old));
            lines[0] = Tagged(tags::kHeadword, headword);
            target.Index(index, headword);
            updated = true;
        } else if (options_.takeOver) {
            SetProgress(lines, date, card.repetitions, card.errors);
            updated = true;
        }
        if (options_.takeOver && options_.contents) {
            const std::size_t start = ContentStart(lines);
            lines.erase(lines.begin() + start, lines.end());
            for (auto& row : StorableContent(card)) lines.push_back(std::move(row));
            updated = true;
        }
        if (updated) ++result.cardsUpdated;
    }

    Database& db_;
    const ImportOptions& options_;
    std::string buffer_;  // a line being built for the rebuilt lines
    std::vector<ThemeSlot> slots_;
    NameMap byName_;
    long preambleEnd_ = 0;
    bool changed_ = false;
};

// A language text, or `english` where no language file is loaded (the command line).
std::string TextOr(const LanguageTexts& texts, int key, std::string_view english) {
    const std::string_view text = texts.Text(key);
    return std::string(text.empty() ? english : text);
}

// A line that does not begin with the expected tag, told in the learner's language (file, line
// number, the tag or "///"); other problems as the reader describes them.
std::string DescribeProblemOf(const LanguageTexts& texts, const std::filesystem::path& file,
                              const ExchangeProblem& problem) {
    if (problem.expected.empty() || texts.Text(kUnexpectedLineText).empty())
        return DescribeProblem(problem);
    return std::string(texts.Text(kUnexpectedLineText)) + file.string() +
           std::string(texts.Text(kUnexpectedLineText + 1)) + std::to_string(problem.line) +
           std::string(texts.Text(kUnexpectedLineText + 2)) + problem.expected + "/" +
           std::string(kEmptyTaggedLine);
}

}  // namespace

int ImportSummary::CardsImported() const {
    return std::accumulate(themes.begin(), themes.end(), 0,
                           [](int sum, const ImportedTheme& t) { return sum + t.Imported(); });
}

bool ImportSummary::Changed() const {
    return std::any_of(themes.begin(), themes.end(),
                       [](const ImportedTheme& t) { return t.added || t.Imported() > 0; });
}

ImportSummary MergeExchange(Database& db, const ExchangeFile& file, const ImportOptions& options) {
    ImportSummary summary;
    Merger merger(db, options);
    for (const ExchangeTheme& theme : file.themes) summary.themes.push_back(merger.Merge(theme));
    merger.Finish();
    return summary;
}

ImportRun ImportExchangeFile(DatabaseFileContext& context, const std::filesystem::path& file,
                             const ImportOptions& options, bool ask) {
    ImportRun run;
    ExchangeFile parsed;
    {
        FileBytes bytes = ReadWholeFile(file);
        if (!bytes.ok()) {
            run.error = std::string(kCantOpenFile) + bytes.error;
            if (ask) context.dialogs.ShowError(run.error);
            return run;
        }
        parsed = ParseImportFile(std::string_view(bytes.data.get(), bytes.size),
                                 file.stem().string(), options.xml);
    }
    run.problems = parsed.problems;
    if (parsed.damaged()) {
        std::string text = file.string() + ":";
        for (const auto& problem : parsed.problems)
            text += "|" + DescribeProblemOf(context.texts, file, problem);
        const LanguageTexts& texts = context.texts;
        if (parsed.themes.empty()) {
            run.error = text + "|" + TextOr(texts, kNothingImportedText, "Nothing was imported.");
            if (ask) context.dialogs.ShowError(run.error);
            return run;
        }
        text += "|" +
                TextOr(texts, kWholeThemesText,
                       "These parts are left out. Whole themes in the file: ") +
                std::to_string(parsed.themes.size()) + "|" +
                TextOr(texts, kImportWholeThemesText, "Import them?");
        if (ask && context.dialogs.AskQuestion(TextOr(texts, kDamagedFileText, "Damaged file"),
                                               text, QuestionButtons::YesNoNoFocused) !=
                       Answer::Yes) {
            run.error = text;
            return run;
        }
    }
    if (parsed.themes.empty()) return run;
    BackUpBeforeCommand(context, BackupReason::Import);
    run.summary = MergeExchange(context.db, parsed, options);
    return run;
}

std::filesystem::path UpdateFilePathOf(const std::filesystem::path& database) {
    std::string path = database.string();
    path.resize(path.size() >= 2 ? path.size() - 2 : 0);
    return path + "uf";
}

std::filesystem::path StarterFilePathOf(const std::filesystem::path& database) {
    return database.string() + "s";
}

std::optional<ImportRun> MergePendingUpdateFile(DatabaseFileContext& context, CivilDate today) {
    const std::filesystem::path file = UpdateFilePathOf(context.path);
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    ImportRun run;
    if (context.dialogs.AskQuestion(context.texts.Text(kUpdateFileCaption),
                                    context.texts.Text(kUpdateFileQuestion),
                                    QuestionButtons::YesNoYesFocused) == Answer::Yes) {
        ImportOptions options;
        options.takeOver = options.contents = true;
        options.today = today;
        run = ImportExchangeFile(context, file, options, false);
    }
    std::filesystem::remove(file, ignored);
    return run;
}

std::optional<ImportRun> ImportStarterFile(DatabaseFileContext& context, CivilDate today) {
    const std::filesystem::path file = StarterFilePathOf(context.path);
    std::error_code ignored;
    if (context.db.ThemeCount() == 0 || !std::filesystem::is_regular_file(file, ignored))
        return std::nullopt;
    ImportOptions options;
    options.today = today;
    ImportRun run = ImportExchangeFile(context, file, options, false);
    context.db.SetChangedSinceSafetyCopy(false);
    return run;
}

std::vector<std::string> ImportProtocol(const ImportSummary& summary) {
    std::vector<std::string> lines;
    for (const ImportedTheme& theme : summary.themes) {
        if (theme.Imported() > 0) lines.push_back(ProtocolLine(theme.Imported(), theme.name));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace tamarel
