/*
 * Builds a set of app services for tests and registers them as the instances that other code looks
 * up, so parts of the app can run without the whole of it. The services live together in one heap
 * object, and the accessors hand out references into it, valid only while the InstalledServices
 * object lives. Answer exports are passed on to the file exporter of the same set.
 */
#include "installedservices.h"

#include "chat/export/answerexport.h"
#include "common/settings.h"
#include "design/l10n/localizer.h"
#include "design/theme/appthememanager.h"
#include "engine/session/filepanels.h"
#include "formatting/code/codehighlighter.h"
#include "formatting/math/mathtypesetter.h"
#include "formatting/views/formattingservices.h"
#include "history/export/exportnotice.h"
#include "history/export/fileexporter.h"
#include "updates/manager/appupdatemanager.h"

namespace ploqtest {

namespace {
class CancellingPanels : public FilePanels
{
public:
    Choice openFile(Kind) override { return {}; }
};

class QuietNotice : public ExportNotice
{
public:
    void showExportFailed(const QString &detail) override { qWarning("export failed: %s", qPrintable(detail)); }
};
}

struct InstalledServices::Parts
{
    // Members are built in this order and destroyed in reverse. The settings come first because
    // the theme and the localizer take their address, and the panels and the notice precede the
    // exporter for the same reason.
    Settings settings;
    AppThemeManager theme {&settings};
    Localizer localizer {&settings};
    CancellingPanels panels;
    QuietNotice notice;
    FileExporter exporter {&panels, &notice};
    AnswerExport answerExport {nullptr};
    // No engine: the update button and pop-up stay hidden.
    AppUpdateManager updates {nullptr, QStringLiteral("1.0"), QUrl()};
    std::unique_ptr<ploq::formatting::MathTypesetter> math;
    std::unique_ptr<ploq::formatting::CodeHighlighter> code;
};

InstalledServices::InstalledServices(Formatting formatting)
    : m_parts(std::make_unique<Parts>())
{
    AppThemeManager::setInstance(&m_parts->theme);
    Localizer::setInstance(&m_parts->localizer);
    FileExporter::setInstance(&m_parts->exporter);
    // The callback keeps a pointer to the exporter, which stays valid because Parts never moves on
    // the heap.
    m_parts->answerExport.setExporter([e = &m_parts->exporter](const QString &q, const QString &a, const QString &n) {
        return e->exportAsPDF(q, a, n);
    });
    AnswerExport::setInstance(&m_parts->answerExport);
    AppUpdateManager::setInstance(&m_parts->updates);
    if (formatting == Formatting::Real) {
        m_parts->math = std::make_unique<ploq::formatting::MathTypesetter>();
        m_parts->code = std::make_unique<ploq::formatting::CodeHighlighter>(
            nullptr, ploq::formatting::CodeHighlighter::Start::OnFirstRequest);
    }
    // Without real formatting both pointers are null, and they are installed all the same.
    ploq::formatting::FormattingServices::install(m_parts->math.get(), m_parts->code.get());
}

// Defaulted here, where Parts is complete, since unique_ptr needs the full type to delete it.
InstalledServices::~InstalledServices() = default;

Settings &InstalledServices::settings() const
{
    return m_parts->settings;
}

AppThemeManager &InstalledServices::theme() const
{
    return m_parts->theme;
}

Localizer &InstalledServices::localizer() const
{
    return m_parts->localizer;
}

FileExporter &InstalledServices::exporter() const
{
    return m_parts->exporter;
}

AnswerExport &InstalledServices::answerExport() const
{
    return m_parts->answerExport;
}

AppUpdateManager &InstalledServices::updates() const
{
    return m_parts->updates;
}

} // namespace ploqtest
