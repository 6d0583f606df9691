#include "QtForm.h"
#include "Help.h"
#include "plompwissel.xpm"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QKeyEvent>
#include <QStyle>

#include <algorithm>
#include <optional>

using namespace ui;

using frogs::layout::Named;

TForm1::TForm1(frogs::Language language)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      game_(language)
{
    setWindowTitle(Text(frogs::layout::kTitle));
    // The window's locale is its language, for whatever of Qt's reads it
    // (Qt 6.4's AT-SPI bridge tells a screen reader no locale).
    setLocale(QLocale(QString::fromUtf8(language.code().data(), qsizetype(language.code().size()))));
    setWindowIcon(QIcon(QPixmap(plompwissel_xpm)));
    setFixedSize(frogs::layout::kClientWidth, frogs::layout::kClientHeight);
    setFont(ToQFont(frogs::layout::kFormFont));
    setBackgroundRole(QPalette::Button); // clBtnFace
    setAutoFillBackground(true);

    InstallAccessibility();
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);

    Label1 = new Label(this, Named("Label1"), language);
    StaticText1 = new StaticText(this, Named("StaticText1"));
    kikkersUpDown = new UpDown(this, Named("kikkersUpDown"), StaticText1);
    playBtn = new SpeedButton(this, Named("playBtn"), modeGroup, language);
    analyseBtn = new SpeedButton(this, Named("analyseBtn"), modeGroup, language);
    replayBtn = new SpeedButton(this, Named("replayBtn"), modeGroup, language);
    clearBtn = new BitBtn(this, Named("clearBtn"), language);
    PaintBox1 = new PaintBox(this, Named("PaintBox1"));
    msgLabel = new Label(this, Named("msgLabel"), language);
    goBtn = new BitBtn(this, Named("goBtn"), language);
    announcer = new Announcer(this);
    verloopLabel = new QLabel(this);
    verloopLabel->setObjectName(ToQString(frogs::layout::kRecordName));
    verloopLabel->setAccessibleName(Text(frogs::layout::kRecordAccessibleName));
    verloopLabel->setFont(ToQFont(frogs::layout::kRecordFont));
    verloopLabel->setWordWrap(true);
    verloopLabel->setTextFormat(Qt::PlainText);
    verloopLabel->hide();

    SetTabOrder();
    SetShortcutsAndNames();
    MakeTeachingMenu();
    qApp->installEventFilter(this);

    connect(kikkersUpDown, &UpDown::stepped, this, &TForm1::kikkersUpDownClick);
    connect(kikkersUpDown, &UpDown::valueRequested, this, &TForm1::kikkersUpDownSet);
    connect(playBtn, &QToolButton::clicked, this, &TForm1::playBtnClick);
    connect(analyseBtn, &QToolButton::clicked, this, &TForm1::analyseBtnClick);
    connect(replayBtn, &QToolButton::clicked, this, &TForm1::replayBtnClick);
    connect(clearBtn, &QPushButton::clicked, this, &TForm1::clearBtnClick);
    connect(goBtn, &QPushButton::clicked, this, &TForm1::goBtnClick);
    connect(PaintBox1, &PaintBox::paint, this, [this] { PaintBox1->Draw(frogs::PaintBoard(game_)); });
    connect(PaintBox1, &PaintBox::mouseMove, this, &TForm1::PaintBox1MouseMove);
    connect(PaintBox1, &PaintBox::mouseDown, this, [this] { ShowChanges(game_.PointerDown()); });
    // The focus rings are drawn by the window, round the control.
    connect(qApp, &QApplication::focusChanged, this, qOverload<>(&QWidget::update));

    // Opened centred on the screen.
    if (const QScreen* screen = QApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

    FormCreate();
}

QString TForm1::Text(std::string_view dutch) const { return ToQString(frogs::Tr(game_.language(), dutch)); }

