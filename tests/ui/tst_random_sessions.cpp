// Seeded random sessions through the real widgets: pointer moves on and off
// the board, with and without keys and buttons held, clicks of any button,
// the mode buttons, "clear", the action button, the up-down and the board's
// keys. Beside the window, a game of its own is told of each action as the
// test reads it. After every action the window must show that game: every
// pixel of the board, the frame, the message, the caption, the mode and N;
// and, checked independently of both, the row must hold its frogs, the
// history must lead to the board, and the message must have one of its
// forms. A failure names its seed and a shortened list of actions that
// still fails.
//
// PLOMP_RANDOM_SESSIONS and PLOMP_RANDOM_ACTIONS change how many sessions of
// how many actions run; PLOMP_RANDOM_SEED runs one seed alone.
#include "FormFixture.h"
#include "PuzzleChecks.h"

#include <QRegularExpression>

#include <random>
#include <sstream>

using namespace fixture;

namespace {

enum class Kind { MoveOnBoard, MoveOffBoard, ClickBoard, Mode, Clear, Go, UpDown, BoardKey };

struct Action {
    Kind kind;
    QPoint at;                   // moves and clicks, in surface pixels
    Qt::MouseButtons buttons;    // held during a move
    Qt::KeyboardModifiers keys;  // held during a move or a click
    Qt::MouseButton button;      // clicked
    int which;                   // the mode button, arrow or key
};

const char* const kModeNames[] = {"probeer", "analyse", "replay"};
const Qt::Key kBoardKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_Return};

std::string Describe(const Action& a)
{
    std::ostringstream out;
    switch (a.kind) {
    case Kind::MoveOnBoard:
    case Kind::MoveOffBoard:
        out << (a.kind == Kind::MoveOnBoard ? "move " : "move off ") << a.at.x() << "," << a.at.y();
        if (a.buttons)
            out << " buttons " << int(a.buttons);
        if (a.keys)
            out << " keys " << std::hex << int(a.keys) << std::dec;
        break;
    case Kind::ClickBoard:
        out << "click button " << int(a.button) << " at " << a.at.x() << "," << a.at.y();
        if (a.keys)
            out << " keys " << std::hex << int(a.keys) << std::dec;
        break;
    case Kind::Mode: out << kModeNames[a.which]; break;
    case Kind::Clear: out << "clear"; break;
    case Kind::Go: out << "goBtn"; break;
    case Kind::UpDown: out << (a.which ? "up" : "down"); break;
    case Kind::BoardKey: out << "board key " << QKeySequence(kBoardKeys[a.which]).toString().toStdString(); break;
    }
    return out.str();
}

