#include "Unit1.h"
#include "plompwissel.xpm"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

using namespace ui;

namespace {

constexpr int kClientWidth = 461;
constexpr int kClientHeight = 215;

// Every caption is in "MS Sans Serif"; FontSpec says how it is drawn.
FontSpec Sans(int height, bool bold = false, TColor color = clWindowText) { return FontSpec{height, bold, color}; }

constexpr bool kBold = true;

} // namespace

TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("plompwissel analyse"));
    setWindowIcon(QIcon(QPixmap(plompwissel_xpm)));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(ToQFont(Sans(-11)));
    setBackgroundRole(QPalette::Button); // clBtnFace
    setAutoFillBackground(true);

    InstallAccessibility();
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);

    // clang-format off
    //                                  left top width height  caption             font
    Label1      = new Label      (this, {24,  16, 117, 16}, "aantal kikkers/soort",  Sans(-13));
    StaticText1 = new StaticText (this, {24,  48,  73, 25}, "3",                     Sans(-19, kBold));
    kikkersUpDown = new UpDown   (this, {97,  48,  18, 25}, StaticText1);
    playBtn     = new SpeedButton(this, {136, 48,  71, 25}, "probeer",               Sans(-13, kBold, clPurple), modeGroup);
    analyseBtn  = new SpeedButton(this, {208, 48,  81, 25}, "analyse",               Sans(-13, kBold, clNavy),   modeGroup);
    replayBtn   = new SpeedButton(this, {288, 48,  81, 25}, "replay",                Sans(-13, kBold, clGreen),  modeGroup);
    clearBtn    = new BitBtn     (this, {368, 48,  75, 25}, "clear",                 Sans(-13, kBold, clRed));
    PaintBox1   = new PaintBox   (this, {24, 104, 420, 30}); // 420: the width for N = 10; FormCreate sets it for N
    msgLabel    = new Label      (this, {24, 160, 329, 25}, "",                      Sans(-13, kBold));
    goBtn       = new BitBtn     (this, {368, 160, 75, 30}, "terug",                 Sans(-16, kBold, clPurple));
    // clang-format on
    announcer = new Announcer(this);
    playBtn->setChecked(true);

    // Tab order: the up-down, "clear", the action button, then the board.
    PaintBox1->setFocusPolicy(Qt::TabFocus);
    setTabOrder(kikkersUpDown, clearBtn);
    setTabOrder(clearBtn, goBtn);
    setTabOrder(goBtn, PaintBox1);
    SetShortcutsAndNames();
    SetDesktopKeys();

    connect(kikkersUpDown, &UpDown::stepped, this, &TForm1::kikkersUpDownClick);
    connect(kikkersUpDown, &UpDown::valueRequested, this, &TForm1::kikkersUpDownSet);
    connect(playBtn, &QToolButton::clicked, this, &TForm1::playBtnClick);
    connect(analyseBtn, &QToolButton::clicked, this, &TForm1::analyseBtnClick);
    connect(replayBtn, &QToolButton::clicked, this, &TForm1::replayBtnClick);
    connect(clearBtn, &QPushButton::clicked, this, &TForm1::clearBtnClick);
    connect(goBtn, &QPushButton::clicked, this, &TForm1::goBtnClick);
    connect(PaintBox1, &PaintBox::paint, this, &TForm1::PaintBox1Paint);
    connect(PaintBox1, &PaintBox::mouseMove, this, &TForm1::PaintBox1MouseMove);
    connect(PaintBox1, &PaintBox::mouseDown, this, &TForm1::PaintBox1MouseDown);
    connect(PaintBox1, &PaintBox::keyDown, this, &TForm1::PaintBox1KeyDown);
    // The focus rings are drawn by the window, round the control.
    connect(qApp, &QApplication::focusChanged, this, qOverload<>(&QWidget::update));

    // Opened centred on the screen.
    if (const QScreen* screen = QApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

    FormCreate();
}

