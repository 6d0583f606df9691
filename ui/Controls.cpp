#include "Controls.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QKeyEvent>

#include <algorithm>

namespace ui {

namespace {

// Geometry, font and caption colour, the same for every kind of control.
void Place(QWidget* control, Bounds bounds, const FontSpec& font, QPalette::ColorRole textRole)
{
    control->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    control->setFont(ToQFont(font));
    QPalette palette = control->palette();
    palette.setColor(textRole, ToQColor(font.color));
    control->setPalette(palette);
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

UpDown::UpDown(QWidget* parent, Bounds bounds, StaticText* associate, int min, int max, int position)
    : QWidget(parent), associate_(associate), min_(min), max_(max), position_(position),
      up_(new QToolButton(this)), down_(new QToolButton(this))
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
    connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
    SetPosition(position);
}

void UpDown::SetPosition(int position)
{
    position_ = std::clamp(position, min_, max_);
    const QString shown = QString::number(position_);
    SetAccessibleDescription(this, shown);
    if (associate_) {
        associate_->setText(shown);
        SetAccessibleDescription(associate_, shown);
    }
}

void UpDown::Step(int delta)
{
    const int next = std::clamp(position_ + delta, min_, max_);
    if (next == position_)
        return;
    SetPosition(next);
    if (onClick)
        onClick();
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: Step(+1); break;
    case Qt::Key_Down: Step(-1); break;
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
    connect(this, &QToolButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

BitBtn::BitBtn(QWidget* parent, Bounds bounds, const QString& caption, const FontSpec& font)
    : QPushButton(caption, parent)
{
    Place(this, bounds, font, QPalette::ButtonText);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void SetAccessibleDescription(QWidget* control, const QString& description)
{
    if (control->accessibleDescription() == description)
        return;
    control->setAccessibleDescription(description);
    QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void BitBtn::keyPressEvent(QKeyEvent* event)
{
    // A push button outside a dialog ignores Enter; here it presses it, as Space does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace ui
