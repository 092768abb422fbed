/*
 * Makes a QIcon whose engine renders an SVG file on demand. Painting and size queries both go
 * through pixmap(), which looks in the application-wide QPixmapCache first and opens the file only
 * on a miss. The parsed file stays with its engine, while finished pictures are shared by the
 * engines that name the same file.
 */
#include "gui/app/SvgIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>

namespace corvane {

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString file) : m_file(std::move(file)) {}

    // Copies only the path. The clone parses the file itself on its first cache miss.
    QIconEngine* clone() const override { return new SvgIconEngine(m_file); }
    bool isNull() override { return m_file.isEmpty(); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // `rect` is in logical pixels. At a device ratio of 2, a 16x16 rectangle asks for a 32x32
        // picture, so the drawing stays sharp.
        QSize size = rect.size();
        if (painter->device())
            size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // The icon state is left out of the key because it has no influence on the picture.
        const QString key = QStringLiteral("corvane-svgicon-%1-%2x%3-%4")
                                .arg(m_file)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(mode));
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_file);
        // An invalid renderer is kept, so the file is not read again; each request then gets a
        // null pixmap, and none is cached.
        if (!m_renderer->isValid())
            return {};
        // As Qt's own SVG icons: the picture's shape kept within the size asked for, then the
        // style's look for the other modes (greyed when disabled).
        QSize shown = m_renderer->defaultSize();
        // A 48x24 drawing asked for at 32x32 comes out as 32x16.
        if (!shown.isNull())
            shown.scale(size, Qt::KeepAspectRatio);
        if (shown.isEmpty())
            return {};
        QImage image(shown, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; zero makes them transparent.
        image.fill(0);
        QPainter painter(&image);
        m_renderer->render(&painter);
        // Painting has to end before the image is converted.
        painter.end();
        picture = QPixmap::fromImage(image);
        if (mode != QIcon::Normal) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            // When the style returns no picture for this mode, the normal one is used and cached
            // under the mode's key.
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!generated.isNull())
                picture = generated;
        }
        QPixmapCache::insert(key, picture);
        return picture;
    }

private:
    QString m_file;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

}  // namespace

QIcon SvgIcon(const QString& file) { return QIcon(new SvgIconEngine(file)); }

}  // namespace corvane
