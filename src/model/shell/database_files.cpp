/*
 * Derives the backup, safety and recovery copy paths of a database, finds a free numbered name
 * beside a file, and words file problems as messages. The message parts are joined with "|".
 */
#include "model/shell/database_files.h"

#include "model/language/language_texts.h"
#include "model/shell/stored_paths.h"

namespace tamarel {

namespace {

// The suffix goes after the whole file name, extension included: "words.db" with "B" gives
// "words.dbB".
std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

}  // namespace

std::filesystem::path BackupPathOf(const std::filesystem::path& database) {
    return WithSuffix(database, "B");
}

std::filesystem::path SafetyCopyPathOf(const std::filesystem::path& database) {
    return WithSuffix(database, "S");
}

std::filesystem::path RecoveryCopyPathOf(const std::filesystem::path& database) {
    return WithSuffix(database, "R");
}

std::filesystem::path FreeCopyPathBeside(const std::filesystem::path& file) {
    // Tries " (1)", " (2)" and so on before the extension: "a/words.txt" gives "a/words (1).txt"
    // first. The loop has no upper bound and ends only at a name that is not found.
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file.parent_path() / file.stem();
        candidate += " (" + std::to_string(n) + ")";
        candidate += file.extension();
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error)))
            return candidate;
    }
}

// The numeric error is turned into text by SystemErrorText and follows the path after "|".
std::string WriteErrorMessage(const std::filesystem::path& file, int error) {
    return std::string(kIoError) + " processing " + ShownPathText(file) + "|" +
           SystemErrorText(error);
}

std::string ReadErrorMessage(const std::filesystem::path& file) {
    return std::string(kIoError) + "|" + ShownPathText(file);
}

std::string CandidateMessage(const DatabaseCandidate& candidate, const std::filesystem::path& file,
                             const LanguageTexts& texts) {
    // No problem gives an empty message. An unreadable file adds the candidate's reason to the
    // "cannot read" text, and every other problem gives a fixed text after the path.
    std::string why;
    switch (candidate.problem) {
        case CandidateProblem::None:
            return {};
        case CandidateProblem::Missing:
            why = texts.Text(file_texts::kNoSuchFile);
            break;
        case CandidateProblem::Folder:
            why = texts.Text(file_texts::kIsAFolder);
            break;
        case CandidateProblem::Empty:
            why = texts.Text(file_texts::kIsEmpty);
            break;
        case CandidateProblem::NotDatabase:
            why = texts.Text(file_texts::kNoThemeLine);
            break;
        case CandidateProblem::Unreadable:
            why = std::string(texts.Text(file_texts::kCannotRead)) + candidate.reason;
            break;
    }
    return std::string(texts.Text(file_texts::kNotADatabase)) + "|" + ShownPathText(file) + "|" +
           why;
}

}  // namespace tamarel