void TForm1::FormCreate()
{
    // The game starts with N = 3 and its start position; the window shows it.
    Carry(shown_.Whole());
}

void TForm1::SetTabOrder()
{
    const std::vector<const frogs::Control*> chain = frogs::layout::TabChain();
    const auto widget = [this](const frogs::Control* control) {
        return findChild<QWidget*>(ToQString(control->name));
    };
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(widget(chain[i - 1]), widget(chain[i]));
}

void TForm1::SetShortcutsAndNames()
{
    // The Alt shortcuts leave the captions as they are; the tool tips tell
    // them. The buttons and Label1 are named by their captions, which a
    // screen reader follows as they change; the number is the spin button's
    // value (Accessibility.cpp) and StaticText1's description.
    for (const frogs::Control& control : frogs::layout::kControls) {
        auto* widget = findChild<QWidget*>(ToQString(control.name));
        if (control.altKey != 0)
            widget->setToolTip(QString::fromStdString(frogs::layout::ToolTip(game_.language(), control)));
        if (!control.accessibleName.empty())
            widget->setAccessibleName(Text(control.accessibleName));
    }
    kikkersUpDown->upArrow()->setAccessibleName(Text(frogs::layout::kUpArrowName));
    kikkersUpDown->downArrow()->setAccessibleName(Text(frogs::layout::kDownArrowName));
}

