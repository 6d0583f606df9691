#include "PaintBox.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

// --- Canvas ---------------------------------------------------------------

void Canvas::SetBrushColor(TColor color)
{
    brush_.color = color;
    brush_.clear = false;
}

void Canvas::SetBrushClear() { brush_.clear = true; }

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (brush_.clear || area.isEmpty())
        return;
    QPainter painter(&surface_.Target());
    painter.fillRect(area, ToQColor(brush_.color));
    surface_.Drawn(area);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (area.isEmpty())
        return;
    QPainter painter(&surface_.Target());
    if (!brush_.clear)
        painter.fillRect(area, ToQColor(brush_.color));
    // The outline is a band pen.width pixels wide along the inside of the
    // rectangle, drawn as four fills so that no pixel depends on how a
    // stroke is rasterised.
    const int w = std::min({pen.width, area.width(), area.height()});
    if (w > 0) {
        const QColor color = ToQColor(pen.color);
        painter.fillRect(QRect(area.left(), area.top(), area.width(), w), color);
        painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), color);
        painter.fillRect(QRect(area.left(), area.top(), w, area.height()), color);
        painter.fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), color);
    }
    surface_.Drawn(area);
}

int Canvas::TextWidth(const QString& text) const { return QFontMetrics(ToQFont(font)).horizontalAdvance(text); }

int Canvas::TextHeight(const QString&) const { return QFontMetrics(ToQFont(font)).height(); }

void Canvas::TextOut(int x, int y, const QString& text)
{
    const QFont qfont = ToQFont(font);
    const QFontMetrics metrics(qfont);
    const QRect area(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&surface_.Target());
    if (!brush_.clear)
        painter.fillRect(area, ToQColor(brush_.color));
    painter.setFont(qfont);
    painter.setPen(ToQColor(font.color));
    painter.drawText(x, y + metrics.ascent(), text);
    // Glyphs may reach a little beyond their advance.
    surface_.Drawn(area.adjusted(-2, 0, 2, 0));
}

// --- PaintBox -------------------------------------------------------------

PaintBox::PaintBox(QWidget* parent, const frogs::Control& control) : QWidget(parent), canvas_(*this)
{
    setObjectName(ToQString(control.name));
    const Bounds b = control.bounds;
    setGeometry(b.left, b.top, b.width, b.height);
    setFocusPolicy(ToFocusPolicy(control.focusing));
    setMouseTracking(true); // moves without a button held are reported too
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::SetWidth(int width)
{
    if (width == this->width())
        return;
    setFixedWidth(width);
    FitImage();
}

QImage& PaintBox::Target()
{
    FitImage();
    return image_;
}

namespace {

// The backing image is drawn at the screen's pixel density up to this
// ratio, and shown scaled beyond it: a density Qt may be told of, however
// wild, never asks for more than a few megabytes.
constexpr qreal kMaxImageRatio = 8;

qreal ImageRatio(qreal screenRatio)
{
    return std::isfinite(screenRatio) && screenRatio > 0 ? std::min(screenRatio, kMaxImageRatio) : 1;
}

} // namespace

void PaintBox::FitImage()
{
    const qreal ratio = ImageRatio(devicePixelRatioF());
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (image_.size() == pixels && image_.devicePixelRatio() == ratio)
        return;
    QImage resized(pixels, QImage::Format_RGB32);
    resized.setDevicePixelRatio(ratio);
    resized.fill(ToQColor(clBtnFace));
    if (!image_.isNull() && image_.devicePixelRatio() == ratio) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    } else {
        invalid_ = true; // a new pixel density: draw everything afresh
    }
    image_ = resized;
}

void PaintBox::Drawn(const QRect& area)
{
    if (!painting_)
        update(area);
}

void PaintBox::PaintNow()
{
    DrawAll();
    update();
}

void PaintBox::DrawAll()
{
    invalid_ = false;
    painting_ = true; // one update for the whole surface, not one per call
    canvas_.font = font;
    canvas_.SetBrushColor(color);
    emit paint();
    painting_ = false;
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    FitImage();
    if (invalid_)
        DrawAll();
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                                                      QSizeF(event->rect().size()) * image_.devicePixelRatio()));
}

namespace {

QPoint PixelOf(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PixelOf(event);
    emit mouseMove(ShiftState{event->modifiers(), event->buttons()}, p.x(), p.y());
}

void PaintBox::mousePressEvent(QMouseEvent*) { emit mouseDown(); }

} // namespace ui
