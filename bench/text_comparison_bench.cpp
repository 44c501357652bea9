// Comparing a reference text with an answer of 5 000 words each, as the text exercise does
// after every step into a comparison (and twice when an exercise file is opened). The goal is
// under 50 ms. Words come from a vocabulary of 2 000 with ordinary prose frequencies (a few
// words very common), so many word pairs are equal, the case that makes a comparison slow.
//
//   build/bench/text_comparison_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/exercises/text_comparison.h"

namespace tamarel {
namespace {

constexpr int kWords = 5000;
constexpr int kVocabulary = 2000;

std::vector<std::string> Vocabulary() {
    std::vector<std::string> words;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(2, 10), letter('a', 'z');
    for (int i = 0; i < kVocabulary; ++i) {
        std::string word;
        for (int n = length(random); n > 0; --n) word += static_cast<char>(letter(random));
        words.push_back(word + std::to_string(i));  // distinct
    }
    return words;
}

// Word numbers drawn with Zipf frequencies (the n-th word about 1/n as often as the first).
std::vector<int> ZipfText(std::mt19937& random, int count) {
    std::vector<double> weights;
    for (int i = 1; i <= kVocabulary; ++i) weights.push_back(1.0 / i);
    std::discrete_distribution<int> draw(weights.begin(), weights.end());
    std::vector<int> text;
    for (int i = 0; i < count; ++i) text.push_back(draw(random));
    return text;
}

std::string Join(const std::vector<int>& text, const std::vector<std::string>& vocabulary) {
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        joined += vocabulary[text[i]];
        joined += i % 12 == 11 ? ". " : " ";
    }
    return joined;
}

// An answer that keeps most of the reference: every fifth word replaced or moved.
std::vector<int> Edited(const std::vector<int>& reference, std::mt19937& random) {
    std::vector<int> answer = reference;
    std::uniform_int_distribution<int> word(0, kVocabulary - 1), place(0, kWords - 1);
    for (int i = 0; i < kWords / 5; ++i) {
        if (i % 2 == 0)
            answer[place(random)] = word(random);
        else
            std::swap(answer[place(random)], answer[place(random)]);
    }
    return answer;
}

void CompareTwoTexts(benchmark::State& state, bool related) {
    const std::vector<std::string> vocabulary = Vocabulary();
    std::mt19937 random(11);
    const std::vector<int> reference = ZipfText(random, kWords);
    const std::vector<int> answer = related ? Edited(reference, random) : ZipfText(random, kWords);
    const std::string referenceText = Join(reference, vocabulary);
    const std::string answerText = Join(answer, vocabulary);
    for (auto _ : state) {
        ComparedTexts compared = CompareTexts(referenceText, answerText);
        benchmark::DoNotOptimize(compared);
    }
}

// A translation close to the reference: long shared runs.
void BM_CompareTexts_CloseAnswer(benchmark::State& state) {
    CompareTwoTexts(state, true);
}
// Two unrelated texts over the same words: short shared runs, the most splitting.
void BM_CompareTexts_UnrelatedAnswer(benchmark::State& state) {
    CompareTwoTexts(state, false);
}

BENCHMARK(BM_CompareTexts_CloseAnswer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareTexts_UnrelatedAnswer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamarel

BENCHMARK_MAIN();
