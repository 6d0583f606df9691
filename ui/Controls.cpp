#include "Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>

namespace ui {

namespace {

// What a control keeps of its caption colour, to make it readable again
// when the palette changes.
const char* const kCaptionColour = "plompwisselCaptionColour";
const char* const kCaptionRole = "plompwisselCaptionRole";

// The layout's caption colour, or a readable one on the palette's button
// face, which is behind every caption of the window; the style draws push
// buttons with a gradient well lighter than the face on a dark palette.
void ColourCaption(QWidget* control)
{
    const auto color = control->property(kCaptionColour).value<TColor>();
    const auto role = static_cast<QPalette::ColorRole>(control->property(kCaptionRole).toInt());
    const QColor face = QApplication::palette().color(QPalette::Button);
    QPalette palette = control->palette();
    palette.setColor(role, ToQColor(Readable(color, {face, face.lighter(150)}, kCaptionContrast)));
    control->setPalette(palette);
}

// Geometry, font and caption colour, the same for every kind of control.
void Place(QWidget* control, Bounds bounds, const FontSpec& font, QPalette::ColorRole textRole)
{
    control->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    control->setFont(ToQFont(font));
    control->setProperty(kCaptionColour, QVariant::fromValue(font.color));
    control->setProperty(kCaptionRole, int(textRole));
    ColourCaption(control);
}

} // namespace

Label::Label(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font) : QLabel(caption, parent)
{
    Place(this, bounds, font, QPalette::WindowText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

StaticText::StaticText(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font)
    : QLabel(caption, parent)
{
    Place(this, bounds, font, QPalette::WindowText);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

UpDown::UpDown(QWidget* parent, Bounds bounds, StaticText* associate)
    : QWidget(parent), associate_(associate), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    const int upHeight = bounds.height / 2;
    up_->setGeometry(0, 0, bounds.width, upHeight);
    down_->setGeometry(0, upHeight, bounds.width, bounds.height - upHeight);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
    }
    setFocusPolicy(Qt::StrongFocus);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void UpDown::Show(int position)
{
    if (position == position_)
        return;
    position_ = position;
    const QString shown = QString::number(position);
    associate_->setText(shown);
    associate_->setAccessibleDescription(shown);
    QAccessibleValueChangeEvent changed(this, position);
    QAccessible::updateAccessibility(&changed);
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: emit stepped(+1); break;
    case Qt::Key_Down: emit stepped(-1); break;
    default: QWidget::keyPressEvent(event); break;
    }
}

SpeedButton::SpeedButton(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font,
                         QButtonGroup* group)
    : QToolButton(parent)
{
    Place(this, bounds, font, QPalette::ButtonText);
    setText(caption);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    group->addButton(this);
}

BitBtn::BitBtn(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font)
    : QPushButton(caption, parent)
{
    Place(this, bounds, font, QPalette::ButtonText);
    setAutoDefault(false);
}

void BitBtn::keyPressEvent(QKeyEvent* event)
{
    // A push button outside a dialog ignores Return and Enter; here they
    // press it at once, once per key press. (Qt's animated click would
    // restart on every press and act once for a quick run of presses.) A
    // held key's repeats are not presses, as with Space.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void RefreshCaptionColours(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->property(kCaptionColour).isValid())
            ColourCaption(control);
}

} // namespace ui
