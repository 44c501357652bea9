/*
 * Fills a report template with the field lines of a report data text and passes the result to a
 * writer in pieces. Run applies the charset lists, then Scan rewrites each marker: a field name
 * becomes a kFieldMark-framed placeholder, a section boundary the byte of its number, and DATE,
 * TIME and EOP their texts. FillFromData reads the data: a "|0:" line fills a global field, a
 * "|n:" line appends a filled copy of section n's body, and Flush then drops leftover section
 * bodies and unfilled placeholders and writes the rest. The template left after the data goes out
 * last; MakeReportFiles adds file reading, line-end conversion and a renamed temporary file.
 */
#include "model/reports/report_engine.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

#include "model/language/codepage.h"

namespace tamarel {
namespace {

constexpr char kDefaultMarker = '#';
constexpr char kFieldMark = '\x0B';   // placeholder: kFieldMark, name, kFieldMark
constexpr int kRtfSectionLimit = 9;   // sections 1..8
constexpr int kTextSectionLimit = 8;  // sections 1..7: chr(8) may be a plain text's own byte
constexpr std::size_t kPieceSize = 4096;
constexpr std::size_t npos = std::string::npos;

// Tests ASCII ranges only, so cp1251 letters above 127 are not kept in a cleaned name.
bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Word processors slip formatting into a marker ("{\b Na}me"); keep what a name can be made of
// and drop each control group or control word up to the blank or brace that ends it.
std::string CleanMarkerName(std::string_view name) {
    // Example "{\b Na}me": the brace at 0 skips to the blank at 3, "Na" is kept, the lone "}" is
    // dropped and "me" is kept, giving "Name".
    std::string clean;
    std::size_t i = 0;
    while (i < name.size()) {
        char c = name[i];
        if (IsAsciiAlnum(c) || c == '_') {
            clean.push_back(c);
            ++i;
        } else if (c == '{' || c == '\\') {
            // Every blank and brace before i is already gone, so searching from i finds the
            // name's first one.
            std::size_t end = name.find(' ', i);
            // With no blank left, the closing brace ends the control word; with neither, only this
            // one byte is skipped.
            if (end == npos) end = name.find('}', i);
            i = end == npos ? i + 1 : end + 1;
        } else {
            ++i;
        }
    }
    return clean;
}

// The section number of a boundary marker name ("D3" or "3D"), or nothing for other names.
std::optional<int> SectionNumberOf(std::string_view name) {
    // Byte-order comparison: names from "D1" up to "D9" pass and only the byte after "D" is read,
    // so "D3" gives 3; "D0" and "DATE" fall outside.
    if (name > "D0" && name <= "D9") return name[1] - '0';
    // Names from "1D" to "9D" by byte order; the leading digits are read, so "3D" gives 3 and
    // "12D" gives 12, which Scan rejects as out of range.
    if (name > "0D" && name <= "9D") {
        int number = 0;
        for (std::size_t i = 0; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) {
            number = number * 10 + (name[i] - '0');
            if (number > 255) break;  // far out of range already
        }
        return number;
    }
    return std::nullopt;
}

// Replaces non-overlapping occurrences left to right into a new string; the search resumes behind
// each match, so text inserted from `to` is never searched again. An empty `from` is ignored, and
// no match leaves `text` uncopied.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::size_t at = text.find(from);
    if (at == npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    for (; at != npos; at = text.find(from, done)) {
        out.append(text, done, at - done);
        out.append(to);
        done = at + from.size();
    }
    out.append(text, done);
    text = std::move(out);
}

// Splits on each "#" and keeps empty entries: "a#b" gives "a" and "b", "a#" gives "a" and an empty
// entry, a list without "#" one entry.
std::vector<std::string_view> SplitEntries(std::string_view list) {
    std::vector<std::string_view> entries;
    for (;;) {
        std::size_t hash = list.find('#');
        entries.push_back(list.substr(0, hash));
        if (hash == npos) return entries;
        list.remove_prefix(hash + 1);
    }
}

// Entries pair by index; extra entries of the longer list are ignored and identical pairs skipped.
// Each pair runs over the whole text after the ones before it, so it also sees text an earlier
// pair wrote.
void ApplyCharsetLists(std::string& text, const CharsetLists& lists) {
    auto from = SplitEntries(lists.from);
    auto to = SplitEntries(lists.to);
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i] != to[i]) ReplaceAll(text, from[i], to[i]);
}

