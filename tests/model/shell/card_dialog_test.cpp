/*
 * Checks the card dialog's helpers as plain functions, with no dialog on screen. One helper picks
 * the type list and its selected item from the run order, the text-linked flag and the headword's
 * marker. The OK step builds the stored headword value from the fields, and filling reads such a
 * value, or the reader's selection, back into fields. Filling and assembling must undo each other
 * for a text-linked value, so the two are tested together. Further helpers store an external file
 * path, switch keyboard layouts and treat a typed '#'.
 */
#include "model/shell/card_dialog.h"

#include <gtest/gtest.h>

#include "model/language/codepage.h"

namespace tamarel {
namespace {

// The card dialog's fields with only the headword typed.
CardDialogFields Headword(std::string text) {
    CardDialogFields fields;
    fields.headword = std::move(text);
    return fields;
}

// The marker after '#' picks the selected item, and the run order decides which captions the list
// shows and in what order. For run order 0 the list is {0, 4, 1}, so "go" selects 0, "go#1"
// selects 1 and "go#t" selects 2. Run order 3 gives the same list as run order 1, run order 4
// leaves one caption, and a text-linked card always shows caption 3 alone.
TEST(CardDialog, TypeListFollowsTheRunOrderAndTheMarker) {
    struct Case {
        int runOrder;
        bool textLinked;
        std::string_view headword;
        std::vector<int> captions;
        int selected;
    };
    const Case cases[] = {
        {0, false, "go", {0, 4, 1}, 0},   {0, false, "go#1", {0, 4, 1}, 1},
        {0, false, "go#t", {0, 4, 1}, 2}, {1, false, "go", {1, 0, 4}, 0},
        {1, false, "go#", {1, 0, 4}, 1},  {2, false, "go#1", {2, 0, 4}, 2},
        {3, false, "go#", {1, 0, 4}, 1},  {4, false, "go#1", {4}, 0},
        {0, true, "go#1-2#3-4", {3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.runOrder << " " << c.headword);
        const CardTypeList list = CardTypeListFor(c.runOrder, c.textLinked, c.headword);
        // Only the first count entries of captions belong to the list, so the comparison stops
        // there.
        EXPECT_EQ(std::vector<int>(list.captions.begin(), list.captions.begin() + list.count),
                  c.captions);
        EXPECT_EQ(list.selected, c.selected);
    }
}

// The item index is turned back into the marker that the list test reads. With run order 0, item 1
// gives "#1" and item 2 gives "#t", while run order 1 writes item 1 as a bare "#". Trailing blanks
// and line breaks in the headword are dropped, so "go  " becomes "go#t" and "g\r\no" becomes "go".
TEST(CardDialog, OkAssemblesTheHeadwordValue) {
    struct Case {
        const char* name;
        CardDialogFields fields;
        int runOrder;
        bool textLinked;
        int item;
        std::string value;
    };
    CardDialogFields fragment = Headword("text");
    // Lines of the second text are joined with '|', and the empty trailing lines are dropped,
    // which gives "one|two".
    fragment.secondText = "one\r\ntwo\n\n";
    fragment.fragments = true;
    fragment.fragment = {"10", "20", "5", "9"};
    CardDialogFields external = fragment;
    // The external file follows a "`'`" separator, and the window mode is written as one byte
    // after it.
    external.externalFile = "\"./pic.jpg\"";
    external.window = ExternalWindow::Maximised;
    const Case cases[] = {
        {"run order 0, item 2", Headword("go  "), 0, false, 2, "go#t"},
        {"run order 0, item 1", Headword("go"), 0, false, 1, "go#1"},
        {"run order 1, item 1", Headword("go"), 1, false, 1, "go#"},
        {"run order 2, item 2", Headword("go"), 2, false, 2, "go#1"},
        {"run order 4", Headword("go"), 4, false, 1, "go"},
        {"lines joined", Headword("g\r\no"), 0, false, 0, "go"},
        {"fragment", fragment, 0, true, 0, "text#10-20#5-9#one|two"},
        {"external file", external, 0, true, 0, "text#10-20#5-9#one|two`'`\"./pic.jpg\"\x03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AssembleHeadword(c.fields, c.runOrder, c.textLinked, c.item, true).headwordValue,
                  c.value);
    }
}

// The part from '~' onwards is not kept by the fields, so the round trip is compared only up to
// '~'. The window byte of this value reads back as Normal.
TEST(CardDialog, FillingAndAssemblingATextLinkedCardRoundTrips) {
    const std::string value = "text#10-20#5-9#one|two`'`\"./pic.jpg\"\x01~123";
    const CardDialogFields fields = FillCardDialog(value, true, true, {});
    EXPECT_EQ(fields.headword, "text");
    EXPECT_EQ(fields.secondText, "one|two");
    EXPECT_EQ(fields.externalFile, "\"./pic.jpg\"");
    EXPECT_EQ(fields.window, ExternalWindow::Normal);
    EXPECT_EQ(fields.fragment, (std::array<std::string, 4>{"10", "20", "5", "9"}));
    EXPECT_EQ(AssembleHeadword(fields, 0, true, 0, true).headwordValue,
              value.substr(0, value.find('~')));
}

// A new text-linked card takes its fragment bounds from the selection: the starts 9 and 4 come out
// as "10" and "5", the end 20 stays "20", and a translation end of -1 is stored as "10004". A card
// that is not text-linked gets no fragments, and its headword keeps only the text before '~'.
TEST(CardDialog, NewTextLinkedCardTakesTheReadersSelection) {
    const BookSelection selection{
        .foreignStart = 9, .foreignEnd = 20, .translationStart = 4, .translationEnd = -1};
    const CardDialogFields fields = FillCardDialog("", false, true, selection);
    EXPECT_EQ(fields.fragment, (std::array<std::string, 4>{"10", "20", "5", "10004"}));
    EXPECT_FALSE(FillCardDialog("go#1~5", false, false, selection).fragments);
    EXPECT_EQ(FillCardDialog("go#1~5", false, false, selection).headword, "go#1");
}

// A path under the database folder is stored as "./" plus the rest of the path. The folder may end
// in a slash, and the match ignores case. A folder that only shares a prefix, such as tl2 against
// tl, keeps the full path. Every stored value is wrapped in double quotes.
TEST(CardDialog, ExternalFileInsideTheDatabaseFolderIsRelative) {
    struct Case {
        std::string_view chosen, folder, stored;
    };
    const Case cases[] = {
        {"/home/u/tl/pics/a.jpg", "/home/u/tl", "\"./pics/a.jpg\""},
        {"/home/u/tl/a.jpg", "/home/u/tl/", "\"./a.jpg\""},
        {"/home/u/tl2/a.jpg", "/home/u/tl", "\"/home/u/tl2/a.jpg\""},
        {"/HOME/U/TL/a.jpg", "/home/u/tl", "\"./a.jpg\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(ExternalFileReference(c.chosen, c.folder), c.stored);
    }
}

TEST(CardDialog, F4ConvertsBetweenTheKeyboardLayouts) {
    // The conversion works on single-byte code page text, so the expected Cyrillic text is built
    // as Cp1251 bytes and not as UTF-8.
    const std::string cyrillic = FromUtf8(CodePage::Cp1251, "привет").bytes;
    // The Latin letters are the keys that type this Cyrillic word on the other layout, and the
    // conversion works in both directions.
    EXPECT_EQ(ConvertKeyboardLayout("ghbdtn"), cyrillic);
    EXPECT_EQ(ConvertKeyboardLayout(cyrillic), "ghbdtn");
}

// Only a second '#' is changed: once the headword already holds one, a typed '#' becomes a blank,
// and every other character passes through unchanged.
TEST(CardDialog, SecondHashInTheHeadwordBecomesABlank) {
    EXPECT_EQ(TypedHeadwordCharacter("go", '#'), '#');
    EXPECT_EQ(TypedHeadwordCharacter("go#1", '#'), ' ');
    EXPECT_EQ(TypedHeadwordCharacter("go#1", 'a'), 'a');
}

}  // namespace
}  // namespace tamarel
