// Writing report data files: the field lines that the report engine reads.
//
// A word-list report (theme printing, search results, the Podkid list) is four title lines
// from WriteReportTitles and then one WriteWordRecord line per word pair; the search results
// begin with WriteSearchReportHeader.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace tamarel {

// Where data lines go.
class ReportDataOut {
  public:
    virtual ~ReportDataOut() = default;
    // False when the bytes could not be written.
    virtual bool Write(std::string_view bytes) = 0;
};

// A data file on disk, created or emptied by Open and written as the bytes are given.
class ReportDataFile : public ReportDataOut {
  public:
    bool Open(const std::filesystem::path& file);
    bool Write(std::string_view bytes) override;
    // False when anything written since Open was lost.
    bool Close();

  private:
    std::ofstream out_;
};

// The language texts of the title lines (texts 182, 183, 185 and 186).
struct ReportTitleTexts {
    std::string column0Title;  // over column 0 of the learning grid while the swap is off
    std::string column1Title;
    std::string filterTitle;
    std::string themeTitle;
};

// Writes the global title lines and returns the section prefix of the records: "|2" while the
// learning grid's columns are swapped, else "|1".
std::string WriteReportTitles(ReportDataOut& out, bool columnSwap, const ReportTitleTexts& texts);

// The global lines a search report writes before its titles.
struct SearchReportHeader {
    std::string title;       // language text 184
    std::string searchText;  // as typed, in the bytes the search compared
    std::string theme;       // the current theme's name, or language text 180
    std::string wordOnly;    // language text 181 when whole words were searched, else empty
};

// Writes "Ttl", the search text, "Theme" and "WordOnly" as global lines. The search text takes
// the font of the text it holds: "Filter" (native font) for native text, "FilterF" (foreign
// font) when it is mostly Latin letters, the same test that puts a word record's foreign text
// under ":NF:". In the native (Cyrillic) font a German "Straße" would print as "StraЯe".
void WriteSearchReportHeader(ReportDataOut& out, const SearchReportHeader& header);

// A text as a field value: markup goes, "|" line breaks become the data file's line breaks.
std::string PlainForReport(std::string_view text);

inline constexpr int kWordRecordWriteFailed = 11;

struct WordRecordSettings {
    bool columnSwap = false;   // the learning grid's column swap
    int foreignCharset = 238;  // the foreign character set of the settings
};

// Writes one word pair as one data line: running number, native text, the other text (":NF:"
// when it is foreign text in the foreign character set, else ":NR2:") and the transcription.
// The cells are grid cells as the search and the learning grid keep them: visible text, then
// hidden suffixes after chr(3) and chr(2) (chr(2) is followed by the cell's character set).
// Returns 0 and advances `runningNumber`, or kWordRecordWriteFailed and leaves it.
int WriteWordRecord(ReportDataOut& out, std::string_view cell0, std::string_view cell1,
                    std::string_view prefix, int& runningNumber,
                    const WordRecordSettings& settings);

}  // namespace tamarel
