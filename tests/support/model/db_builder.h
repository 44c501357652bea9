// Builds test databases line by line:
//   Db().theme("Verbs").card("go", {"идти", "go"}).lines()
// Texts are UTF-8 in the test source and stored as cp1251, as the file holds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/database/base_lines.h"
#include "model/language/codepage.h"

namespace tamarel::testing {

inline std::string Cp1251(std::string_view utf8) { return FromUtf8(CodePage::Cp1251, utf8).bytes; }

struct ThemeHeaderValues {
    std::string stamp = "", runOrder = "0", font = "Verdana", size = "8", charset = "204",
                gridRows = "20", interval = "0", increment = "0", toLearn = "0",
                packed = "#                    Arial#0#204Verdana#0919", remove = "0";
};

class Db {
public:
    Db& theme(std::string_view name, const ThemeHeaderValues& v = {}) {
        add("L:" + Cp1251(name));
        for (const auto& line : {"I:" + v.stamp, "T:" + v.runOrder, "F:" + v.font, "S:" + v.size,
                                 "C:" + v.charset, "M:" + v.gridRows, "R:" + v.interval,
                                 "A:" + v.increment, "D:" + v.toLearn, "P:" + v.packed,
                                 "Y:" + v.remove})
            add(line);
        return *this;
    }
    // A card: headword, then its content texts in stored order; date, passed and errors as stored.
    Db& card(std::string_view headword, std::vector<std::string_view> content = {},
             std::string_view date = "", std::string_view passed = "", std::string_view errors = "") {
        add(Cp1251("И:") + Cp1251(headword));
        add(Cp1251("Д:") + std::string(date));
        add(Cp1251("П:") + std::string(passed));
        add(Cp1251("О:") + std::string(errors));
        for (auto text : content) add(Cp1251(text));
        return *this;
    }
    Db& line(std::string_view utf8) {
        add(Cp1251(utf8));
        return *this;
    }
    // A line of bytes as stored, for text in another code page.
    Db& bytes(std::string_view stored) {
        add(std::string(stored));
        return *this;
    }
    BaseLines lines() const {
        BaseLines result;
        for (const auto& l : lines_) result.Append(l);
        return result;
    }
    std::string fileBytes() const {
        std::string bytes;
        for (const auto& l : lines_) bytes += l + "\r\n";
        return bytes;
    }

private:
    void add(std::string l) { lines_.push_back(std::move(l)); }
    std::vector<std::string> lines_;
};

}  // namespace tamarel::testing