// Scan and the filling steps build the same framing, so a field fills a placeholder only when its
// name equals the cleaned marker name byte for byte.
std::string Placeholder(std::string_view name) {
    std::string mark;
    mark.reserve(name.size() + 2);
    mark.push_back(kFieldMark);
    mark.append(name);
    mark.push_back(kFieldMark);
    return mark;
}

// `name` views into the data line being parsed, so a Field is valid only until ParseFields handles
// the next line.
struct Field {
    std::string_view name;
    std::string value;  // escaped for the report
};

// Consumes `template_` from the front: text before the sections moves into `produced_`, while
// section bodies stay in `template_` and are copied once per data line. `produced_` holds output
// not yet written; each Flush empties it.
class Engine {
  public:
    Engine(std::string_view templateText, const ReportOptions& options,
           const ReportPieceWriter& write)
        : template_(templateText), options_(options), write_(write) {
        rtf_ = template_.starts_with("{\\rtf");
        limit_ = rtf_ ? kRtfSectionLimit : kTextSectionLimit;
        // Bytes Flush treats as span marks: each section byte below limit_, and kFieldMark, which
        // is 11 and so above every section byte.
        for (int n = 1; n < limit_; ++n) isMark_[n] = true;
        isMark_[static_cast<unsigned char>(kFieldMark)] = true;
    }

    ReportResult Run(std::string_view data) {
        ReportResult result;
        ApplyCharsetLists(template_, options_.charsets);
        if (!Scan()) {
            result.error = kReportStructureError;
            return result;
        }
        result.error = FillFromData(data, result.linesRead);
        if (!result.error.empty()) return result;
        // The rest of the template follows the last data line; Flush drops the section bodies
        // still in it, so with no section lines only text outside sections is written.
        produced_.append(template_);
        template_.clear();
        if (!Flush()) result.error = kReportWriteError;
        return result;
    }

  private:
    // Turns markers into placeholders and section markers; false on a structure error.
    bool Scan() {
        std::string out;
        out.reserve(template_.size());
        char marker = kDefaultMarker;
        std::size_t pos = 0;
        for (;;) {
            std::size_t open = template_.find(marker, pos);
            if (open == npos) break;
            std::size_t close = template_.find(marker, open + 1);
            if (close == npos) return false;
            out.append(template_, pos, open - pos);
            pos = close + 1;
            std::string_view name(template_.data() + open + 1, close - open - 1);

            if (name.starts_with("FONT=")) {
                name.remove_prefix(5);
                // The FONT= name then goes on as an ordinary marker name, so its placeholder is
                // removed at flush unless a data field has that name.
                if (options_.installFont) options_.installFont(name);
            }
            if (name.size() == 2 && name[0] == '@') {
                // "#@$#" makes "$" the marker from here on; the directive itself writes nothing.
                marker = name[1];
                continue;
            }
            if (name.empty()) {
                // Two markers in a row put the RTF escape of '#' into the output.
                out.append("\\'23");
                continue;
            }
            std::string clean(name);
            // A name holding an RTF hex escape is kept whole, formatting bytes included, in its
            // placeholder.
            if (name.find("\\'") == npos) clean = CleanMarkerName(name);

            if (auto section = SectionNumberOf(clean)) {
                // Section 0 and numbers at or above limit_ are structure errors; the boundary
                // becomes the single byte of its number.
                if (*section < 1 || *section >= limit_) return false;
                out.push_back(static_cast<char>(*section));
                if (rtf_) pos = DropAfterSectionMarker(pos, marker, out);
            } else if (clean == "DATE") {
                out.append(options_.date);
            } else if (clean == "TIME") {
                out.append(options_.time);
            } else if (clean == "EOP") {
                out.append(rtf_ ? "{\\page}" : "\f");
            } else {
                out.append(Placeholder(clean));
            }
        }
        out.append(template_, pos);
        template_ = std::move(out);
        return true;
    }

