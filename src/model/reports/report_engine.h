// The report engine: fills a report template with the values of a report data file.
//
// A template is an RTF file (it begins with "{\rtf") or a plain text file whose markers,
// "#name#", name fields, section boundaries and a few directives. The data file is a list of
// field lines ("|0:" global, "|1:".."|8:" one instance of a section each). README.md beside this
// file walks through the flow. Everything here is cp1251 bytes; nothing throws.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "model/language/cp1251_literal.h"
#include "model/shell/clock.h"

namespace tamarel {

// The engine's own messages; fixed Russian texts, not language texts.
inline constexpr std::string_view kReportTemplateNotOpened = "Не открыт файл шаблона"_cp1251;
inline constexpr std::string_view kReportDataNotOpened = "Не открыт файл данных"_cp1251;
inline constexpr std::string_view kReportFileNotOpened =
    "Не открыт файл отчета.\nВОЗМОЖНО НЕ ЗАКРЫТ СТАРЫЙ ОТЧЕТ."_cp1251;
inline constexpr std::string_view kReportStructureError =
    "Ошибка в структуре файла шаблона и/или данных"_cp1251;
inline constexpr std::string_view kReportStopped = "Создание отчета прервано"_cp1251;
inline constexpr std::string_view kReportWriteError = "Ошибка записи в файл отчета"_cp1251;

// Text replaced in the template before anything else: entry i of `from` becomes entry i of `to`,
// entries separated by "#", applied one entry after the other. Templates write "\fcharset0" for
// fonts of native text and "\fcharset238" for fonts of foreign text.
struct CharsetLists {
    std::string from = "\\fcharset0";
    std::string to = "\\fcharset204";
};

// The lists a print command uses: native fonts get the theme's translation character set,
// foreign fonts its foreign character set.
CharsetLists ThemeCharsetLists(int translationCharset, int foreignCharset);

struct ReportOptions {
    std::string date;  // replaces the DATE marker: "dd.mm.yyyy"
    std::string time;  // replaces the TIME marker: "hh:mm"
    CharsetLists charsets;
    // Called after every data line read with the count so far; returning true stops the report.
    std::function<bool(int linesRead)> progress;
    // Called with the file name of every FONT= marker, during the template scan. Whether the
    // font could be installed does not matter to the report.
    std::function<void(std::string_view fontFile)> installFont;
};

// DATE and TIME texts of a moment.
std::string ReportDateText(const LocalDateTime& now);
std::string ReportTimeText(const LocalDateTime& now);

struct ReportResult {
    int linesRead = 0;  // data lines read, also when the report failed
    std::string error;  // one of the messages above; empty when the report is complete
    bool ok() const { return error.empty(); }
};

// Receives the report in pieces of at most 4096 bytes; returns false when a piece could not be
// written, which ends the report with kReportWriteError.
using ReportPieceWriter = std::function<bool(std::string_view piece)>;

// Fills `templateText` with `data` (both as read, line ends "\n"). On an error the writer may
// already have received part of the report; the caller discards it.
ReportResult MakeReport(std::string_view templateText, std::string_view data,
                        const ReportOptions& options, const ReportPieceWriter& write);

// The same over files. Template and data are read as text (CR LF becomes LF), the report is
// written as text (LF becomes CR LF). The report is built in a temporary file beside
// `reportFile` and renamed over it only when complete: after a failure `reportFile` is what it
// was before, and no partial report is left.
ReportResult MakeReportFiles(const std::filesystem::path& dataFile,
                             const std::filesystem::path& templateFile,
                             const std::filesystem::path& reportFile, const ReportOptions& options);

}  // namespace tamarel
