/*
 * Decides how a database file is created, opened from the file dialog or from the recent list, and
 * what happens at start-up with a recovery copy left beside it. PrepareOpenDatabase checks or
 * creates the chosen file and settles its place in the recent list. The entry index it returns
 * then feeds DecideOpenRecent, which checks that entry before anything is closed. These two load
 * nothing: they return a decision, edit the caller's recent list, and talk to the user only
 * through the context's dialogs. CheckDatabaseFilesAtStartup runs after the load and may replace
 * the loaded lines with the recovery copy.
 */
#include "model/shell/database_opening.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/database/tags.h"
#include "model/language/codepage.h"
#include "model/language/language_texts.h"
#include "model/shell/file_io.h"
#include "model/shell/settings.h"
#include "model/shell/stored_paths.h"
#include "model/shell/user_dialogs.h"

namespace tamarel {

namespace {

std::string Text(const DatabaseFileContext& context, int key) {
    return std::string(context.texts.Text(key));
}

// Paths that are equal once normalised count as one file without touching the disk. Otherwise the
// file system decides, and any error there, such as a missing file, counts as different.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    if (a.lexically_normal() == b.lexically_normal()) return true;
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// symlink_status looks at a link itself, so a link whose target is gone still counts as existing;
// an error gives a status that counts as missing.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

std::string NewDatabaseFileBytes(const ThemeSettings& current) {
    using namespace tags;
    const std::string lines[] = {
        std::string(kName) + "Noname",
        std::string(kStamp),
        std::string(kRunOrder) + "0",
        std::string(kFont) + "Verdana",
        std::string(kFontSize) + "8",
        std::string(kCharset) + std::to_string(current.wordCharset),
        std::string(kGridRows) + "20",
        std::string(kInterval) + "0",
        std::string(kIncrement) + "0",
        std::string(kToLearn) + "0",
        std::string(kPacked) + current.packedOptions,
        std::string(kRemoveLearned) + "0",
        std::string(kHeadword) + "Noname",
        std::string(kDate),
        std::string(kPassed),
        std::string(kErrors),
    };
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// Example: recent [a, b, c], name x, index 1: b is erased, giving [a, c], and x goes in front,
// giving [x, a, c]. An index outside the list erases nothing, so the list grows by one, and the
// resize then cuts anything beyond kRecentDatabaseCount.
void PushRecent(std::vector<std::string>& recent, const std::string& name, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < recent.size())
        recent.erase(recent.begin() + index);
    recent.insert(recent.begin(), name);
    if (recent.size() > static_cast<std::size_t>(kRecentDatabaseCount))
        recent.resize(kRecentDatabaseCount);
}

OpenDecision PrepareOpenDatabase(DatabaseFileContext& context, const std::filesystem::path& chosen,
                                 bool create, std::vector<std::string>& recent,
                                 const ThemeSettings& current) {
    OpenDecision decision;
    // In demo mode open stays false, so the caller does nothing.
    if (context.demoMode) return decision;
    const std::string caption = Text(context, file_texts::kQuestionCaption);
    const bool exists = Exists(chosen);
    // Open on a missing file may still become a creation below, once the user agrees.
    bool toCreate = create && !exists;
    if (exists) {
        // An existing file must pass the candidate check whether New or Open was chosen, so New
        // never offers to open a file that is not a database.
        DatabaseCandidate candidate = CheckDatabaseCandidate(chosen);
        if (!candidate.ok()) {
            context.dialogs.ShowError(CandidateMessage(candidate, chosen, context.texts));
            return decision;
        }
        if (create &&
            context.dialogs.AskQuestion(caption, Text(context, file_texts::kFileExistsOpenIt),
                                        QuestionButtons::YesNoYesFocused) != Answer::Yes)
            return decision;
    } else if (!create) {
        if (context.dialogs.AskQuestion(caption, Text(context, file_texts::kNoSuchFileCreateIt),
                                        QuestionButtons::YesNoYesFocused) != Answer::Yes)
            return decision;
        toCreate = true;
    }
    if (toCreate) {
        const std::string bytes = NewDatabaseFileBytes(current);
        // CreateNew makes the write fail rather than replace a file that appeared after the
        // existence check.
        FileWrite write = WriteFileAtomically(
            chosen, [&](const auto& write) { return write(bytes.data(), bytes.size()); },
            WriteMode::CreateNew);
        if (!write.ok()) {
            context.dialogs.ShowError(Text(context, file_texts::kCannotCreate) + "|" +
                                      ShownPathText(chosen));
            return decision;
        }
    }
    decision.open = true;
    decision.path = chosen;
    // The recent list holds the path in the form StorablePathText gives within
    // kRecentDatabaseWidth. When it does not fit, the file is still opened, but the list is left
    // as it is.
    const StorablePath stored = StorablePathText(chosen, kRecentDatabaseWidth);
    if (!stored.fits()) {  // opened all the same, by its whole path, but not listed
        decision.recentIndex = -1;
        return decision;
    }
    const std::string& name = stored.text;
    const std::string upper = UpperCp1251(name);
    // Entries are compared upper-cased in cp1251, so two spellings that differ only in case count
    // as one entry, and the existing one keeps its place.
    auto found = std::find_if(recent.begin(), recent.end(), [&](const std::string& entry) {
        return UpperCp1251(entry) == upper;
    });
    if (found == recent.end()) {
        // Passing the last allowed index drops the bottom entry only when the list is already
        // full; either way the new name lands at index 0.
        PushRecent(recent, name, kRecentDatabaseCount - 1);
        decision.recentIndex = 0;
    } else {
        decision.recentIndex = static_cast<int>(found - recent.begin());
    }
    return decision;
}

RecentDecision DecideOpenRecent(DatabaseFileContext& context, std::vector<std::string>& recent,
                                int index, const std::filesystem::path& programFolder) {
    // Each early return leaves open false. Only the already-open and the missing cases edit the
    // list, so an entry that is not a database stays for a later try.
    RecentDecision decision;
    if (context.demoMode || index < 0 || static_cast<std::size_t>(index) >= recent.size())
        return decision;
    // Entries may be relative; AbsoluteIn resolves them against the program folder before any
    // comparison.
    const std::filesystem::path path = AbsoluteIn(programFolder, recent[index]);
    if (SameFile(path, context.path)) {
        if (context.dialogs.AskQuestion(Text(context, file_texts::kQuestionCaption),
                                        Text(context, file_texts::kAlreadyOpen),
                                        QuestionButtons::YesNoYesFocused) == Answer::Yes)
            recent.erase(recent.begin() + index);
        return decision;
    }
    if (!Exists(path)) {
        recent.erase(recent.begin() + index);
        return decision;
    }
    DatabaseCandidate candidate = CheckDatabaseCandidate(path);
    if (!candidate.ok()) {
        context.dialogs.ShowError(CandidateMessage(candidate, path, context.texts));
        return decision;
    }
    decision.open = true;
    decision.path = path;
    return decision;
}

bool CheckDatabaseFilesAtStartup(DatabaseFileContext& context) {
    if (context.demoMode) return false;
    // Leftovers are removed before the recovery copy is looked at, whatever the answer about it
    // turns out to be.
    RemoveSaveLeftovers(context.path.parent_path());
    const std::filesystem::path copy = RecoveryCopyPathOf(context.path);
    // A recovery copy that is missing or fails the candidate check is passed over without a word
    // and left on disk.
    if (!Exists(copy) || !CheckDatabaseCandidate(copy).ok()) return false;
    const std::string question = Text(context, file_texts::kRecoveryFound) + "|" +
                                 ShownPathText(copy) + "||" +
                                 Text(context, file_texts::kRecoveryChoices);
    switch (context.dialogs.AskQuestion(Text(context, file_texts::kRecoveryCaption), question,
                                        QuestionButtons::YesNoCancel)) {
        // Closing the question keeps the copy for the next start and leaves the loaded lines
        // alone.
        case Answer::Closed:
            return false;
        case Answer::No: {
            // Errors are ignored; a copy that could not be removed is offered again at the next
            // start.
            std::error_code ignored;
            std::filesystem::remove(copy, ignored);
            return false;
        }
        case Answer::Yes:
            break;
    }
    LoadedDatabase loaded = ReadDatabaseFile(copy);
    if (!loaded.ok()) {
        context.dialogs.ShowError(ReadErrorMessage(copy));
        return false;
    }
    Database& db = context.db;
    // Both change flags are set, so the taken lines count as unsaved and as newer than the safety
    // copy. SetRecoveryCopyTaken lets the next successful write of P delete the copy.
    db.ReplaceLines(std::move(loaded.lines));
    db.SetChangedSinceSafetyCopy(true);
    db.MarkChanged();
    db.SetRecoveryCopyTaken(true);
    db.RefreshViews();
    return true;
}

}  // namespace tamarel
