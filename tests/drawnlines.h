#pragma once
// The lines of text a widget paints, read from its painting: each run of text it draws, put
// together by the baseline it stands on.
#include <QFontMetricsF>
#include <QList>
#include <QMap>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

class TextCatcher : public QPaintDevice {
public:
    // Metrics as the widget's own screen gives them.
    explicit TextCatcher(const QWidget *like) : m_like(like) {}

    QPaintEngine *paintEngine() const override { return &m_engine; }

    // The lines drawn, top to bottom, each run in its order along the line.
    QStringList lines() const
    {
        QMap<qint64, QMap<qreal, QString>> byBaseline;
        for (const Run &r : m_engine.runs)
            byBaseline[std::llround(r.at.y() * 4)][r.at.x()] += r.text;
        QStringList out;
        for (const auto &line : byBaseline) {
            QString text;
            for (const QString &run : line)
                text += run;
            out << text;
        }
        return out;
    }

    // The lowest bottom of the text drawn, its baseline and the font's descent, in the
    // widget's coordinates (the runs stand in the device's pixels); none: -inf.
    qreal bottom() const
    {
        qreal lowest = -std::numeric_limits<qreal>::infinity();
        for (const Run &r : m_engine.runs)
            lowest = std::max(lowest, r.bottom);
        return lowest / m_like->devicePixelRatio();
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_like->width();
        case PdmHeight: return m_like->height();
        case PdmWidthMM: return m_like->widthMM();
        case PdmHeightMM: return m_like->heightMM();
        case PdmNumColors: return m_like->colorCount();
        case PdmDepth: return m_like->depth();
        case PdmDpiX: return m_like->logicalDpiX();
        case PdmDpiY: return m_like->logicalDpiY();
        case PdmPhysicalDpiX: return m_like->physicalDpiX();
        case PdmPhysicalDpiY: return m_like->physicalDpiY();
        case PdmDevicePixelRatio: return int(m_like->devicePixelRatio());
        case PdmDevicePixelRatioScaled: return int(m_like->devicePixelRatio() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    struct Run {
        QPointF at;
        QString text;
        qreal bottom;
    };
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            const qreal descent = QFontMetricsF(item.font()).descent();
            runs.push_back({m_transform.map(p), item.text(), m_transform.map(p + QPointF(0, descent)).y()});
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
        Type type() const override { return User; }
        QList<Run> runs;

    private:
        QTransform m_transform;
    };
    const QWidget *m_like;
    mutable Engine m_engine;
};

// The lines a widget paints of its text, top to bottom.
inline QStringList drawnLines(QWidget *w)
{
    w->ensurePolished();
    TextCatcher catcher(w);
    w->render(&catcher, QPoint(), QRegion(), QWidget::RenderFlags());
    return catcher.lines();
}

// How low a widget draws its text: the bottom of its lowest line, in its own coordinates.
// The recording sees no clipping: a line partly outside the rect it is drawn into counts
// whole. (A line wholly outside it is not drawn at all, so drawnLines misses it.)
inline qreal drawnBottom(QWidget *w)
{
    w->ensurePolished();
    TextCatcher catcher(w);
    w->render(&catcher, QPoint(), QRegion(), QWidget::RenderFlags());
    return catcher.bottom();
}
