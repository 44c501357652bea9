// UserDialogs for tests: answers come from a script, everything shown is recorded.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "model/shell/user_dialogs.h"

namespace tamarel::testing {

class ScriptedDialogs : public UserDialogs {
public:
    struct Shown {
        std::string caption;
        std::string text;
        QuestionButtons buttons = QuestionButtons::YesNoYesFocused;  // of a question
        bool answer = false;  // the right answer after a choice in the learning grid
        bool wrong = false;   // of an answer: the choice was wrong
    };

    std::deque<Answer> answers;             // consumed by AskQuestion; No when empty
    std::deque<std::optional<std::string>> texts;  // consumed by AskText; cancel when empty
    std::vector<Shown> questions;
    std::vector<Shown> messages;
    int waitMessagesShown = 0;
    // Runs while a message shows, before it is recorded: what the user sees behind it.
    std::function<void(const Shown&)> whileShown;

    Answer AskQuestion(std::string_view caption, std::string_view question,
                       QuestionButtons buttons) override {
        questions.push_back({std::string(caption), std::string(question), buttons});
        if (answers.empty()) return Answer::No;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowMessageText(std::string_view caption, std::string_view text) override {
        messages.push_back({std::string(caption), std::string(text)});
        if (whileShown) whileShown(messages.back());
    }
    void ShowAnswerMessage(std::string_view caption, std::string_view text, bool wrong) override {
        messages.push_back({std::string(caption), std::string(text),
                            QuestionButtons::YesNoYesFocused, true, wrong});
    }
    std::optional<std::string> AskText(std::string_view caption, std::string_view prompt,
                                       std::string_view, bool) override {
        questions.push_back({std::string(caption), std::string(prompt)});
        if (texts.empty()) return std::nullopt;
        auto t = texts.front();
        texts.pop_front();
        return t;
    }
    void ShowWaitMessage(bool shown) override {
        if (shown) ++waitMessagesShown;
    }

    std::deque<std::optional<std::size_t>> choices;     // consumed by AskChoice; cancel when empty
    std::vector<std::vector<std::string>> choiceLists;  // the items of every AskChoice
    std::optional<std::size_t> AskChoice(std::string_view caption, std::string_view prompt,
                                         const std::vector<std::string>& items) override {
        questions.push_back({std::string(caption), std::string(prompt)});
        choiceLists.push_back(items);
        if (choices.empty()) return std::nullopt;
        auto c = choices.front();
        choices.pop_front();
        return c;
    }
};

}  // namespace tamarel::testing
