/*
 * Checks how ImportNameFiltersOf turns a language file's "caption|pattern" pairs into Qt name
 * filters, with the word-list filter inserted right after the exchange-file filter.
 */
#include "ui/shell/file_dialog_filters.h"

#include <gtest/gtest.h>

namespace tamarel {
namespace {

TEST(FileDialogFiltersTest, ImportOffersTheWordListsItReadsAfterExchangeFiles) {
    struct Case {
        std::string name, languageText;
        QStringList filters;
    };
    const QString lists = QStringLiteral("Word lists (*.kvtml *.csv *.tsv *.txt)");
    const Case cases[] = {
        {"exchange and all files",
         "Exchange files (*.tls)|*.tls|All files (*.*)|*.*",
         {QStringLiteral("Exchange files (*.tls)"), lists, QStringLiteral("All files (*)")}},
        {"exchange files only",
         "Exchange files|*.tls",
         {QStringLiteral("Exchange files (*.tls)"), lists}},
        {"no filter in the language file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each result shows one rule. "*.*" becomes "(*)". A caption given without its pattern in
        // brackets gets the pattern appended. An empty language text gives no filters at all, not
        // even the word-list one.
        EXPECT_EQ(ImportNameFiltersOf(c.languageText), c.filters);
    }
}

}  // namespace
}  // namespace tamarel
