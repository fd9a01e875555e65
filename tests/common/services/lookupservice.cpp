// Looks up the service named on the command line, with nothing installed.
#include "chat/export/answerexport.h"
#include "design/l10n/localizer.h"
#include "design/theme/appthememanager.h"
#include "formatting/views/formattingservices.h"
#include "history/export/fileexporter.h"
#include "remote/disclaimer/disclaimerpresenter.h"
#include "remote/promo/promotionalalertpresenter.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

// Exits with 2 on bad usage and with 0 after printing "found" when the lookup returned. A lookup
// that stops the process never gets as far as the print, which is how the parent test tells the
// two apart.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    using ploq::remote::DisclaimerPresenter;
    using ploq::remote::PromotionalAlertPresenter;
    // The lambdas put off each lookup: building the map calls none of them, so the service named
    // in the argument is the first one touched. The ".create" entries go through the factories QML
    // uses, with null for both engines.
    const std::map<std::string, std::function<const void *()>> lookups {
        {"AppThemeManager", [] { return AppThemeManager::instance(); }},
        {"AppThemeManager.create", [] { return AppThemeManager::create(nullptr, nullptr); }},
        {"Localizer", [] { return Localizer::instance(); }},
        {"Localizer.create", [] { return Localizer::create(nullptr, nullptr); }},
        {"FileExporter", [] { return FileExporter::instance(); }},
        {"FileExporter.create", [] { return FileExporter::create(nullptr, nullptr); }},
        {"AnswerExport", [] { return AnswerExport::instance(); }},
        {"AnswerExport.create", [] { return AnswerExport::create(nullptr, nullptr); }},
        {"FormattingServices.math", [] { return ploq::formatting::FormattingServices::math(); }},
        {"FormattingServices.code", [] { return ploq::formatting::FormattingServices::code(); }},
        {"PromotionalAlertPresenter.create", [] { return PromotionalAlertPresenter::create(nullptr, nullptr); }},
        {"DisclaimerPresenter.create", [] { return DisclaimerPresenter::create(nullptr, nullptr); }},
    };
    // argc is tested first, so argv[1] is not turned into a string when it is absent.
    if (argc != 2 || !lookups.count(argv[1])) {
        std::fprintf(stderr, "usage: lookupservice <service>\n");
        return 2;
    }
    const void *found = lookups.at(argv[1])();
    std::printf("found %p\n", found);
    return 0;
}
