/*
 * Construction starts three independent threads, none of which touches this object's members. The
 * font thread can be joined early through awaitFonts(); destroying the std::jthread members joins
 * whatever is still running.
 */
#include "startupwarmup.h"

#include "formatting/views/formattingfonts.h"

#include <QDBusConnection>
#include <QFontMetricsF>
#include <QSqlDatabase>

StartupWarmUp::StartupWarmUp()
    : m_fonts([] {
        ploq::formatting::FormattingFonts::ensureLoaded();
        // Builds the font list and the text face's fallbacks once.
        QFontMetricsF(ploq::formatting::FormattingFonts::textFont(16, QFont::Normal)).height();
    })
    , m_bus([] { QDBusConnection::sessionBus(); })
    , m_sql([] {
        const QString name = QStringLiteral("ploq-driver-warm-up");
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        QSqlDatabase::removeDatabase(name);
    })
{
}

StartupWarmUp::~StartupWarmUp() = default;

void StartupWarmUp::awaitFonts()
{
    // A repeated call finds the thread already joined and returns; joining it again would throw.
    if (m_fonts.joinable())
        m_fonts.join();
}
