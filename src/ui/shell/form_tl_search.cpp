// The search command: the search window and the jump to a chosen hit.
#include <QAction>
#include <QComboBox>
#include <QTableWidgetItem>

#include "model/database/tags.h"
#include "ui/learning/marked_text_delegate.h"
#include "ui/search/form_find.h"
#include "ui/shell/form_tl.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

TFormFind& TFormTL::SearchWindow() {
    if (!FormFind) {
        FormFind = new TFormFind(state_, dialogs_, this);
        FormFind->PlaySound = playSound_;
        FormFind->UnlockEditing = [this] { return UnlockEditing(); };
        FormFind->CurrentThemeName = [this] {
            return std::string(state_.db.ThemeNameAt(state_.db.ThemeRow()));
        };
    }
    return *FormFind;
}

void TFormTL::ActionFindExecute() {
    TFormFind& window = SearchWindow();
    bool searchAtOnce = false;
    // During training the text of the grid's current cell is searched at once.
    if (StringGrid1->hasFocus()) {
        if (std::optional<std::string> cell = TrainingCellText(StringGrid1->currentColumn())) {
            window.EditFind->setEditText(FromBytes(*cell));
            searchAtOnce = true;
        }
    }
    const std::optional<HitPlace> hit = window.Choose(searchAtOnce);
    if (StringGrid1->Training()) return;
    // A hit edited in the window may be a line of the card on show.
    StringGrid1->ShowCard();
    DBGrid2->viewport()->update();
    if (!hit) return;
    ShowThemeRow(hit->themeRow);
    DBGrid2->setFocus(Qt::OtherFocusReason);
    DBGrid2->SelectRow(hit->cardNumber - 1);
    // The learning grid shows the hit's pair: its rows follow the card's four header lines two
    // lines a row, under the title row.
    const long cardLine = state_.db.CurrentCardLine();
    const long firstWordLine = cardLine + static_cast<long>(tags::kCardHead.size());
    if (cardLine >= 0 && hit->line >= firstWordLine) {
        const int row = static_cast<int>((hit->line - firstWordLine) / 2) + 1;
        if (row < StringGrid1->rowCount()) {
            StringGrid1->setCurrentCell(
                row, StringGrid1->currentColumn() < 0 ? 0 : StringGrid1->currentColumn());
            StringGrid1->scrollToItem(StringGrid1->item(row, 0));
        }
    }
}

}  // namespace tamarel