Action RandomAction(std::mt19937& random)
{
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    Action a{};
    const int roll = pick(100);
    a.kind = roll < 40   ? Kind::MoveOnBoard
             : roll < 45 ? Kind::MoveOffBoard
             : roll < 65 ? Kind::ClickBoard
             : roll < 73 ? Kind::Mode
             : roll < 76 ? Kind::Clear
             : roll < 88 ? Kind::Go
             : roll < 94 ? Kind::UpDown
                         : Kind::BoardKey;
    // x over the widest row; on a narrower row the far end lies off the board.
    a.at = QPoint(pick(420), pick(30));
    if (pick(5) == 0)
        a.buttons = pick(2) ? Qt::LeftButton : Qt::RightButton;
    if (pick(5) == 0) {
        const Qt::KeyboardModifier held[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier};
        a.keys = held[pick(4)];
    }
    const Qt::MouseButton clicked[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    a.button = clicked[pick(3)];
    a.which = a.kind == Kind::Mode ? pick(3) : a.kind == Kind::BoardKey ? pick(4) : pick(2);
    return a;
}

void Perform(TForm1& form, const Action& a)
{
    QWidget* board = form.PaintBox1;
    const bool onBoard = a.at.x() < board->width();
    switch (a.kind) {
    case Kind::MoveOnBoard:
    case Kind::MoveOffBoard:
        if (a.kind == Kind::MoveOnBoard && onBoard) {
            MoveHolding(form, a.at, a.buttons, a.keys);
        } else {
            // Off the board the window itself gets the move.
            const QPoint p = board->mapTo(&form, a.at) + QPoint(0, a.kind == Kind::MoveOffBoard ? 40 : 0);
            QMouseEvent move(QEvent::MouseMove, p, form.mapToGlobal(p), Qt::NoButton, a.buttons, a.keys);
            QApplication::sendEvent(&form, &move);
        }
        break;
    case Kind::ClickBoard:
        if (onBoard)
            QTest::mouseClick(board, a.button, a.keys, a.at);
        break;
    case Kind::Mode: Click(a.which == 0 ? form.playBtn : a.which == 1 ? form.analyseBtn : form.replayBtn); break;
    case Kind::Clear: Click(form.clearBtn); break;
    case Kind::Go: Click(form.goBtn); break;
    case Kind::UpDown: Click(a.which ? form.kikkersUpDown->upArrow() : form.kikkersUpDown->downArrow()); break;
    case Kind::BoardKey: QTest::keyClick(board, kBoardKeys[a.which]); break;
    }
    Settle();
}

// The program's letters as it draws them, plain and framed, taken from a
// window at the start position and read back by their shape.
struct References {
    QImage plain[3];  // by cell code
    QImage framed[3]; // X- and Y-frog only
};

QImage CellImage(const QImage& surface, int a) { return surface.copy(20 * a - 19, 1, 18, 28); }

References TakeReferences()
{
    References refs;
    auto form = ShowForm();
    const QImage start = form->PaintBox1->image();
    if (RowOnScreen(*form) != QStringLiteral("XXX_YYY"))
        qFatal("the start position does not read as XXX_YYY");
    refs.plain[frogs::XFrog] = CellImage(start, 1);
    refs.plain[frogs::Empty] = CellImage(start, 4);
    refs.plain[frogs::YFrog] = CellImage(start, 7);
    Hover(*form, 3);
    refs.framed[frogs::XFrog] = CellImage(form->PaintBox1->image(), 3);
    Hover(*form, 5);
    refs.framed[frogs::YFrog] = CellImage(form->PaintBox1->image(), 5);
    return refs;
}

bool SameCell(const QImage& surface, int a, const QImage& reference)
{
    if (reference.isNull())
        return false;
    for (int y = 0; y < 28; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(surface.constScanLine(y + 1)) + 20 * a - 19;
        const auto* want = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        if (std::memcmp(row, want, 18 * sizeof(QRgb)) != 0)
            return false;
    }
    return true;
}

// Tells the test's own game of the action, as a player means it.
void PerformOn(frogs::Game& game, const Action& a)
{
    const bool onBoard = a.at.x() < frogs::BoardWidth(game.frogsPerKind());
    switch (a.kind) {
    case Kind::MoveOnBoard:
        if (onBoard)
            game.PointerMove(a.at.x(), a.at.y(), a.buttons != Qt::NoButton || a.keys != Qt::NoModifier);
        break;
    case Kind::MoveOffBoard: break; // the board never sees it
    case Kind::ClickBoard:
        if (onBoard)
            game.PointerDown();
        break;
    case Kind::Mode:
        game.ChooseMode(a.which == 0 ? frogs::Mode::Try : a.which == 1 ? frogs::Mode::Analyse : frogs::Mode::Replay);
        break;
    case Kind::Clear: game.Clear(); break;
    case Kind::Go: game.Action(); break;
    case Kind::UpDown: a.which ? game.MoreFrogs() : game.FewerFrogs(); break;
    case Kind::BoardKey:
        if (kBoardKeys[a.which] == Qt::Key_Left)
            game.CursorLeft();
        else if (kBoardKeys[a.which] == Qt::Key_Right)
            game.CursorRight();
        else
            game.CursorActivate();
        break;
    }
}

// The message's own form, whatever the game says: one of the fixed texts, or
// "sprong k" or "oplossing in k zetten" with k within the history's size.
std::string CheckMessageForm(const QString& message, const frogs::Puzzle& puzzle, int n)
{
    static const QStringList fixed = {QString(), "beginstand bereikt", "geen oplossing", "laatste sprong bereikt"};
    if (fixed.contains(message))
        return {};
    static const QRegularExpression jump(QStringLiteral("^sprong ([1-9][0-9]*)$"));
    static const QRegularExpression solution(QStringLiteral("^oplossing in ([1-9][0-9]*) zetten$"));
    for (const QRegularExpression* form : {&jump, &solution})
        if (const auto m = form->match(message); m.hasMatch() && m.captured(1).toInt() <= frogs::kMaxMoves)
            return {};
    return "message \"" + message.toStdString() + "\" is of no form the program writes (row " +
           puzzle.RowText(n) + ", moveCount " + std::to_string(puzzle.moveCount) + ")";
}

// The window's game against the test's, field by field.
std::string CompareGames(const frogs::Game& shown, const frogs::Game& model)
{
    const frogs::Puzzle& p = shown.puzzle();
    const frogs::Puzzle& q = model.puzzle();
    const auto differs = [](const char* what, auto a, auto b) {
        return std::string(what) + " is " + std::to_string(a) + ", the game says " + std::to_string(b);
    };
    if (shown.frogsPerKind() != model.frogsPerKind())
        return differs("N", shown.frogsPerKind(), model.frogsPerKind());
    if (shown.rowText() != model.rowText())
        return "row " + shown.rowText() + ", the game says " + model.rowText();
    if (p.moveCount != q.moveCount)
        return differs("moveCount", p.moveCount, q.moveCount);
    if (p.replayStep != q.replayStep || p.replayPending != q.replayPending)
        return differs("replayStep", p.replayStep, q.replayStep);
    if (!std::equal(p.moves.begin() + 1, p.moves.begin() + 1 + p.moveCount, q.moves.begin() + 1))
        return "the histories differ";
    if (shown.hoverCell() != model.hoverCell())
        return differs("hoverCell", shown.hoverCell(), model.hoverCell());
    if (shown.cursorCell() != model.cursorCell())
        return differs("the cursor", shown.cursorCell(), model.cursorCell());
    return {};
}

// What is wrong after an action, or an empty string.
std::string CheckWindow(TForm1& form, const frogs::Game& model, const References& refs)
{
    const int n = model.frogsPerKind();
    if (std::string wrong = CompareGames(form.game(), model); !wrong.empty())
        return wrong;
    const frogs::Puzzle& puzzle = form.game().puzzle();
    if (std::string wrong = frogs::check::All(puzzle, n); !wrong.empty())
        return wrong;
    if (std::string wrong = CheckMessageForm(Message(form), puzzle, n); !wrong.empty())
        return wrong;

    if (Message(form).toStdString() != model.message())
        return "message \"" + Message(form).toStdString() + "\", the game says \"" + model.message() + "\"";
    if (form.goBtn->text().toStdString() != model.caption())
        return "caption " + form.goBtn->text().toStdString() + ", the game says " + model.caption();
    const QAbstractButton* down[] = {form.playBtn, form.analyseBtn, form.replayBtn};
    if (!down[int(model.mode())]->isChecked())
        return "the wrong mode button is down";
    if (form.StaticText1->text() != QString::number(n))
        return "the number shows " + form.StaticText1->text().toStdString();

    const QImage& surface = form.PaintBox1->image();
    const int width = frogs::BoardWidth(n);
    if (surface.width() != width || form.PaintBox1->width() != width)
        return "surface " + std::to_string(surface.width()) + " wide for N = " + std::to_string(n);
    for (int x = 0; x < width; ++x)
        if (surface.pixelColor(x, 0) != kFrameColor || surface.pixelColor(x, 29) != kFrameColor)
            return "frame broken at x " + std::to_string(x);
    for (int a = 1; a <= frogs::CellsInRow(n); ++a) {
        const std::uint8_t code = model.puzzle().board[a];
        const bool plain = SameCell(surface, a, refs.plain[code]);
        const bool framed = a == model.hoverCell() && SameCell(surface, a, refs.framed[code]);
        if (!plain && !framed)
            return "cell " + std::to_string(a) + " does not show " + frogs::CellLetter(code) +
                   (a == model.hoverCell() ? " (hovered)" : "");
        if (a < frogs::CellsInRow(n) &&
            (surface.pixelColor(20 * a - 1, 15) != kCellColor || surface.pixelColor(20 * a, 15) != kCellColor))
            return "the columns after cell " + std::to_string(a) + " are not the board's colour";
    }
    return {};
}

struct Failure {
    std::size_t at; // index of the failing action
    std::string what;
};

// Runs the actions on a fresh window; the first failure, if any.
std::optional<Failure> Run(const std::vector<Action>& actions, const References& refs)
{
    auto form = ShowForm();
    frogs::Game model;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Perform(*form, actions[i]);
        PerformOn(model, actions[i]);
        if (std::string wrong = CheckWindow(*form, model, refs); !wrong.empty())
            return Failure{i, wrong};
    }
    return std::nullopt;
}

