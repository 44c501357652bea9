#include "platform/desktop.h"

#include <QLocale>

namespace tamarel::platform {

InterfaceLanguage DesktopLanguage() {
    switch (QLocale::system().language()) {
        case QLocale::Russian: return InterfaceLanguage::Russian;
        case QLocale::Ukrainian: return InterfaceLanguage::Ukrainian;
        default: return InterfaceLanguage::English;
    }
}

}  // namespace tamarel::platform
