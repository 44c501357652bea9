/*
 * Builds the bytes of a generated database file once per process and keeps them in a
 * function-local static that every caller shares. Each theme gets a name line and a fixed set of
 * header lines. Each card then gets eight lines whose values vary with a running card number.
 * Every line ends with CR LF.
 */
#include "generated_database.h"

#include "model/language/cp1251_literal.h"

namespace tamarel::bench {

const std::string& GeneratedDatabaseBytes() {
    static const std::string generated = [] {
        std::string bytes;
        auto line = [&](std::string_view text) {
            bytes.append(text);
            bytes.append("\r\n");
        };
        // The card number runs on across themes, so every card in the database has its own number.
        int card = 0;
        for (int theme = 0; theme < kGeneratedThemes; ++theme) {
            // Theme 0 gets kGeneratedBigTheme cards, and the rest are spread evenly over the other
            // themes. 90 000 cards over 99 themes gives 909 each with remainder 9, so themes 1 to
            // 9 get 910 and the rest 909 (8 190 + 81 810 = 90 000).
            int cards =
                theme == 0
                    ? kGeneratedBigTheme
                    : (kGeneratedCards - kGeneratedBigTheme) / (kGeneratedThemes - 1) +
                          (theme <= (kGeneratedCards - kGeneratedBigTheme) % (kGeneratedThemes - 1)
                               ? 1
                               : 0);
            line("L:Тема номер "_cp1251.data() + std::to_string(theme));
            for (auto header :
                 {"I:", "T:0", "F:Verdana", "S:10", "C:0", "M:20", "R:3", "A:2", "D:6",
                  "P:espeak-ng \"%1\"#                    Arial#0#204Verdana#0919", "Y:0"})
                line(header);
            for (int i = 0; i < cards; ++i, ++card) {
                line(std::string("И:word"_cp1251) + std::to_string(card) + " [w\xA4:d]");
                // The second field cycles through 1..12 and the third through 1..28; card 13, for
                // example, gives "26.2.14".
                line(std::string("Д:"_cp1251) + "26." + std::to_string(1 + card % 12) + "." +
                     std::to_string(1 + card % 28));
                line(std::string("П:"_cp1251) + std::to_string(card % 5));
                // Cards 0, 7, 14 and so on get "1"; every other card gets the tag with nothing
                // after it.
                line(std::string("О:"_cp1251) + (card % 7 == 0 ? "1" : ""));
                line(std::string("слово номер "_cp1251) + std::to_string(card));
                line("the word number " + std::to_string(card) + " of the list");
                line(std::string("пример с переводом"_cp1251));
                line("an example `sentence`");
            }
        }
        return bytes;
    }();
    return generated;
}

}  // namespace tamarel::bench
