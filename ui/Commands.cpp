// The spin control, the mode buttons, "clear" and the action button: each
// passes its click to the game and shows what changed.
#include "QtForm.h"

void TForm1::playBtnClick() { ShowChanges(game_.ChooseMode(frogs::Mode::Try)); }

void TForm1::analyseBtnClick() { ShowChanges(game_.ChooseMode(frogs::Mode::Analyse)); }

void TForm1::replayBtnClick() { ShowChanges(game_.ChooseMode(frogs::Mode::Replay)); }

void TForm1::kikkersUpDownClick(int delta) { ShowChanges(delta > 0 ? game_.MoreFrogs() : game_.FewerFrogs()); }

// A screen reader sets the number itself.
void TForm1::kikkersUpDownSet(int n) { ShowChanges(game_.SetFrogs(n)); }

void TForm1::yUpDownClick(int delta) { ShowChanges(delta > 0 ? game_.MoreYFrogs() : game_.FewerYFrogs()); }

void TForm1::yUpDownSet(int m) { ShowChanges(game_.SetYFrogs(m)); }

void TForm1::clearBtnClick() { ShowChanges(game_.Clear()); }

void TForm1::goBtnClick() { ShowChanges(game_.Action()); }
