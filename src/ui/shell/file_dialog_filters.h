// The filter list of a language text as the name filters of a QFileDialog.
#pragma once

#include <string_view>

#include <QString>
#include <QStringList>

class QWidget;

namespace tamarel {

// "Exchange files (*.tls)|*.tls|All files (*.*)|*.*" (cp1251) becomes
// {"Exchange files (*.tls)", "All files (*)"}: each description followed by the patterns that
// QFileDialog matches, which replace a pattern list the description already ends with.
QStringList NameFiltersOf(std::string_view languageText);

// The filters of the import's open dialog: those of `languageText`, with the word lists the
// import also reads (KVTML, comma- and TAB-separated text) right after the first, so that they
// show without switching to all files. Empty when the language text gives none.
QStringList ImportNameFiltersOf(std::string_view languageText);

// The open dialog of the exchange window lent to pick a file of any kind, with the filters of
// `languageText` (AnyFileFilterEntry selected): the chosen file, or "" when cancelled.
QString ChooseAnyFile(QWidget* parent, std::string_view languageText);

}  // namespace tamarel
