// A word list of 10 000 records through the theme-printing template; the goal is under 200 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/language/cp1251_literal.h"
#include "model/reports/report_engine.h"

namespace {

using namespace tamarel;

// Times the theme-printing report over 10 000 generated records, once with the template and data
// in memory and the output only counted, and once through files in a temporary folder. The
// template is data/tlpic.rtf, two folders up from this source file's compile-time path. The data
// holds header fields on lines of |0: fields, then one line of |1: fields per record.
constexpr int kRecords = 10000;

const std::filesystem::path kTemplate =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "tlpic.rtf";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The whole file is read through stream iterators; a file that cannot be opened gives an empty
    // string.
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string WordListData() {
    std::string data = "|0:Ttl:Search|0:Theme:Home\n|0:TtlLeft:" + std::string("Перевод"_cp1251) +
                       "\n|0:TtlRight:" + std::string("Слово"_cp1251) +
                       "\n|0:filterttl:F\n|0:themettl:T\n";
    const std::string native(std::string("доброе утро; добрый день|привет"_cp1251));
    // Records are numbered from 1 to 10 000 in their P field.
    for (int i = 1; i <= kRecords; ++i) {
        data += "|1:P:" + std::to_string(i) + "|1:NR:" + native + " " + std::to_string(i) +
                "|1:NF:good morning {" + std::to_string(i) +
                "}|1:T:[g\xB5"
                "d \x92m\xA9\xB7n\xB1\x86]\n";
    }
    return data;
}

ReportOptions Options() {
    ReportOptions options;
    options.date = "07.03.2024";
    options.time = "09:05";
    options.charsets = ThemeCharsetLists(204, 0);
    return options;
}

void BM_WordListInMemory(benchmark::State& state) {
    const std::string tpl = ReadFile(kTemplate);
    const std::string data = WordListData();
    const auto options = Options();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The count is reset each round, so the counter holds the size of one report.
        bytes = 0;
        // The sink returns true for every piece and only adds up its length, so no output is
        // stored.
        auto result = MakeReport(tpl, data, options, [&](std::string_view piece) {
            bytes += piece.size();
            return true;
        });
        if (!result.ok()) state.SkipWithError("report failed");
    }
    state.counters["report_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WordListInMemory)->Unit(benchmark::kMillisecond);

void BM_WordListThroughFiles(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "tamarel_report_bench";
    std::filesystem::create_directories(folder);
    const std::string data = WordListData();
    // The data file is written once before timing, and each round reads it back.
    std::ofstream(folder / "TLdat.tmp", std::ios::binary).write(data.data(), data.size());
    const auto options = Options();
    for (auto _ : state) {
        auto result =
            MakeReportFiles(folder / "TLdat.tmp", kTemplate, folder / "TLrep.rtf", options);
        if (!result.ok()) state.SkipWithError("report failed");
    }
    // This removes the folder with the data file and the report written into it.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WordListThroughFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
