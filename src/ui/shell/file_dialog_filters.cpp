/*
 * Turns a language text's filter list into QFileDialog name filters and uses them in an open
 * dialog. ParseFileFilter splits the text into entries. Each entry's description loses a trailing
 * parenthesised part and gets the entry's own patterns appended in parentheses.
 */
#include "ui/shell/file_dialog_filters.h"

#include <QFileDialog>

#include "model/shell/file_filters.h"
#include "ui/shell/text_edge.h"

namespace tamarel {

QStringList NameFiltersOf(std::string_view languageText) {
    QStringList filters;
    for (const FileFilterEntry& entry : ParseFileFilter(languageText)) {
        QString description = FromBytes(entry.description);
        // QFileDialog reads the patterns from the parentheses at the end.
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
            description.truncate(description.lastIndexOf(QLatin1Char('(')));
        QStringList patterns;
        for (const std::string& pattern : entry.patterns) patterns << FromBytes(pattern);
        filters << description.trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

QStringList ImportNameFiltersOf(std::string_view languageText) {
    QStringList filters = NameFiltersOf(languageText);
    if (!filters.isEmpty())
        filters.insert(1, QStringLiteral("Word lists (*.kvtml *.csv *.tsv *.txt)"));
    return filters;
}

QString ChooseAnyFile(QWidget* parent, std::string_view languageText) {
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = NameFiltersOf(languageText);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // AnyFileFilterEntry gives an index into the parsed entries, which line up one to one with
        // the built filters. value() yields an empty string for an index out of range.
        dialog.selectNameFilter(filters.value(AnyFileFilterEntry(ParseFileFilter(languageText))));
    }
    // A cancel and an accepted dialog without a file both return an empty QString.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace tamarel
