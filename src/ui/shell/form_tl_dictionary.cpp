// The dictionary command and the command that adds a word to the dictionary.
#include <QAction>
#include <QApplication>

#include "model/database/text_fields.h"
#include "ui/dictionary/form_dct2.h"
#include "ui/learning/marked_text_delegate.h"
#include "ui/shell/form_tl.h"

namespace tamarel {

TFormDct2& TFormTL::DictionaryWindow() {
    if (!FormDct2) {
        FormDct2 = new TFormDct2(state_, dialogs_, this);
        FormDct2->PlaySound = playSound_;
        FormDct2->Speak = [this](const std::string& text) { Speak(text); };
    }
    return *FormDct2;
}

std::optional<std::string> TFormTL::TrainingCellText(int column) const {
    if (!StringGrid1->Training()) return std::nullopt;
    const QTableWidgetItem* item = StringGrid1->item(StringGrid1->currentRow(), column);
    if (!item) return std::nullopt;
    return item->data(kMarkedTextRole).toByteArray().toStdString();
}

void TFormTL::ActionDictExecute() {
    std::string word;
    // During training the word of the grid's current cell is looked up.
    if (StringGrid1->hasFocus()) {
        if (std::optional<std::string> cell = TrainingCellText(StringGrid1->currentColumn()))
            word = TakeBrackets(*cell).text;
    }
    LookUpInDictionary(word);
}

void TFormTL::LookUpInDictionary(const std::string& word) {
    TFormDct2& window = DictionaryWindow();
    // An exercise that has taken the main window's place leaves this child window usable.
    window.setEnabled(true);
    if (!word.empty()) window.HandOver().lookupWord = word;
    window.OpenDictionary(commands_.at("ActionDict")->text());
}

void TFormTL::pp_AddDctClick() {
    // During training the row's foreign side is the word, with its transcription taken out,
    // and the other side the translation.
    const int wordColumn = state_.settings.columnSwap ? 0 : 1;
    if (std::optional<std::string> word = TrainingCellText(wordColumn)) {
        BracketSplit split = TakeBrackets(*word);
        std::erase_if(split.groups, [](char c) { return c == '[' || c == ']'; });
        dictionaryEntry = {split.text, split.groups,
                           TrainingCellText(1 - wordColumn).value_or(std::string())};
    }
    AddToDictionary({state_, dialogs_, DictionaryWindow(), commands_.at("ActionDict")->text(),
                     playSound_, this, ExecAddDialog},
                    dictionaryEntry);
}

void TFormTL::SaveDictionary() {
    if (FormDct2) FormDct2->SaveIfModified();
}

}  // namespace tamarel
