// The look-up dictionary at its largest expected size: 200 000 generated entries (about 20 MB).
// Loading (with the peak heap use against the file size), a prefix search, a letters search,
// and adding an entry with the save that follows it.
//
//   build/bench/dictionary_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/dictionary/dictionary.h"
#include "model/dictionary/dictionary_entry.h"
#include "model/dictionary/dictionary_search.h"
#include "model/language/cp1251_literal.h"
#include "support/peak_heap.h"

namespace tamarel {
namespace {

// Times loading a generated dictionary of 200 000 entries, with its peak heap use per file byte, a
// prefix search and a letters search, and adding an entry followed by a save. DictionaryFile
// writes the source text once per process to a temporary path. Loaded keeps one dictionary for
// both searches, while the load and add-and-save benchmarks each build their own, so additions
// never reach the searched dictionary. main removes the source file after all benchmarks.
constexpr int kEntries = 200000;

// Headwords made of syllables so that their keys are distinct and sorted by construction;
// each line about 100 bytes, as a real entry with a short article.
const std::filesystem::path& DictionaryFile() {
    static const std::filesystem::path path = [] {
        const auto file = std::filesystem::temp_directory_path() /
                          ("tamarel-dictionary-bench-" + std::to_string(::getpid()) + ".txt");
        // There are twenty syllables in ascending order, each two letters long.
        static const char* const kSyllables[] = {"ba", "ce", "di", "fo", "gu", "ha", "ke",
                                                 "li", "mo", "nu", "pa", "re", "si", "to",
                                                 "vu", "wa", "xe", "yi", "zo", "zu"};
        // One article is shared by every entry, with its raw bytes and cp1251 texts written as
        // they are.
        const std::string article = std::string("[\xA4\x92wo\xB5] _n. 1) ") +
                                    std::string("слово, речь"_cp1251) + " 2) {fig.} " +
                                    std::string("обещание; честное слово"_cp1251) + " 3) {pl.} " +
                                    std::string("слова, текст песни"_cp1251);
        std::string text;
        // The reserve is about 110 bytes per entry, 22 000 000 in all, so the text is not
        // reallocated while it is built.
        text.reserve(kEntries * 110);
        for (int i = 0; i < kEntries; ++i) {
            std::string word;
            // The entry number is written in base 20, one syllable per digit, five digits with the
            // most significant first. For example, i = 21 gives the digits 0,0,0,1,1 and the word
            // bababacece. Because the syllables have equal length and ascend, the words ascend
            // with i, and 20^5 = 3 200 000 leaves room for all the entries.
            for (int n = i, k = 0; k < 5; ++k, n /= 20) word.insert(0, kSyllables[n % 20]);
            // Each line is the headword, two spaces, the article and a CR LF.
            text += word + "  " + article + "\r\n";
        }
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }();
    return path;
}

void BM_Load(benchmark::State& state) {
    const auto& path = DictionaryFile();
    const double fileBytes = static_cast<double>(std::filesystem::file_size(path));
    double peakRatio = 0;
    for (auto _ : state) {
        const std::size_t before = tamarel::bench::LiveHeapBytes();
        tamarel::bench::ResetPeakHeap();
        {
            Dictionary dictionary;
            benchmark::DoNotOptimize(dictionary.Load(path));
            // A peak of 60 MB over a 20 MB file would read 3.0.
            peakRatio = static_cast<double>(tamarel::bench::PeakHeapBytes() - before) / fileBytes;
        }
    }
    state.counters["peak_heap_per_file_byte"] = peakRatio;
    state.counters["MB"] = fileBytes / 1e6;
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

Dictionary& Loaded() {
    // The dictionary is loaded once on first use and shared by both searches, so their timings
    // exclude loading.
    static Dictionary dictionary = [] {
        Dictionary d;
        d.Load(DictionaryFile());
        return d;
    }();
    return dictionary;
}

void BM_PrefixSearch(benchmark::State& state) {
    Dictionary& dictionary = Loaded();
    std::size_t rows = 0;
    for (auto _ : state) {
        DictionarySearch search;
        DictSearchPrefix(dictionary, search, "Ba-Ceke");
        // Only the last iteration's count survives for the counter.
        rows = search.results.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PrefixSearch)->Unit(benchmark::kMicrosecond);

void BM_LettersSearch(benchmark::State& state) {
    Dictionary& dictionary = Loaded();
    std::size_t rows = 0;
    for (auto _ : state) {
        DictionarySearch search;
        DictSearchLetters(dictionary, search, "kmlz");
        rows = search.results.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LettersSearch)->Unit(benchmark::kMillisecond);

void BM_AddAndSave(benchmark::State& state) {
    Dictionary dictionary;
    dictionary.Load(DictionaryFile());
    // Saving goes to a separate path with "s" appended, so the shared source file stays as
    // generated.
    const auto saved = DictionaryFile().string() + "s";
    int n = 0;
    for (auto _ : state) {
        DictionarySearch search;
        // The counter makes each added headword new: baceke0, baceke1, and so on.
        AddToDictionary(dictionary, search, "baceke" + std::to_string(n++), "", "new");
        // A non-empty return is treated as a failed save.
        if (!dictionary.Save(saved).empty()) state.SkipWithError("save failed");
    }
    std::filesystem::remove(saved);
}
BENCHMARK(BM_AddAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamarel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(tamarel::DictionaryFile());
    return 0;
}