// Drops chunks of actions, ever smaller, as long as what is left still fails.
std::vector<Action> Shorten(std::vector<Action> actions, const References& refs)
{
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= actions.size();) {
            std::vector<Action> fewer(actions.begin(), actions.begin() + start);
            fewer.insert(fewer.end(), actions.begin() + start + chunk, actions.end());
            if (const auto failure = Run(fewer, refs)) {
                fewer.resize(failure->at + 1);
                actions = fewer;
            } else {
                start += chunk;
            }
        }
    }
    return actions;
}

int EnvNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestRandomSessions : public QObject {
    Q_OBJECT

private slots:
    void sessionsKeepEveryInvariant();
};

void TestRandomSessions::sessionsKeepEveryInvariant()
{
    const References refs = TakeReferences();
    const int sessions = EnvNumber("PLOMP_RANDOM_SESSIONS", 25);
    const int length = EnvNumber("PLOMP_RANDOM_ACTIONS", 4000);
    const int onlySeed = EnvNumber("PLOMP_RANDOM_SEED", -1);
    long performed = 0;
    for (int session = 0; session < sessions; ++session) {
        const unsigned seed = onlySeed >= 0 ? unsigned(onlySeed) : 20261215u + unsigned(session);
        std::mt19937 random(seed);
        std::vector<Action> actions;
        for (int i = 0; i < length; ++i)
            actions.push_back(RandomAction(random));
        if (const auto failure = Run(actions, refs)) {
            actions.resize(failure->at + 1);
            const std::vector<Action> shortest = Shorten(actions, refs);
            std::string steps;
            for (const Action& a : shortest)
                steps += "\n  " + Describe(a);
            const auto last = Run(shortest, refs);
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nshortened to %4 actions, failing with %5:%6")
                                 .arg(seed)
                                 .arg(failure->at + 1)
                                 .arg(QString::fromStdString(failure->what))
                                 .arg(shortest.size())
                                 .arg(QString::fromStdString(last ? last->what : "?"))
                                 .arg(QString::fromStdString(steps))));
        }
        performed += length;
        if (onlySeed >= 0)
            break;
    }
    qInfo("%ld random actions checked", performed);
}

QTEST_MAIN(TestRandomSessions)
#include "tst_random_sessions.moc"
