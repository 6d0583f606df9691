// The program's one window: the frog count, the three mode buttons, "clear",
// the board and the action button with its message line, placed by the
// layout table. The window is a view of the game: each handler passes its
// event to the game and shows the update it gets back.
#pragma once

#include "Accessibility.h"
#include "BoardPainter.h"
#include "Controls.h"
#include "Face.h"
#include "Game.h"
#include "PaintBox.h"

#include <QWidget>

#include <vector>

class QButtonGroup;
class QKeyEvent;
class QMenu;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The window in the player's language.
    explicit TForm1(frogs::Language language = frogs::Language::Dutch);

    // The game this window shows; tests read it to check the screen against it.
    const frogs::Game& game() const { return game_; }

    // Controls, each made from its row of the layout table.
    ui::Label* Label1 = nullptr;
    ui::StaticText* StaticText1 = nullptr;
    ui::UpDown* kikkersUpDown = nullptr;
    // The Y-frogs' number beside the first while the counts are unequal;
    // otherwise there is none, for a screen reader too.
    ui::StaticText* StaticText2 = nullptr;
    ui::UpDown* yUpDown = nullptr;
    QButtonGroup* modeGroup = nullptr;
    ui::SpeedButton* playBtn = nullptr;
    ui::SpeedButton* analyseBtn = nullptr;
    ui::SpeedButton* replayBtn = nullptr;
    ui::BitBtn* clearBtn = nullptr;
    ui::PaintBox* PaintBox1 = nullptr;
    ui::Label* msgLabel = nullptr;
    ui::BitBtn* goBtn = nullptr;
    // The record of the moves, under the form while it is shown.
    QLabel* verloopLabel = nullptr;
    // The move values, the tip and the record, where a right click anywhere
    // but on the board (or the menu key) finds them.
    QMenu* teachingMenu = nullptr;
    // Speaks the messages and the cursor to a screen reader.
    ui::Announcer* announcer = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Every key pressed in the window goes to the game's input rules first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // A text of the window's, in its language.
    QString Text(std::string_view dutch) const;
    void SetTabOrder();
    void SetShortcutsAndNames();
    void MakeTeachingMenu();
    bool KeyPressed(QWidget* receiver, const QKeyEvent& event);
    void ShowHelp();
    void ShowAbout();
    // Shows what the game changed.
    void ShowChanges(const frogs::Update& changes);
    // Carries the changes out on the controls.
    void Carry(const std::vector<frogs::ControlChange>& changes);
    // The moves into a dead end (from markFrom up to markTo) marked.
    void ShowRecord(const std::string& text, bool shown, int markFrom, int markTo);
    // The second number shown or hidden, and the first and its label
    // placed and named for it.
    void ShowUnequal(bool unequal);
    void PaintBox1MouseMove(ui::ShiftState shift, int x, int y);

    // The commands (Commands.cpp).
    void playBtnClick();
    void analyseBtnClick();
    void replayBtnClick();
    void kikkersUpDownClick(int delta);
    void kikkersUpDownSet(int n);
    void yUpDownClick(int delta);
    void yUpDownSet(int m);
    void clearBtnClick();
    void goBtnClick();

    frogs::Game game_;
    frogs::ShownForm shown_{game_};
};
