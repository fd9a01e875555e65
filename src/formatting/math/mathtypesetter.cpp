#include "mathtypesetter.h"

#include "mathjaxengine.h"
#include "mathsvg.h"
#include "scriptthread.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QScreen>

#include <cmath>

Q_LOGGING_CATEGORY(lcMath, PLOQ_APP_ID ".MathTypesetter")

namespace ploq::formatting {

MathTypesetter::MathTypesetter(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<MathResult>();
    qRegisterMetaType<MathImage>();
    m_thread = std::make_unique<ScriptThread<MathJaxEngine>>(
        QStringLiteral("MathJax"), [this](bool ok, const QString &error) {
            QMetaObject::invokeMethod(
                this, [this, ok, error] { onStarted(ok, error); }, Qt::QueuedConnection);
        });
    m_thread->start();
}

MathTypesetter::~MathTypesetter()
{
    m_thread->stop();
}

qint64 MathTypesetter::startupMs() const
{
    return m_thread->startupMs();
}

void MathTypesetter::releaseMemory()
{
    m_thread->post([](MathJaxEngine *engine) {
        if (engine)
            engine->collectGarbage();
        releaseHeapPages();
    });
}

MathResult MathTypesetter::request(const MathRequest &request)
{
    MathResult result;
    result.key = MathImageCache::key(request);
    if (auto image = m_cache.find(result.key)) {
        result.status = MathResult::Status::Ready;
        result.image = *image;
        return result;
    }
    if (m_state == State::Failed) {
        result.status = MathResult::Status::Failed;
        return result;
    }
    result.status = MathResult::Status::Pending;
    if (m_pending.contains(result.key))
        return result;
    m_pending.insert(result.key);

    const QString key = result.key;
    m_thread->post([this, key, request](MathJaxEngine *engine) {
        std::optional<MathImage> image;
        if (engine) {
            QString svg, error;
            if (engine->toSvg(request.tex, request.display, &svg, &error))
                image = renderMathSvg(svg, request.fontSize / 2.0, request.scale);
            else
                qCWarning(lcMath).noquote() << "MathJax failed on a formula:" << error;
        }
        QMetaObject::invokeMethod(
            this, [this, key, request, image] { onTypeset(key, request, image); }, Qt::QueuedConnection);
    });
    return result;
}

void MathTypesetter::onStarted(bool ok, const QString &error)
{
    if (m_state != State::Starting)
        return;
    if (ok) {
        qCInfo(lcMath) << "MathJax ready in" << m_thread->startupMs() << "ms";
        m_state = State::Ready;
    } else {
        qCWarning(lcMath).noquote() << "MathJax could not start:" << error;
        m_state = State::Failed;
    }
    emit stateChanged(m_state);
}

void MathTypesetter::onTypeset(const QString &key, const MathRequest &request, const std::optional<MathImage> &image)
{
    m_pending.remove(key);
    MathResult result;
    result.key = key;
    if (image) {
        ++m_typesetCount;
        result.status = MathResult::Status::Ready;
        result.image = image->compacted();
        m_cache.insert(key, result.image, request.scale);
    } else {
        // Nothing cached, so a later request tries again.
        result.status = MathResult::Status::Failed;
    }
    emit finished(key, result);
}

qreal MathTypesetter::screenScale()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (QScreen *screen = app->primaryScreen())
            return screen->devicePixelRatio();
    }
    return 2.0;
}

MathImage MathTypesetter::placeholder(const QString &tex, const QFont &font, qreal scale)
{
    MathImage out;
    const QFontMetricsF metrics(font);
    out.size = QSizeF(std::max<qreal>(1, metrics.horizontalAdvance(tex)), metrics.height());
    out.descent = metrics.descent();
    scale = scale > 0 ? scale : 1.0;
    QImage image(int(std::ceil(out.size.width() * scale)), int(std::ceil(out.size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, metrics.ascent()), tex);
    }
    out.image = image;
    return out;
}

} // namespace ploq::formatting
