#include "ui/shell/file_dialog_filters.h"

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

}  // namespace tamarel