void TForm1::MakeTeachingMenu()
{
    // The keys shown beside the items are the game's: the window's input
    // rules answer them wherever the focus is, and in the open menu each
    // also picks its item.
    teachingMenu = new QMenu(this);
    teachingMenu->setAccessibleName(Text(frogs::layout::kTeachingMenuName));
    std::vector<frogs::layout::TeachingControl> items(std::begin(frogs::layout::kTeaching), std::end(frogs::layout::kTeaching));
    items.push_back(frogs::layout::kUnequalSwitch);
    for (const frogs::layout::TeachingControl& control : items) {
        QAction* item = teachingMenu->addAction(Text(control.caption));
        item->setObjectName(ToQString(control.name));
        item->setCheckable(control.toggles);
        item->setShortcut(QKeySequence(Qt::ALT | (Qt::Key_A + (control.altKey - 'A'))));
        item->setShortcutContext(Qt::WidgetShortcut);
        connect(item, &QAction::triggered, this, [this, command = control.command] { ShowChanges(game_.Perform(command)); });
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    teachingMenu->popup(event->globalPos());
}

namespace {

// Qt's name of a key in the game's vocabulary; nothing for a key the game
// does not answer.
std::optional<frogs::KeyPress> ToKeyPress(const QKeyEvent& event)
{
    using frogs::Key;
    frogs::KeyPress press{Key::Letter, 0, ToModifiers(event.modifiers()), event.isAutoRepeat()};
    switch (event.key()) {
    case Qt::Key_Left: press.key = Key::Left; break;
    case Qt::Key_Right: press.key = Key::Right; break;
    case Qt::Key_Up: press.key = Key::Up; break;
    case Qt::Key_Down: press.key = Key::Down; break;
    case Qt::Key_Space: press.key = Key::Space; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: press.key = Key::Enter; break;
    case Qt::Key_Escape: press.key = Key::Escape; break;
    case Qt::Key_F1: press.key = Key::F1; break;
    default:
        if (event.key() < Qt::Key_A || event.key() > Qt::Key_Z)
            return std::nullopt;
        press.letter = static_cast<char>('A' + (event.key() - Qt::Key_A));
    }
    return press;
}

} // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* receiver = static_cast<QWidget*>(watched);
        if (receiver->window() == this && KeyPressed(receiver, static_cast<const QKeyEvent&>(*event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Whether the key meant something to the game; the toolkit has the others
// (Tab, and Space on a button).
bool TForm1::KeyPressed(QWidget* receiver, const QKeyEvent& event)
{
    const std::optional<frogs::KeyPress> press = ToKeyPress(event);
    if (!press)
        return false;
    const frogs::Focus focus = frogs::FocusOn(receiver->objectName().toStdString());
    switch (const frogs::Command command = frogs::Interpret(*press, focus)) {
    case frogs::Command::None: return false;
    case frogs::Command::PressFocused: static_cast<BitBtn*>(receiver)->click(); break;
    case frogs::Command::Help: ShowHelp(); break;
    case frogs::Command::Swallow:
    case frogs::Command::CloseHelp: break;
    case frogs::Command::Quit: close(); break;
    default: ShowChanges(game_.Perform(command)); break;
    }
    return true;
}

void TForm1::ShowHelp()
{
    QMessageBox help(QMessageBox::NoIcon, Text(frogs::kHelpTitle), QString(), QMessageBox::NoButton, this);
    // The program carries no translations of Qt's own button texts.
    QPushButton* close = help.addButton(Text(frogs::kCloseCaption), QMessageBox::RejectRole);
    help.setDefaultButton(close);
    help.setEscapeButton(close);
    help.setTextFormat(Qt::RichText);
    help.setText(QString::fromStdString(frogs::DesktopHelpHtml(game_.language())));
    QPushButton* about = help.addButton(Text(frogs::kAboutTitle), QMessageBox::HelpRole);
    connect(about, &QPushButton::clicked, this, &TForm1::ShowAbout);
    help.exec();
}

void TForm1::ShowAbout()
{
    QMessageBox::about(this, Text(frogs::kAboutTitle), QString::fromStdString(frogs::AboutHtml(game_.language())));
}

void TForm1::ShowChanges(const frogs::Update& changes)
{
    const std::string focused = focusWidget() ? focusWidget()->objectName().toStdString() : std::string();
    Carry(shown_.Changes(game_, changes, {focused}));
    PaintBox1->Draw(frogs::PaintChanges(game_, changes));
}

void TForm1::Carry(const std::vector<frogs::ControlChange>& changes)
{
    using Kind = frogs::ControlChange::Kind;
    for (const frogs::ControlChange& change : changes) {
        const QString text = QString::fromStdString(change.text);
        switch (change.kind) {
        case Kind::Width: PaintBox1->SetWidth(change.value); break;
        case Kind::Text:
            if (auto* label = findChild<QLabel*>(ToQString(change.control)))
                label->setText(text);
            else
                findChild<QAbstractButton*>(ToQString(change.control))->setText(text);
            break;
        case Kind::Checked: findChild<SpeedButton*>(ToQString(change.control))->setChecked(true); break;
        case Kind::Value: findChild<UpDown*>(ToQString(change.control))->SetPosition(change.value); break;
        case Kind::Spoken: PaintBox1->setAccessibleDescription(text); break;
        case Kind::Cursor: update(); break; // the cursor's bar under the board
        case Kind::Announce: announcer->Announce(text); break;
        case Kind::Record: ShowRecord(change.text, change.value != 0, change.markFrom, change.markTo); break;
        case Kind::Pressed: teachingMenu->findChild<QAction*>(ToQString(change.control))->setChecked(change.value != 0); break;
        case Kind::Focus: findChild<QWidget*>(ToQString(change.control))->setFocus(Qt::OtherFocusReason); break;
        case Kind::Unequal: ShowUnequal(change.value != 0); break;
        }
    }
}

void TForm1::ShowRecord(const std::string& text, bool shown, int markFrom, int markTo)
{
    // The moves into a dead end in the look's dark red, underlined with
    // dashes (Qt's dashed line: the game layer's kDeadEndUnderline).
    if (markTo > markFrom) {
        const auto part = [&](int from, int to) {
            return ToQString(text.substr(std::size_t(from), std::size_t(to - from))).toHtmlEscaped();
        };
        verloopLabel->setTextFormat(Qt::RichText);
        verloopLabel->setText(part(0, markFrom) + "<span style=\"color: " +
                              ToQColor(frogs::DeadEndMarkColour(DesktopLook())).name() +
                              "; text-underline-style: dashed\">" + part(markFrom, markTo) + "</span>" +
                              part(markTo, int(text.size())));
    } else {
        verloopLabel->setTextFormat(Qt::PlainText);
        verloopLabel->setText(ToQString(text));
    }
    // What a screen reader reads of it: the words, which say the same.
    verloopLabel->setAccessibleDescription(ToQString(text));
    // The window grows by the lines the record takes, and back.
    const frogs::Bounds line = frogs::layout::RecordLine(verloopLabel->heightForWidth(frogs::layout::kRecordLine.width));
    verloopLabel->setGeometry(line.left, line.top, line.width, shown ? line.height : 0);
    verloopLabel->setVisible(shown);
    setFixedSize(frogs::layout::kClientWidth, frogs::layout::FormHeight(shown ? line.height : 0));
}

void TForm1::ShowUnequal(bool unequal)
{
    for (const frogs::layout::UnequalPlace& place : frogs::layout::kUnequalPlaces) {
        const frogs::Control control = frogs::layout::WindowControl(place.name, unequal);
        auto* widget = findChild<QWidget*>(ToQString(control.name));
        const frogs::Bounds b = control.bounds;
        widget->setGeometry(b.left, b.top, b.width, b.height);
        if (control.kind == frogs::ControlKind::Label)
            static_cast<QLabel*>(widget)->setText(Text(control.caption));
        if (!control.accessibleName.empty())
            widget->setAccessibleName(Text(control.accessibleName));
    }
    if (unequal && yUpDown == nullptr) {
        StaticText2 = new StaticText(this, frogs::layout::WindowControl("StaticText2", true));
        yUpDown = new UpDown(this, frogs::layout::WindowControl("yUpDown", true), StaticText2);
        for (QWidget* widget : std::initializer_list<QWidget*>{StaticText2, yUpDown})
            widget->setAccessibleName(Text(frogs::layout::WindowControl(widget->objectName().toStdString(), true).accessibleName));
        yUpDown->upArrow()->setAccessibleName(Text(frogs::layout::kYUpArrowName));
        yUpDown->downArrow()->setAccessibleName(Text(frogs::layout::kYDownArrowName));
        connect(yUpDown, &UpDown::stepped, this, &TForm1::yUpDownClick);
        connect(yUpDown, &UpDown::valueRequested, this, &TForm1::yUpDownSet);
        setTabOrder(kikkersUpDown, yUpDown); // the Y-frogs' arrows after the X-frogs'
        StaticText2->show();
        yUpDown->show();
    } else if (!unequal && yUpDown != nullptr) {
        delete yUpDown;
        delete StaticText2;
        yUpDown = nullptr;
        StaticText2 = nullptr;
    }
    teachingMenu->findChild<QAction*>(ToQString(frogs::layout::kUnequalSwitch.name))->setChecked(unequal);
    update(); // a focus ring round the number moves with it
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The desktop's palette changed: the captions, the board's letters and
    // the record's marks follow it, the form drawn afresh from the state,
    // once the window has them.
    if (event->type() == QEvent::PaletteChange && PaintBox1 != nullptr) {
        RefreshCaptionColours(this);
        PaintBox1->PaintNow();
        Carry(shown_.Whole());
    }
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const QWidget* focused = focusWidget();
    const std::vector<frogs::Primitive> marks =
        frogs::FocusMarks(game_, focused && focused->hasFocus() ? focused->objectName().toStdString() : "");
    if (marks.empty())
        return;
    QPainter painter(this);
    Paint(painter, marks, DesktopLook());
}

void TForm1::PaintBox1MouseMove(ShiftState shift, int x, int y) { ShowChanges(game_.PointerMove(x, y, shift.held())); }
