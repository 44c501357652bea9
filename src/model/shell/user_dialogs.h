// How the model asks the user something or tells them something.
//
// Algorithms stop in the middle to ask a question or show a message; they do it through this
// interface, which the input dialog implements for the program and scripted answers implement
// for tests. Every text is cp1251 bytes; "|" in a text stands for a line break.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/language/cp1251_literal.h"

namespace tamarel {

// Caption of every error message.
inline constexpr std::string_view kErrorCaption = "Don't !";

enum class Answer {
    Yes,     // OK or Yes
    No,      // No (the second button)
    Closed,  // not answered: the third (cancel) button, Esc or the window's close box
};

enum class QuestionButtons {
    YesNoNoFocused = 0,
    YesNoYesFocused = 1,
    YesNoCancel = 2,  // a third button that cancels; Yes focused
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    virtual Answer AskQuestion(std::string_view caption, std::string_view question,
                               QuestionButtons buttons) = 0;

    // A message requested while another one is open is dropped.
    virtual void ShowMessageText(std::string_view caption, std::string_view text) = 0;

    void ShowError(std::string_view text) { ShowMessageText(kErrorCaption, text); }

    // The right answer after a choice in the learning grid: its first line bold, the whole text
    // red when the choice was `wrong`. Where no such look is possible it is a plain message.
    virtual void ShowAnswerMessage(std::string_view caption, std::string_view text,
                                   bool /*wrong*/) {
        ShowMessageText(caption, text);
    }

    // Single-line input starting from `initial`; nothing when the user cancels.
    // `password` shows "*" for every character.
    virtual std::optional<std::string> AskText(std::string_view caption, std::string_view prompt,
                                               std::string_view initial, bool password) = 0;

    // The wait message around lengthy work; input to the program is dropped while it shows.
    virtual void ShowWaitMessage(bool shown) = 0;

    // One of `items` (shown in this order, the first one current); nothing when the user
    // cancels. `items` is not empty.
    virtual std::optional<std::size_t> AskChoice(std::string_view caption, std::string_view prompt,
                                                 const std::vector<std::string>& items) = 0;
};

// Nobody to ask, for commands run without a window and for benchmarks: every question gets
// `answer`, every input and choice is cancelled, and messages go nowhere unless a subclass
// shows them somewhere.
class SilentDialogs : public UserDialogs {
public:
    explicit SilentDialogs(Answer answer = Answer::Closed) : answer_(answer) {}

    Answer AskQuestion(std::string_view, std::string_view, QuestionButtons) override {
        return answer_;
    }
    void ShowMessageText(std::string_view, std::string_view) override {}
    std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view,
                                       bool) override {
        return std::nullopt;
    }
    void ShowWaitMessage(bool) override {}
    std::optional<std::size_t> AskChoice(std::string_view, std::string_view,
                                         const std::vector<std::string>&) override {
        return std::nullopt;
    }

private:
    Answer answer_;
};

}  // namespace tamarel