void TForm1::FormCreate()
{
    // The game starts with N = 3 and its start position; the window shows it.
    kikkersUpDown->Show(game_.frogsPerKind());
    PaintBox1->SetWidth(frogs::BoardWidth(game_.frogsPerKind()));
    PaintBox1->setAccessibleDescription(QString::fromStdString(game_.SpokenRow()));
}

void TForm1::SetShortcutsAndNames()
{
    // Shortcuts that leave the captions as they are; the tool tips tell them.
    // They click at once: a button's own shortcut would animate the click
    // and act 100 ms later.
    const struct {
        QAbstractButton* button;
        QKeySequence keys;
    } shortcuts[] = {
        {playBtn, QKeySequence(Qt::ALT | Qt::Key_P)},
        {analyseBtn, QKeySequence(Qt::ALT | Qt::Key_A)},
        {replayBtn, QKeySequence(Qt::ALT | Qt::Key_R)},
        {clearBtn, QKeySequence(Qt::ALT | Qt::Key_C)},
    };
    for (const auto& [button, keys] : shortcuts) {
        connect(new QShortcut(keys, this), &QShortcut::activated, button, &QAbstractButton::click);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(button->text(), keys.toString(QKeySequence::NativeText)));
    }

    // The buttons and Label1 are named by their captions, which a screen
    // reader follows as they change; the number is the spin button's value
    // (Accessibility.cpp) and StaticText1's description.
    StaticText1->setAccessibleName(QStringLiteral("aantal kikkers/soort"));
    kikkersUpDown->setAccessibleName(QStringLiteral("aantal kikkers/soort"));
    kikkersUpDown->upArrow()->setAccessibleName(QStringLiteral("meer kikkers"));
    kikkersUpDown->downArrow()->setAccessibleName(QStringLiteral("minder kikkers"));
    PaintBox1->setAccessibleName(QStringLiteral("bord"));
    msgLabel->setAccessibleName(QStringLiteral("melding"));
}

void TForm1::SetDesktopKeys()
{
    // The keys every desktop game has; none of them shows in the window.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &TForm1::ShowHelp);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, [this] { Show(game_.Undo()); });
}

void TForm1::ShowHelp()
{
    QMessageBox help(QMessageBox::NoIcon, QStringLiteral("plompwissel: hulp"), QString(), QMessageBox::NoButton, this);
    // The program carries no translations of Qt's own button texts.
    QPushButton* close = help.addButton(QStringLiteral("Sluiten"), QMessageBox::RejectRole);
    help.setDefaultButton(close);
    help.setEscapeButton(close);
    help.setTextFormat(Qt::RichText);
    help.setText(QStringLiteral(
        "<p><b>Het kikkerspel.</b> Een rij van 2N+1 vakjes: N X-kikkers links, N Y-kikkers rechts en "
        "één leeg vakje ertussen. X-kikkers gaan alleen naar rechts, Y-kikkers alleen naar links: naar "
        "het lege vakje ernaast, of over één kikker heen naar het lege vakje daarachter. Het spel is "
        "opgelost als de twee groepen van kant gewisseld zijn.</p>"
        "<p><b>probeer</b>: speel met de muis of de toetsen; <b>terug</b> neemt zetten terug.<br>"
        "<b>analyse</b>: <b>go</b> zoekt een oplossing vanaf het bord; nog eens <b>go</b> zoekt de volgende.<br>"
        "<b>replay</b>: het bord gaat naar de beginstand en <b>step</b> speelt de zetten één voor één.<br>"
        "<b>clear</b>: de beginstand. De pijltjes naast het getal kiezen N, van 1 tot 10.</p>"
        "<p><b>Toetsen</b><br>"
        "Tab: naar het volgende onderdeel<br>"
        "Pijl omhoog en omlaag: meer of minder kikkers<br>"
        "Spatie of Enter: de knop indrukken<br>"
        "Links en rechts op het bord: de cursor; Spatie of Enter: die kikker springt<br>"
        "Alt+P, Alt+A, Alt+R, Alt+C: probeer, analyse, replay, clear<br>"
        "Ctrl+Z: terug, in probeer<br>"
        "F1: deze hulp; Ctrl+Q: stoppen</p>"));
    QPushButton* about = help.addButton(QStringLiteral("Over plompwissel"), QMessageBox::HelpRole);
    connect(about, &QPushButton::clicked, this, &TForm1::ShowAbout);
    help.exec();
}

