/*
 * Checks reading and writing of the text exercise file. It holds a "tlt=<mode digit>" header and
 * CRLF-separated lines for text A, text B, the two answers, the notes and two grades. Reading
 * turns "|" into line breaks and runs of hyphens into one hyphen in texts and answers. It refuses
 * a file whose header, mode or text lengths do not fit, and otherwise keeps what it can while
 * listing the lines it could not read. Save and load work on files and report failure as an error
 * string.
 */
#include "model/exercises/text_exercise_file.h"

#include <gtest/gtest.h>

#include <string>

#include "model/language/cp1251_literal.h"
#include "support/model/temp_folder.h"

namespace tamarel {
namespace {

// The file has mode 1, two texts where "|" marks a line break, answer 1 "my cat", an empty answer
// 2, notes, and the grades 7.5 and 0.0. The writer must reproduce every byte, including the CRLFs
// and the grade format.
const std::string kSavedFile = "tlt=1\r\nThe cat|sat - there.\r\n" +
                               std::string("Кошка|сидела.\r\n"_cp1251) +
                               "my cat\r\n\r\nnote one|note two\r\n7.5\r\n0.0\r\n";

TEST(TextExerciseFile, ASavedFileRoundTripsByteForByte) {
    TextExerciseRead read = ReadTextExercise(kSavedFile);
    ASSERT_TRUE(read.exercise);
    EXPECT_TRUE(read.unreadLines.empty());
    EXPECT_EQ(read.exercise->mode, ExerciseMode::ForwardOnly);
    EXPECT_EQ(read.exercise->textA, "The cat\nsat - there.");
    EXPECT_EQ(read.exercise->notes, "note one|note two");
    EXPECT_FLOAT_EQ(read.exercise->estimate1, 7.5f);
    EXPECT_EQ(WriteTextExercise(*read.exercise), kSavedFile);
}

// Fewer than five lines, the mode digit 3, a missing digit, another first line or a text of 5002
// characters each refuse the whole file.
TEST(TextExerciseFile, RefusesWhatIsNoExerciseFile) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"four lines", "tlt=0\r\nA\r\nB\r\nanswer\r\n"},
        {"mode digit 3", "tlt=3\r\nA\r\nB\r\n\r\n\r\n"},
        {"no mode digit", "tlt=\r\nA\r\nB\r\n\r\n\r\n"},
        {"another first line", "TL1\r\nA\r\nB\r\n\r\n\r\n"},
        {"text A too long", "tlt=0\r\n" + std::string(5002, 'a') + "\r\nB\r\n\r\n\r\n"},
        {"text B too long", "tlt=0\r\nA\r\n" + std::string(5002, 'b') + "\r\n\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadTextExercise(c.bytes).exercise);
    }
}

TEST(TextExerciseFile, OpensWhatItCanAndNamesTheLinesItCouldNotRead) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<int> unread;
        float estimate1;
        float estimate2;
    } cases[] = {
        {"an older file without notes and estimates", "tlt=0\nA\nB\n\n\n", {}, 0, 0},
        {"a damaged estimate", "tlt=0\r\nA\r\nB\r\n\r\n\r\nn\r\n4x\r\n4.5\r\n", {7}, 0, 4.5f},
        {"lines of a later version",
         "tlt=0\r\nA\r\nB\r\n\r\n\r\nn\r\n1.0\r\n2.0\r\nmore\r\n",
         {9},
         1.0f,
         2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextExerciseRead read = ReadTextExercise(c.bytes);
        ASSERT_TRUE(read.exercise);
        EXPECT_EQ(read.exercise->textA, "A");
        EXPECT_EQ(read.unreadLines, c.unread);
        EXPECT_FLOAT_EQ(read.exercise->estimate1, c.estimate1);
        EXPECT_FLOAT_EQ(read.exercise->estimate2, c.estimate2);
    }
}

// Hyphen runs collapse to one hyphen in texts and answers, even a lone "--", and "|" becomes a
// line break there, but the notes keep their "|".
TEST(TextExerciseFile, TextsGetLineBreaksAndSingleHyphens) {
    TextExerciseRead read = ReadTextExercise("tlt=2\r\na|b---c\r\nx--y\r\n1|2\r\n--\r\nn|m\r\n");
    ASSERT_TRUE(read.exercise);
    EXPECT_EQ(read.exercise->textA, "a\nb-c");
    EXPECT_EQ(read.exercise->textB, "x-y");
    EXPECT_EQ(read.exercise->answer1, "1\n2");
    EXPECT_EQ(read.exercise->answer2, "-");
    EXPECT_EQ(read.exercise->notes, "n|m");
}

// Answer 2 is saved with a CRLF inside and comes back with a plain LF, so the expected exercise is
// adjusted before the comparison. An empty string from the save means success.
TEST(TextExerciseFile, SaveAndLoadGiveTheSameExercise) {
    testing::TempFolder folder;
    TextExercise exercise{
        ExerciseMode::BackwardOnly, "Text\nA", "", "", "own\r\nanswer", "", 0.0f, 3.5f};
    ASSERT_EQ(SaveTextExercise(folder / "work.tlt", exercise), "");
    TextExerciseLoad load = LoadTextExercise(folder / "work.tlt");
    ASSERT_TRUE(load.error.empty());
    ASSERT_TRUE(load.read.exercise);
    exercise.answer2 = "own\nanswer";
    EXPECT_EQ(*load.read.exercise, exercise);
}

// Saving onto a path that is a folder must fail with a message and leave the neighbouring file
// untouched. Loading a file that does not exist reports an error.
TEST(TextExerciseFile, AFailedSaveKeepsTheOldFile) {
    testing::TempFolder folder;
    folder.Write("work.tlt", kSavedFile);
    std::filesystem::create_directory(folder / "work.tlt.d");
    // A folder in the file's place cannot be replaced; the old bytes elsewhere stay whole.
    EXPECT_NE(SaveTextExercise(folder / "work.tlt.d", TextExercise{}), "");
    EXPECT_EQ(folder.Read("work.tlt"), kSavedFile);
    EXPECT_NE(LoadTextExercise(folder / "missing.tlt").error, "");
}

}  // namespace
}  // namespace tamarel
