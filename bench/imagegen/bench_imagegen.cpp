// One image generation run against the stand-in that ends in a 2048 x 2048
// PNG, best of three. Prints:
//   image_gui_max_ms  longest GUI-thread turn from the run's start to the
//                     stored session (goal: 16 or less)
//   image_store_ms    decode + encode for the store + save, the same picture
//                     measured on its own (reported)
#include "benchapp.h"
#include "benchbackend.h"
#include "engine/store/objectcontext.h"
#include "imagegen/store/imagecodec.h"
#include "imagegen/store/imagesessions.h"
#include "imagegen/viewmodel/aiimagenerationviewmodel.h"
#include "testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int Side = 2048;
constexpr int Runs = 3;
}

int main(int argc, char *argv[])
{
    ploqtest::isolateEnvironment();
    ploqbench::TimedApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("app.ploq.Ploq.*.debug=false"));

    ploqbench::Backend backend;
    if (!backend.start("stand-in"))
        return 1;
    StandIn &standIn = backend.standIn;
    PersistenceController &store = backend.store;
    AIImagenerationViewModel vm({store.viewContext(), &backend.http, &backend.settings, &backend.catalog()});

    const QJsonObject large {{QStringLiteral("imageWidth"), Side}, {QStringLiteral("imageHeight"), Side}};
    double bestGuiMs = 1e9;
    for (int run = 0; run < Runs; ++run) {
        standIn.pushFault(large, QStringLiteral("image"));
        vm.setPrompt(QStringLiteral("A lighthouse standing tall against a stormy ocean."));
        app.longestNs = 0;
        app.recording = true;
        vm.handleGeneration();
        (void)QTest::qWaitFor([&] { return !vm.isGenerating(); }, 120000);
        app.recording = false;
        if (!vm.lastGeneratedSession() || vm.generatedImages().value(0).uiImage->width() != Side) {
            std::fprintf(stderr, "run failed: %s\n", qPrintable(vm.generationErrorText()));
            return 1;
        }
        bestGuiMs = std::min(bestGuiMs, app.longestNs / 1e6);
    }

    // The same picture's store work on its own.
    QByteArray png;
    standIn.call("GET", QStringLiteral("/standin/image.png?w=%1&h=%1").arg(Side), {}, &png);
    double bestStoreMs = 1e9;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer t;
        t.start();
        const imagecodec::Decoded decoded = imagecodec::decodeForStore(png);
        imagesessions::NewSession fields {QStringLiteral("Bench"), QStringLiteral("None"), QStringLiteral("bench"),
                                          decoded.stored};
        if (!imagesessions::store(*store.viewContext(), fields)) {
            std::fprintf(stderr, "store failed\n");
            return 1;
        }
        bestStoreMs = std::min(bestStoreMs, t.nsecsElapsed() / 1e6);
    }

    std::printf("image_gui_max_ms %.2f\n", bestGuiMs);
    std::printf("image_store_ms %.2f\n", bestStoreMs);
    return 0;
}
