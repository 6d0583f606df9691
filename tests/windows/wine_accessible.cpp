// What a screen reader is told of the controls and the board.
#include "Player.h"

namespace wine {

// What a screen reader is told of a control: its name, value, role and
// whether it is checked.
struct Said {
    std::string name, value;
    long role = 0;
    bool checked = false;
};

// Asks the control's IAccessible object directly. When none can be had, the empty Said goes back,
// and its blank name then fails the comparison in Accessible.
Said SaidOf(HWND control)
{
    Said said;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return said;
    VARIANT self{};
    // CHILDID_SELF asks about the control itself, not one of its children.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK)
        said.name = Narrow(text);
    // The exchange leaves text null, so if get_accValue fails without writing to it, the second
    // SysFreeString gets null, which it accepts, and not the name already freed.
    SysFreeString(std::exchange(text, nullptr));
    if (object->get_accValue(self, &text) == S_OK)
        said.value = Narrow(text);
    SysFreeString(text);
    VARIANT v{};
    if (object->get_accRole(self, &v) == S_OK)
        said.role = v.lVal;
    if (object->get_accState(self, &v) == S_OK)
        said.checked = (v.lVal & STATE_SYSTEM_CHECKED) != 0;
    object->Release();
    return said;
}

void Accessible(const std::wstring& path)
{
    Program program(path);
    Game game;
    Player player;
    // A move, a new N and a new mode, which the screen reader hears of.
    for (const char* verb : {"hover 3", "press", "up", "analyse"}) {
        std::istringstream words(verb);
        scenario::Action action;
        // For a verb without a number, such as "press", the second extraction fails at the end of
        // the text and the cell keeps its initial value.
        words >> action.verb >> action.cell;
        Perform(program, game, player, action);
    }
    // The window must match the game first, since the board's expected value below is taken from
    // the game.
    std::string seen;
    if (!Shows(program, game, seen))
        Fail("the window shows " + seen);
    // A role left out is 0 and goes unchecked, while a checked left out is false and must match.
    // The "4" is the count after the "up" above.
    const struct {
        std::string_view control;
        Said said;
    } expected[] = {
        {"PaintBox1", {"bord", game.spokenRow()}},
        {"kikkersUpDown", {"aantal kikkers/soort", "4", ROLE_SYSTEM_SPINBUTTON}},
        {"analyseBtn", {"analyse", "", ROLE_SYSTEM_RADIOBUTTON, true}},
        {"playBtn", {"probeer", "", ROLE_SYSTEM_RADIOBUTTON, false}},
        {"goBtn", {"go", "", ROLE_SYSTEM_PUSHBUTTON}},
        {"msgLabel", {"melding", ""}},
    };
    for (const auto& [control, want] : expected) {
        const Said got = SaidOf(program.At(control));
        std::printf("%s: \"%s\" \"%s\" role %ld%s\n", std::string(control).c_str(), got.name.c_str(), got.value.c_str(),
                    got.role, got.checked ? " checked" : "");
        if (got.name != want.name || got.value != want.value || (want.role != 0 && got.role != want.role) ||
            got.checked != want.checked)
            Fail(std::string(control) + " is not what a screen reader should hear");
    }
}

} // namespace wine
