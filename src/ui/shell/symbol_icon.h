#pragma once

#include <QChar>
#include <QIcon>

namespace tamarel {

// An icon drawn from one character of the interface font (the tool bar's pictures).
QIcon SymbolIcon(QChar symbol);

}  // namespace tamarel
