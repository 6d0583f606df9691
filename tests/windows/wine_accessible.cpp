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

void Accessible(const std::wstring& path, Language language)
{
    Program program(path);
    Game game(language);
    Player player;
    // A move, a new N and a new mode, which the screen reader hears of.
    for (const char* verb : {"hover 3", "press", "up", "analyse"}) {
        std::istringstream words(verb);
        scenario::Action action;
        words >> action.verb >> action.cell;
        Perform(program, game, player, action);
    }
    std::string seen;
    if (!Shows(program, game, seen))
        Fail("the window shows " + seen);
    const struct {
        std::string_view control;
        Said said;
    } expected[] = {
        {"PaintBox1", {std::string(Tr(language, "bord")), game.spokenRow()}},
        {"analyseBtn", {std::string(Tr(language, "analyse")), "", ROLE_SYSTEM_RADIOBUTTON, true}},
        {"playBtn", {std::string(Tr(language, "probeer")), "", ROLE_SYSTEM_RADIOBUTTON, false}},
        {"goBtn", {std::string(Tr(language, "go")), "", ROLE_SYSTEM_PUSHBUTTON}},
        {"msgLabel", {std::string(Tr(language, "melding")), ""}},
    };
    for (const auto& [control, want] : expected) {
        const Said got = SaidOf(program.At(control));
        std::printf("%s: \"%s\" \"%s\" role %ld%s\n", std::string(control).c_str(), got.name.c_str(), got.value.c_str(),
                    got.role, got.checked ? " checked" : "");
        if (got.name != want.name || got.value != want.value || (want.role != 0 && got.role != want.role) ||
            got.checked != want.checked)
            Fail(std::string(control) + " is not what a screen reader should hear");
    }
    // The number is Windows' own up-down, which says its name (its text),
    // role (a spin button) and value (its position) itself. Wine's
    // accessibility does not, so what it says them from is checked.
    const HWND number = program.At("kikkersUpDown");
    wchar_t kind[64] = {}, text[64] = {};
    GetClassNameW(number, kind, 64);
    GetWindowTextW(number, text, 64);
    // The 16-bit range: a pointer of this process would mean nothing to the program.
    const LRESULT range = SendMessageW(number, UDM_GETRANGE, 0, 0);
    const int least = short(HIWORD(range)), most = short(LOWORD(range));
    const LRESULT position = SendMessageW(number, UDM_GETPOS32, 0, 0);
    std::printf("kikkersUpDown: %s \"%s\" at %ld in %d..%d\n", Narrow(kind).c_str(), Narrow(text).c_str(),
                long(position), least, most);
    if (std::wstring_view(kind) != UPDOWN_CLASSW || Narrow(text) != Tr(language, layout::Named("kikkersUpDown").accessibleName) ||
        position != game.frogsPerKind() || least != kMinFrogsPerKind || most != kMaxFrogsPerKind)
        Fail("the number is not an up-down that says its name and value");
}

} // namespace wine