void TForm1::ShowAbout()
{
    QMessageBox::about(this, QStringLiteral("Over plompwissel"),
                       QStringLiteral("<p><b>plompwissel</b> %1</p>"
                                      "<p>Het kikkerspel: speel het, laat het oplossen en speel de "
                                      "oplossing stap voor stap na.</p>"
                                      "<p>Copyright 2026 the plompwissel authors<br>Licentie: MIT</p>")
                           .arg(QStringLiteral(PLOMP_VERSION)));
}

void TForm1::Show(const frogs::Update& changes)
{
    if (changes.wholeBoard) {
        PaintBox1->SetWidth(frogs::BoardWidth(game_.frogsPerKind()));
        PaintBox1->PaintNow();
    }
    for (const frogs::Cell a : changes.cells)
        DrawCell(a);
    if (changes.highlight != 0)
        DrawHighlight(changes.highlight);
    if (changes.wholeBoard || !changes.cells.empty())
        PaintBox1->setAccessibleDescription(QString::fromStdString(game_.SpokenRow()));
    if (changes.message)
        SetMessage(QString::fromStdString(*changes.message));
    if (changes.caption) {
        goBtn->setText(QString::fromStdString(*changes.caption));
        // A screen reader names the focused button when the focus comes to
        // it, not when its caption changes under the focus (Alt+A): say it.
        if (goBtn->hasFocus())
            announcer->Announce(goBtn->text());
    }
    if (changes.mode)
        ModeButton(*changes.mode)->setChecked(true);
    if (changes.frogsChanged)
        kikkersUpDown->Show(game_.frogsPerKind());
    if (changes.cursorMoved) {
        update(); // the cursor's bar under the board
        announcer->Announce(QString::fromStdString(game_.CursorReport()));
    }
}

SpeedButton* TForm1::ModeButton(frogs::Mode mode) const
{
    switch (mode) {
    case frogs::Mode::Try: return playBtn;
    case frogs::Mode::Analyse: return analyseBtn;
    case frogs::Mode::Replay: return replayBtn;
    }
    return playBtn;
}

void TForm1::SetMessage(const QString& text)
{
    msgLabel->setText(text);
    // Spoken whatever has the focus; an emptied line says nothing.
    if (!text.isEmpty())
        announcer->Announce(text);
}

void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The desktop's palette changed: captions and letters follow it, once
    // the window has them.
    if (event->type() == QEvent::PaletteChange && PaintBox1 != nullptr) {
        RefreshCaptionColours(this);
        // The board shows a stored image, which keeps the old colours until it is drawn again.
        PaintBox1->PaintNow();
    }
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The focus is shown round the control, never on the board itself, so
    // that it cannot hide the frame on a frog.
    QRect ring;
    if (kikkersUpDown->hasFocus())
        ring = StaticText1->geometry().united(kikkersUpDown->geometry());
    else if (PaintBox1->hasFocus())
        ring = PaintBox1->geometry();
    if (ring.isNull())
        return;
    QPainter painter(this);
    const QColor color = palette().color(QPalette::Highlight);
    painter.setPen(QPen(color, 2));
    painter.drawRect(QRectF(ring).adjusted(-2, -2, 2, 2));
    if (PaintBox1->hasFocus() && game_.cursorCell() != 0) {
        // The keyboard cursor: a bar under its cell, 4 pixels in from each side.
        const QRect surface = PaintBox1->geometry();
        const int left = surface.left() + frogs::kCellWidth * (game_.cursorCell() - 1) + 4;
        painter.fillRect(left, surface.bottom() + 5, frogs::kCellWidth - 8, 3, color);
    }
}
