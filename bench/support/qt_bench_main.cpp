// The main of the benchmarks that draw: an offscreen QApplication with the phonetic font
// registered, as the program has when it paints.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    tamarel::platform::RegisterFontFile(TAMAREL_SOURCE_DATA_DIR "/Phonetic.ttf");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
