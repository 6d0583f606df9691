// The program's one window: the frog count, the three mode buttons, "clear",
// the board and the action button with its message line.
#pragma once

#include "Controls.h"
#include "PaintBox.h"
#include "Puzzle.h"

#include <QWidget>

class QButtonGroup;

class TForm1 : public QWidget {
public:
    TForm1();

    // The puzzle this window plays; tests read it to check the screen against it.
    frogs::Puzzle& puzzle() { return puzzle_; }
    frogs::Cell hoverCell() const { return hoverCell_; }
    // The cell the board's keyboard cursor stands on, 0 before the first key.
    frogs::Cell keyCell() const { return keyCell_; }

    // Controls, named after their role; the layout in Unit1.cpp places them.
    ui::Label* Label1;
    ui::StaticText* StaticText1;
    ui::UpDown* kikkersUpDown;
    QButtonGroup* modeGroup;
    ui::SpeedButton* playBtn;
    ui::SpeedButton* analyseBtn;
    ui::SpeedButton* replayBtn;
    ui::BitBtn* clearBtn;
    ui::PaintBox* PaintBox1;
    ui::Label* msgLabel;
    ui::BitBtn* goBtn;

    // Maps a surface point to the cell whose sensitive area holds it, or 0.
    static frogs::Cell CellAt(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FormCreate();
    void SetShortcutsAndNames();
    void SetMessage(const QString& text);
    int frogsPerKind() const { return kikkersUpDown->Position(); }

    // The board view (BoardView.cpp).
    void PaintBox1Paint();
    void DrawCell(frogs::Cell a);
    void DrawRow();
    void DrawHighlight(frogs::Cell a);
    void PaintBox1MouseMove(ui::ShiftState shift, int x, int y);
    void PaintBox1MouseDown();
    bool PaintBox1KeyDown(int key);

    // The commands (Commands.cpp).
    void playBtnClick();
    void analyseBtnClick();
    void replayBtnClick();
    void kikkersUpDownClick();
    void clearBtnClick();
    void goBtnClick();
    void TakeBack();
    void Analyse();
    void Step();

    frogs::Puzzle puzzle_;
    frogs::Cell hoverCell_ = 0;
    frogs::Cell keyCell_ = 0;
};
