/*
 * Writes the lines of a report data file: title and search header lines, and one record line per
 * word pair built from two grid cells. WriteWordRecord first reads each cell with ReadCell, which
 * cuts off the hidden suffixes and reads the character set. It then applies PlainForReport, which
 * removes markup and marks line breaks, and turns the bracket groups into the transcription field.
 */
#include "model/reports/report_data.h"

#include <optional>

#include "model/database/text_fields.h"
#include "model/learning/markup_characters.h"

namespace tamarel {
namespace {

// At most this many digits after chr(2) are read as the character set.
constexpr std::size_t kCharsetDigits = 10;

struct Cell {
    std::string text;
    std::optional<int> charset;  // nothing when the cell carries none
};

Cell ReadCell(std::string_view cell) {
    Cell result;
    std::string_view text = cell;
    if (auto two = text.find('\x02'); two != std::string_view::npos) {
        std::string_view digits = text.substr(two + 1, kCharsetDigits);
        int value = 0;
        std::size_t i = 0;
        for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i)
            value = value * 10 + (digits[i] - '0');
        // With no digit after chr(2) the cell carries no character set. Example: suffix "12x"
        // gives 12.
        if (i > 0) result.charset = value;
        text = text.substr(0, two);
    }
    // The chr(2) part is cut first, then anything from chr(3) on, then everything from "#" on.
    text = text.substr(0, text.find('\x03'));
    text = HeadOf(text);
    // A leading "|" is dropped so that the field does not begin with a line break.
    if (text.starts_with('|')) text.remove_prefix(1);
    result.text.assign(text);
    return result;
}

}  // namespace

std::string PlainForReport(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (markup::IsHiddenMarkup(c)) continue;
        // Example: "a|b" becomes "a|EOL:b".
        if (c == '|')
            out.append("|EOL:");
        else
            out.push_back(c);
    }
    return out;
}

bool ReportDataFile::Open(const std::filesystem::path& file) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out_);
}

bool ReportDataFile::Write(std::string_view bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing each write makes a failure show in the result of this call.
    out_.flush();
    return static_cast<bool>(out_);
}

bool ReportDataFile::Close() {
    out_.close();
    return !out_.fail();
}

std::string WriteReportTitles(ReportDataOut& out, bool columnSwap, const ReportTitleTexts& texts) {
    std::string prefix = columnSwap ? "|2" : "|1";
    // The title texts follow the swapped columns.
    const std::string& left = columnSwap ? texts.column1Title : texts.column0Title;
    const std::string& right = columnSwap ? texts.column0Title : texts.column1Title;
    out.Write("|0:TtlLeft:" + left + "\n");
    out.Write("|0:TtlRight:" + right + "\n");
    out.Write("|0:filterttl:" + texts.filterTitle + "\n");
    out.Write("|0:themettl:" + texts.themeTitle + "\n");
    return prefix;
}

void WriteSearchReportHeader(ReportDataOut& out, const SearchReportHeader& header) {
    const char* filterField = LatinMajority(header.searchText) ? "FilterF" : "Filter";
    out.Write("|0:Ttl:" + header.title + "\n");
    out.Write("|0:" + std::string(filterField) + ":" + header.searchText + "\n");
    out.Write("|0:Theme:" + header.theme + "\n");
    out.Write("|0:WordOnly:" + header.wordOnly + "\n");
}

int WriteWordRecord(ReportDataOut& out, std::string_view cell0, std::string_view cell1,
                    std::string_view prefix, int& runningNumber,
                    const WordRecordSettings& settings) {
    Cell first = ReadCell(cell0);
    Cell second = ReadCell(cell1);
    std::string firstText = PlainForReport(first.text);
    std::string secondText = PlainForReport(second.text);

    auto split = TakeBrackets(firstText);
    std::string transcription = std::move(split.groups);
    // Brackets are taken from the first cell; only when it has none are the second cell's taken
    // out.
    if (transcription.empty()) {
        auto other = TakeBrackets(secondText);
        transcription = std::move(other.groups);
        secondText = std::move(other.text);
    } else {
        firstText = std::move(split.text);
    }

    const std::string& native = settings.columnSwap ? secondText : firstText;
    const std::string& other = settings.columnSwap ? firstText : secondText;
    const Cell& otherCell = settings.columnSwap ? first : second;
    std::string_view otherWhole = settings.columnSwap ? cell0 : cell1;
    // Foreign needs both the settings' character set on the other cell and a Latin majority in its
    // whole text, suffixes included.
    bool foreign = otherCell.charset == settings.foreignCharset && LatinMajority(otherWhole);

    std::string line;
    line.reserve(native.size() + other.size() + transcription.size() + 32);
    // Example: prefix "|1" and number 3 give "|1:P:3|1:NR:...|1:NR2:...|1:T:..." on one line.
    line.append(prefix).append(":P:").append(std::to_string(runningNumber));
    line.append(prefix).append(":NR:").append(native);
    line.append(prefix).append(foreign ? ":NF:" : ":NR2:").append(other);
    line.append(prefix).append(":T:").append(transcription).append("\n");
    if (!out.Write(line)) return kWordRecordWriteFailed;
    ++runningNumber;
    return 0;
}

}  // namespace tamarel