    // A word processor leaves the rest of the marker's formatting after a section marker; it
    // would repeat with every copy of the section, so it goes, up to the next brace (kept) or
    // the next marker. A brace right after the marker ends the marker's own group, and the drop
    // starts behind it. When the dropped text opens a group ("{\b #D1#}{\f0 \par }"), that
    // first brace goes with it and the kept one closes the marker's group instead: keeping both
    // would leave one brace too many in every copy of the section. Returns where the template
    // goes on.
    std::size_t DropAfterSectionMarker(std::size_t pos, char marker, std::string& out) const {
        const bool endsGroup = pos < template_.size() && template_[pos] == '}';
        const std::size_t from = endsGroup ? pos + 1 : pos;
        // npos is the largest size_t, so min yields whichever of brace or marker comes first, and
        // npos only when neither is found.
        const std::size_t stop = std::min(template_.find('}', from), template_.find(marker, from));
        if (stop == npos) return pos;
        // Example "{\b #D1#}\par }": the brace after the marker is skipped, no "{" comes before
        // the last brace, so one "}" is written back, "\par " is dropped and the template goes on
        // at the last brace.
        if (endsGroup && template_.find('{', from) >= stop) out.push_back('}');
        return stop;
    }

    // Reads the data lines; returns the error message, empty when all went well.
    std::string FillFromData(std::string_view data, int& linesRead) {
        // `dos` recodes every line after a "|DOS:" line, a "|WIN:" line included, before it is
        // read; `previous` is the section of the last global or added section line, 0 at first.
        bool dos = false;
        int previous = 0;
        std::string recoded;
        std::vector<Field> fields;
        std::size_t start = 0;
        while (start < data.size()) {
            std::size_t end = data.find('\n', start);
            if (end == npos) end = data.size();
            std::string_view line = data.substr(start, end - start);
            start = end + 1;
            ++linesRead;
            // Progress sees every line, comments and blank lines included, before it is parsed.
            if (options_.progress && options_.progress(linesRead))
                return std::string(kReportStopped);
            if (dos) {
                recoded = Recode(CodePage::Cp866, CodePage::Cp1251, line);
                line = recoded;
            }
            if (line.empty() || line[0] == '#') continue;
            if (line.starts_with("|DOS:")) {
                dos = true;
                continue;
            }
            if (line.starts_with("|WIN:")) {
                dos = false;
                continue;
            }
            std::string_view head = line.substr(0, 3);
            // Byte-order test for "|d:" with a digit d: "|1:" passes, "|x:" does not.
            if (head < "|0:" || head > "|9:") continue;  // not a field line
            int section = line[1] - '0';
            // A section the template cannot have, such as "|8:" for a text template or "|9:" for
            // RTF, stops the report.
            if (section >= limit_) return std::string(kReportStructureError);
            ParseFields(line, head, fields);
            if (section == 0) {
                if (!fields.empty()) SetGlobal(fields.front());
            } else {
                auto outcome = AddSection(section, previous, fields);
                if (outcome == SectionOutcome::WriteFailed) return std::string(kReportWriteError);
                // A section missing from the template is skipped without changing `previous`.
                if (outcome == SectionOutcome::NoSuchSection) continue;
            }
            previous = section;
        }
        return {};
    }

    // Fields repeat the line's head: "|1:Word:cat|1:Tr:dog" gives Word=cat and Tr=dog. A value
    // runs to the next head, so it may hold ":"; parsing stops at a name without ":" or an empty
    // name.
    void ParseFields(std::string_view line, std::string_view head, std::vector<Field>& fields) {
        fields.clear();
        std::size_t pos = head.size();
        while (pos < line.size()) {
            std::size_t colon = line.find(':', pos);
            if (colon == npos || colon == pos) break;
            std::size_t next = line.find(head, colon + 1);
            std::string_view value = line.substr(colon + 1, next == npos ? npos : next - colon - 1);
            fields.push_back({line.substr(pos, colon - pos), EscapeValue(value)});
            if (next == npos) break;
            pos = next + head.size();
        }
    }

