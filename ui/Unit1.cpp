#include "Unit1.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

using namespace ui;

namespace {

constexpr int kClientWidth = 461;
constexpr int kClientHeight = 215;

FontSpec Sans(int height, bool bold = false, TColor color = clWindowText)
{
    return FontSpec{QStringLiteral("MS Sans Serif"), height, bold, color};
}

constexpr bool kBold = true;

} // namespace

TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("plompwissel analyse"));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(ToQFont(Sans(-11)));
    setBackgroundRole(QPalette::Button); // clBtnFace
    setAutoFillBackground(true);

    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);

    // clang-format off
    //                                  left top width height  caption             font
    Label1      = new Label      (this, {24,  16, 117, 16}, "aantal kikkers/soort",  Sans(-13));
    StaticText1 = new StaticText (this, {24,  48,  73, 25}, "3",                     Sans(-19, kBold));
    kikkersUpDown = new UpDown   (this, {97,  48,  18, 25}, StaticText1, /*min*/ 1, /*max*/ 10, /*position*/ 3);
    playBtn     = new SpeedButton(this, {136, 48,  71, 25}, "probeer",               Sans(-13, kBold, clPurple), modeGroup);
    analyseBtn  = new SpeedButton(this, {208, 48,  81, 25}, "analyse",               Sans(-13, kBold, clNavy),   modeGroup);
    replayBtn   = new SpeedButton(this, {288, 48,  81, 25}, "replay",                Sans(-13, kBold, clGreen),  modeGroup);
    clearBtn    = new BitBtn     (this, {368, 48,  75, 25}, "clear",                 Sans(-13, kBold, clRed));
    PaintBox1   = new PaintBox   (this, {24, 104, 420, 30}); // 420: the width for N = 10; each paint sets it anew
    msgLabel    = new Label      (this, {24, 160, 329, 25}, "",                      Sans(-13, kBold));
    goBtn       = new BitBtn     (this, {368, 160, 75, 30}, "terug",                 Sans(-16, kBold, clPurple));
    // clang-format on
    playBtn->SetDown(true);

    // Tab order: the up-down, "clear", the action button.
    setTabOrder(kikkersUpDown, clearBtn);
    setTabOrder(clearBtn, goBtn);

    kikkersUpDown->onClick = [this] { kikkersUpDownClick(); };
    playBtn->onClick = [this] { playBtnClick(); };
    analyseBtn->onClick = [this] { analyseBtnClick(); };
    replayBtn->onClick = [this] { replayBtnClick(); };
    clearBtn->onClick = [this] { clearBtnClick(); };
    goBtn->onClick = [this] { goBtnClick(); };
    PaintBox1->onPaint = [this] { PaintBox1Paint(); };
    PaintBox1->onMouseMove = [this](ShiftState shift, int x, int y) { PaintBox1MouseMove(shift, x, y); };
    PaintBox1->onMouseDown = [this](Qt::MouseButton, ShiftState, int, int) { PaintBox1MouseDown(); };
    puzzle_.redrawCell = [this](frogs::Cell a) { DrawCell(a); };

    // Opened centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

    FormCreate();
}

void TForm1::FormCreate()
{
    kikkersUpDown->SetPosition(3);
    puzzle_.ResetBoard(frogsPerKind());
}
