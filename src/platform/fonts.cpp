/*
 * Registers a font file with Qt's application font database and ignores the id it returns.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QString>

namespace tamarel::platform {

void RegisterFontFile(const std::filesystem::path& file) {
    QFontDatabase::addApplicationFont(QString::fromStdString(file.string()));
}

}  // namespace tamarel::platform
