#include "model/database/list_rows.h"

#include <algorithm>

#include "model/database/text_fields.h"
#include "model/language/codepage.h"
#include "model/language/language_texts.h"

namespace tamarel {
namespace {

constexpr int kCardWithRepetitionsText = 722;
constexpr int kCardWithErrorsText = 723;
constexpr int kNewCardText = 803;

// Blanks and control characters at both ends go, as a name is trimmed where it is typed.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// Code pages whose letters stand on the same upper-half bytes as the Cyrillic ones.
bool SharesCyrillicBytes(CodePage page) {
    return page == CodePage::Cp1253 || page == CodePage::Cp1255 || page == CodePage::Cp1256 ||
           page == CodePage::Cp874;
}

}  // namespace

bool IsSeparatorTheme(std::string_view name) {
    return !name.empty() && name.front() == '-';
}

std::string_view ThemeListName(std::string_view name) {
    const auto hash = name.find('#', 1);
    return Trimmed(hash == std::string_view::npos ? name : name.substr(0, hash));
}

std::string_view ShownHeadword(std::string_view headwordValue) {
    std::string_view shown = HeadOf(headwordValue);
    shown = shown.substr(0, shown.find(kExternalFileMark));
    const auto tilde = shown.rfind(kBookmarkMark);
    if (tilde != std::string_view::npos && tilde + 1 < shown.size() &&
        std::all_of(shown.begin() + static_cast<long>(tilde) + 1, shown.end(),
                    [](char c) { return c >= '0' && c <= '9'; }))
        shown = shown.substr(0, tilde);
    return shown;
}

bool HasExternalFile(std::string_view headwordValue) {
    return headwordValue.find(kExternalFileMark) != std::string_view::npos;
}

bool IsBookmarked(std::string_view headwordValue) {
    return headwordValue.find(kBookmarkMark) != std::string_view::npos;
}

namespace {

constexpr std::size_t kShortestNativeWord = 3;

bool IsUpperHalf(unsigned char c) {
    return c >= 0x80;
}
bool IsAsciiLetter(unsigned char c) {
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

// True when the text's upper-half characters stand in words without ASCII letters, at least
// one such word three characters or longer: Russian words beside Latin ones. An accented Latin
// letter stands beside ASCII letters ("Wörter", "café") or in a short word ("à", "üç").
bool UpperHalfInNativeWords(std::string_view text) {
    bool native = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!IsUpperHalf(c) && !IsAsciiLetter(c)) {
            ++i;
            continue;
        }
        std::size_t end = i, upper = 0;
        bool ascii = false;
        for (; end < text.size(); ++end) {
            const auto w = static_cast<unsigned char>(text[end]);
            if (IsUpperHalf(w))
                ++upper;
            else if (IsAsciiLetter(w))
                ascii = true;
            else
                break;
        }
        if (upper > 0 && ascii) return false;
        if (upper >= kShortestNativeWord) native = true;
        i = end;
    }
    return native;
}

}  // namespace

int ShownCharset(std::string_view text, int wordCharset, int nativeCharset) {
    if (SharesCyrillicBytes(CodePageOfCharset(wordCharset))) return wordCharset;
    if (!LatinMajority(text) || UpperHalfInNativeWords(text)) return nativeCharset;
    return wordCharset;
}

std::string CardRowHint(int row, std::string_view word, std::string_view storedDate,
                        int passedRepetitions, int errors, CivilDate today,
                        const LanguageTexts& texts) {
    std::string hint = std::to_string(row + 1) + ". ";
    hint.append(word);
    std::replace(hint.begin(), hint.end(), '|', ' ');
    if (!storedDate.empty()) {
        hint += '\n';
        hint += texts.Text(passedRepetitions > 0 ? kCardWithRepetitionsText : kNewCardText);
        hint += FormatDate(kLongDateLayout, StoredDateOr(storedDate, today));
    }
    if (errors > 0) {
        std::string text(texts.Text(kCardWithErrorsText));
        std::replace(text.begin(), text.end(), '|', '\n');
        hint += text;
    }
    return hint;
}

}  // namespace tamarel