    std::string EscapeValue(std::string_view value) const {
        std::string out;
        out.reserve(value.size() + 8);
        for (std::size_t i = 0; i < value.size(); ++i) {
            char c = value[i];
            // "|EOL:" becomes a line or paragraph break and "|EOP:" a page break; i skips the
            // code's other four bytes.
            if (c == '|' && value.substr(i).starts_with("|EOL:")) {
                out.append(rtf_ ? "{\\par}" : "\n");
                i += 4;
            } else if (c == '|' && value.substr(i).starts_with("|EOP:")) {
                out.append(rtf_ ? "{\\page}" : "\f");
                i += 4;
            } else if (rtf_ && c == '\\') {
                // In RTF, backslash and braces become hex escapes so a value cannot start a
                // control word or group.
                out.append("\\'5C");
            } else if (rtf_ && c == '{') {
                out.append("\\'7B");
            } else if (rtf_ && c == '}') {
                out.append("\\'7D");
            } else {
                out.push_back(c);
            }
        }
        return out;
    }

    // A placeholder not yet in `produced_` brings the template forward through its first
    // occurrence, up to the next section marker or the end. A global lying behind the sections
    // belongs after the section lines: filling it moves those sections out of the template, and
    // later section lines no longer find them.
    void SetGlobal(const Field& field) {
        std::string mark = Placeholder(field.name);
        if (produced_.find(mark) == npos) {
            std::size_t at = template_.find(mark);
            if (at != npos) {
                std::size_t cut = FindSectionMarker(at);
                MoveTemplateToProduced(cut == npos ? template_.size() : cut);
            }
        }
        ReplaceAll(produced_, mark, field.value);
    }

    enum class SectionOutcome { Added, NoSuchSection, WriteFailed };

    SectionOutcome AddSection(int section, int previous, const std::vector<Field>& fields) {
        const char mark = static_cast<char>(section);
        std::size_t first = template_.find(mark);
        if (first == npos) return SectionOutcome::NoSuchSection;
        std::size_t second = template_.find(mark, first + 1);
        if (second == npos) return SectionOutcome::NoSuchSection;
        if (previous == 0) {
            // Entering the sections: the template text before them comes first. That is the
            // text before section 1; a template without section 1 would otherwise put its
            // header after the report's body, so then it is the text before this section.
            std::size_t cut = section == 1 ? first : template_.find('\x01');
            if (cut == npos) cut = first;
            // Copied before the move, which shifts `first` and `second`.
            std::string body = template_.substr(first + 1, second - first - 1);
            MoveTemplateToProduced(cut);
            produced_.append(body);
        } else {
            produced_.append(template_, first + 1, second - first - 1);
        }
        for (const auto& field : fields)
            ReplaceAll(produced_, Placeholder(field.name), field.value);
        return Flush() ? SectionOutcome::Added : SectionOutcome::WriteFailed;
    }

    std::size_t FindSectionMarker(std::size_t from) const {
        for (std::size_t i = from; i < template_.size(); ++i) {
            auto c = static_cast<unsigned char>(template_[i]);
            if (c >= 1 && c < static_cast<unsigned>(limit_)) return i;
        }
        return npos;
    }

    void MoveTemplateToProduced(std::size_t count) {
        produced_.append(template_, 0, count);
        template_.erase(0, count);
    }

    // Unused section bodies and unfilled fields vanish; the rest goes to the writer.
    bool Flush() {
        // A mark byte opens a span ending at the next equal byte; the span, marks and any other
        // marks inside included, is dropped. "A", kFieldMark, "x", kFieldMark, "B" becomes "AB"; a
        // mark without partner is dropped alone.
        std::string out;
        out.reserve(produced_.size());
        std::size_t i = 0;
        const std::size_t size = produced_.size();
        while (i < size) {
            std::size_t plain = i;
            while (plain < size && !isMark_[static_cast<unsigned char>(produced_[plain])]) ++plain;
            out.append(produced_, i, plain - i);
            if (plain == size) break;
            std::size_t pair = produced_.find(produced_[plain], plain + 1);
            i = pair == npos ? plain + 1 : pair + 1;
        }
        produced_.clear();
        for (std::size_t at = 0; at < out.size(); at += kPieceSize) {
            if (!write_(std::string_view(out).substr(at, kPieceSize))) return false;
        }
        return true;
    }

    // `options_` and `write_` are references, so both must outlive the engine; MakeReport keeps
    // them alive for the whole Run.
    std::string template_;
    std::string produced_;
    const ReportOptions& options_;
    const ReportPieceWriter& write_;
    bool rtf_ = false;
    int limit_ = kTextSectionLimit;
    std::array<bool, 256> isMark_{};
};

// Text mode reading: CR LF becomes LF.
std::string FromTextMode(std::string bytes) {
    if (bytes.find('\r') == npos) return bytes;
    ReplaceAll(bytes, "\r\n", "\n");
    return bytes;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    std::array<char, 65536> block;
    // The last short block fails the read but still has gcount bytes, appended before the loop
    // ends; end of file is no error, only bad() is.
    while (in.read(block.data(), block.size()) || in.gcount() > 0) {
        bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

CharsetLists ThemeCharsetLists(int translationCharset, int foreignCharset) {
    // Entry 1 turns native "\fcharset0" into the translation set, entry 2 foreign "\fcharset238"
    // into the foreign set; a foreign set of 238 makes the second pair equal, so it is skipped.
    return {"\\fcharset0#\\fcharset238", "\\fcharset" + std::to_string(translationCharset) +
                                             "#\\fcharset" + std::to_string(foreignCharset)};
}

std::string ReportDateText(const LocalDateTime& now) {
    char text[32];
    // Zero-padded: day 5 and month 3 print as "05" and "03".
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", now.date.day, now.date.month, now.date.year);
    return text;
}

std::string ReportTimeText(const LocalDateTime& now) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", now.hour, now.minute);
    return text;
}

ReportResult MakeReport(std::string_view templateText, std::string_view data,
                        const ReportOptions& options, const ReportPieceWriter& write) {
    return Engine(templateText, options, write).Run(data);
}

ReportResult MakeReportFiles(const std::filesystem::path& dataFile,
                             const std::filesystem::path& templateFile,
                             const std::filesystem::path& reportFile,
                             const ReportOptions& options) {
    ReportResult result;
    auto templateText = ReadWholeFile(templateFile);
    if (!templateText) {
        result.error = kReportTemplateNotOpened;
        return result;
    }
    auto data = ReadWholeFile(dataFile);
    if (!data) {
        result.error = kReportDataNotOpened;
        return result;
    }
    std::error_code ec;
    std::filesystem::path partial = reportFile;
    partial += ".part";
    std::ofstream out;
    // A directory at the report path leaves the stream closed, reported as kReportFileNotOpened.
    if (!std::filesystem::is_directory(reportFile, ec))
        out.open(partial, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        result.error = kReportFileNotOpened;
        return result;
    }

    std::string crlf;
    // Each piece is turned from LF to CR LF in one reused buffer; false once the stream has
    // failed.
    auto write = [&](std::string_view piece) {
        crlf.clear();
        for (char c : piece) {
            if (c == '\n') crlf.push_back('\r');
            crlf.push_back(c);
        }
        out.write(crlf.data(), static_cast<std::streamsize>(crlf.size()));
        return static_cast<bool>(out);
    };
    result = MakeReport(FromTextMode(std::move(*templateText)), FromTextMode(std::move(*data)),
                        options, write);
    out.close();
    // Closing flushes buffered bytes, so a write failure may show only now.
    if (result.ok() && out.fail()) result.error = kReportWriteError;
    if (result.ok()) {
        std::filesystem::rename(partial, reportFile, ec);
        if (ec) result.error = kReportWriteError;
    }
    // Any failure, a stopped report included, removes the partial file.
    if (!result.ok()) std::filesystem::remove(partial, ec);
    return result;
}

}  // namespace tamarel
