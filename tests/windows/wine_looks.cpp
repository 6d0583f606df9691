// How the window looks: in Windows' dark app mode (under_wine.sh sets it in
// the registry) the form in the game layer's dark palette, each button's
// caption in the colour the readability rule gives it there, and the
// board's letters read as ever; with high contrast on, in each of Windows'
// schemes, nothing but the scheme's colours; and the access keys underlined
// once Alt is pressed.
#include "Help.h"
#include "Player.h"

#include "ContrastSchemes.h"
#include "Palette.h"

#include <cstdlib>

#include <uxtheme.h>
#include <vssym32.h>

namespace wine {

namespace {

// Whether some pixel of the control's rectangle is in the colour.
bool Shows(const Program& program, const Bounds& b, COLORREF colour)
{
    for (int y = b.top + 2; y < b.top + b.height - 2; ++y)
        for (int x = b.left + 2; x < b.left + b.width - 2; ++x)
            if (ScreenPixel(program.OnScreen(x, y)) == colour)
                return true;
    return false;
}

// The longest run of pixels in the colour on one row below the baseline of
// a caption centred in the rectangle, where only an underline and the
// letters' descenders stand: the caption's 13-pixel face has its baseline
// 5 pixels below the middle of its character cell.
int LongestRunBelow(const Program& program, const Bounds& b, COLORREF colour)
{
    int longest = 0;
    for (int y = b.centreY() + 6; y < b.top + b.height - 2; ++y)
        for (int x = b.left + 2, run = 0; x < b.left + b.width - 2; ++x) {
            run = ScreenPixel(program.OnScreen(x, y)) == colour ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    return longest;
}

} // namespace

void AccessKeys(const std::wstring& path)
{
    Program program(path);
    Key(VK_MENU, false);
    Key(VK_MENU, true);
    // The caption's colour, made readable on the face the button shows: the
    // form's, or with a visual style on, the style's (blue, pressed).
    const auto ink = [&](const Control& c) {
        Look onFace = {}; // Wine's light system colours
        onFace.palette.face = ScreenPixel(program.OnScreen(c.bounds.left + 4, c.bounds.centreY()));
        return CaptionColour(c.font.color, onFace, {});
    };
    // An underline is wider than any stroke of a letter below the baseline
    // (4 to 7 pixels under the Alt letters, at most 1 without them).
    const auto underlined = [&](const Control& c) {
        return LongestRunBelow(program, c.bounds, ink(c)) >= program.Scaled(3);
    };
    const auto keyed = [](const Control& c) { return c.altKey != 0; };
    // The buttons are drawn again once the window has taken the key.
    Within(3000, [&] { return std::all_of(std::begin(layout::kControls), std::end(layout::kControls),
                                          [&](const Control& c) { return !keyed(c) || underlined(c); }); });
    for (const Control& c : layout::kControls) {
        if (!keyed(c))
            continue;
        const int run = LongestRunBelow(program, c.bounds, ink(c));
        std::printf("%s: the longest run below the baseline %d pixels\n", std::string(c.name).c_str(), run);
        if (!underlined(c))
            Fail(std::string(c.name) + ": no underline under its Alt letter after Alt");
    }
}

void DarkMode(const std::wstring& path)
{
    Program program(path);
    const Look dark{kDarkPalette};
    std::string seen;
    if (!Shows(program, Game(), seen))
        Fail("in the dark app mode the start shows " + seen);
    // Beside every control: the form's face.
    if (const COLORREF face = ScreenPixel(program.OnScreen(4, 200)); face != kDarkPalette.face)
        Fail("the form's face is " + std::to_string(face) + ", not the dark palette's");
    for (const Control& c : layout::kControls) {
        if (c.kind != ControlKind::SpeedButton && c.kind != ControlKind::BitBtn)
            continue;
        // probeer, the chosen mode, on the dark look's face for what is chosen.
        const bool chosen = c.name == "playBtn";
        const auto [caption, face] = CaptionOf(c, dark, {}, chosen);
        if (!Shows(program, c.bounds, caption))
            Fail(std::string(c.name) + ": no pixel in its caption's dark colour");
        if (chosen && !Shows(program, c.bounds, face))
            Fail(std::string(c.name) + ": not on the face the dark look gives what is chosen");
        if (chosen && Contrast(face, kDarkPalette.face) < 3.0)
            Fail(std::string(c.name) + ": chosen, its face stands out less than 3 to 1");
    }
    // The number's arrows on the dark face too, not the system's light one.
    const Bounds arrows = layout::Named("kikkersUpDown").bounds;
    if (Shows(program, arrows, GetSysColor(COLOR_BTNFACE)) || !Shows(program, arrows, kDarkPalette.face))
        Fail("kikkersUpDown: its arrows are not on the dark face");
    std::printf("dark app mode: the form's face %06lx\n", ScreenPixel(program.OnScreen(4, 200)));
    // The help is dark too: its face, beside its first line.
    Key(VK_F1, false);
    Key(VK_F1, true);
    HWND help = nullptr;
    const std::wstring title = Wide(std::string(Tr(Language::Dutch, kHelpTitle)));
    if (!Within(5000, [&] { return (help = FindWindowW(L"#32770", title.c_str())) != nullptr && IsWindowVisible(help); }))
        Fail("F1 opens no help");
    RECT client{};
    GetClientRect(help, &client);
    POINT corner{3, client.bottom - 3};
    ClientToScreen(help, &corner);
    if (!Within(3000, [&] { return ScreenPixel(corner) == kDarkPalette.face; }))
        Fail("the help's face is " + std::to_string(ScreenPixel(corner)) + ", not the dark look's");
    PostMessageW(help, WM_COMMAND, IDCANCEL, 0);
}

namespace {

// The window's client area as the screen shows it, a row after another.
std::vector<COLORREF> ClientPixels(const Program& program, SIZE& size)
{
    RECT client{};
    GetClientRect(program.form(), &client);
    size = {client.right, client.bottom};
    const POINT origin = program.OnScreen(0, 0);
    return ScreenPixels({origin.x, origin.y, origin.x + size.cx, origin.y + size.cy});
}

// Whether the colour is one of the scheme's, or a blend of two of them as
// the letters' smoothed edges give.
bool OfTheScheme(COLORREF c, const std::vector<COLORREF>& scheme)
{
    const auto channel = [](COLORREF colour, int i) { return double((colour >> (8 * i)) & 0xFF); };
    for (const COLORREF a : scheme)
        for (const COLORREF b : scheme) {
            // The blend nearest c on the way from a to b, channel by channel.
            double along = 0, length = 0;
            for (int i = 0; i < 3; ++i) {
                along += (channel(c, i) - channel(a, i)) * (channel(b, i) - channel(a, i));
                length += (channel(b, i) - channel(a, i)) * (channel(b, i) - channel(a, i));
            }
            const double t = length == 0 ? 0 : std::clamp(along / length, 0.0, 1.0);
            bool onTheWay = true;
            for (int i = 0; i < 3; ++i)
                onTheWay = onTheWay && std::abs(channel(c, i) - (channel(a, i) + t * (channel(b, i) - channel(a, i)))) <= 3;
            if (onTheWay)
                return true;
        }
    return false;
}

// The values of a key of the user's, by name, as strings.
using Settings = std::vector<std::pair<std::wstring, std::wstring>>;
Settings Read(const wchar_t* key, const Settings& names)
{
    Settings out;
    for (const auto& [name, unused] : names) {
        wchar_t value[64] = {};
        DWORD size = sizeof value;
        if (RegGetValueW(HKEY_CURRENT_USER, key, name.c_str(), RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS)
            out.emplace_back(name, value);
    }
    return out;
}
void Write(const wchar_t* key, const Settings& values)
{
    HKEY opened = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr);
    for (const auto& [name, value] : values)
        RegSetValueExW(opened, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       DWORD(2 * (value.size() + 1)));
    RegCloseKey(opened);
}

const wchar_t* const kColours = L"Control Panel\\Colors";
const wchar_t* const kHighContrast = L"Control Panel\\Accessibility\\HighContrast";

// The scheme as Windows' contrast settings keep it: the system colours, the
// 3-D edges in the face's and the buttons' text, and high contrast on.
Settings SchemeSettings(const SystemColours& s)
{
    const auto rgb = [](TColor c) {
        return std::to_wstring(c & 0xFF) + L" " + std::to_wstring((c >> 8) & 0xFF) + L" " + std::to_wstring((c >> 16) & 0xFF);
    };
    return {{L"ButtonFace", rgb(s.face)}, {L"ButtonText", rgb(s.buttonText)}, {L"Window", rgb(s.window)},
            {L"WindowText", rgb(s.windowText)}, {L"Hilight", rgb(s.highlight)}, {L"HilightText", rgb(s.highlightText)},
            {L"ButtonHilight", rgb(s.face)}, {L"ButtonLight", rgb(s.face)}, {L"ButtonShadow", rgb(s.buttonText)},
            {L"ButtonDkShadow", rgb(s.buttonText)}, {L"GrayText", rgb(s.buttonText)}, {L"InfoWindow", rgb(s.window)},
            {L"InfoText", rgb(s.windowText)}};
}

} // namespace

void HighContrast(const std::wstring& path)
{
    // What was set before, put back at the end.
    const Settings colours = Read(kColours, SchemeSettings({})), contrast = Read(kHighContrast, {{L"Flags", L""}});
    for (const ContrastScheme& scheme : kContrastSchemes) {
        const std::string name(scheme.name);
        Write(kColours, SchemeSettings(scheme.colours));
        Write(kHighContrast, {{L"Flags", L"127"}});
        Program program(path);
        const SystemColours& s = scheme.colours;
        const std::vector<COLORREF> inScheme = {s.face, s.buttonText, s.window, s.windowText, s.highlight, s.highlightText};
        // The start, drawn: the board's cells in the window's colour.
        const Bounds board = layout::Named("PaintBox1").bounds;
        if (!Within(5000, [&] { return ScreenPixel(program.OnScreen(board.left + 3, board.top + 3)) == s.window; }))
            Fail(name + ": the board's cells are not in the window's colour");
        SIZE size{};
        const std::vector<COLORREF> pixels = ClientPixels(program, size);
        int strays = 0;
        COLORREF first = 0;
        POINT firstAt{};
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                if (const COLORREF c = pixels[std::size_t(y) * size.cx + x]; !OfTheScheme(c, inScheme) && strays++ == 0)
                    first = c, firstAt = {x, y};
        if (strays > 0)
            Fail(name + ": " + std::to_string(strays) + " pixels in no colour of the scheme, the first " +
                 std::to_string(first) + " at " + std::to_string(firstAt.x) + "," + std::to_string(firstAt.y));
        // The chosen mode in the highlight's colours, the others in the
        // face's, every caption in its own.
        for (const Control& c : layout::kControls) {
            if (c.kind != ControlKind::SpeedButton && c.kind != ControlKind::BitBtn)
                continue;
            const bool chosen = c.name == "playBtn";
            const auto [caption, face] = CaptionOf(c, Look::HighContrast(s), {}, chosen);
            if (ScreenPixel(program.OnScreen(c.bounds.left + 3, c.bounds.top + 3)) != face)
                Fail(name + ": " + std::string(c.name) + "'s face is not the scheme's " + (chosen ? "highlight" : "face"));
            if (!Shows(program, c.bounds, caption))
                Fail(name + ": " + std::string(c.name) + ": no pixel in its caption's colour");
        }
        std::printf("%s: of %ld x %ld pixels %d in no colour of the scheme nor a blend of two\n", name.c_str(), size.cx,
                    size.cy, strays);
    }
    // The schemes' colours with high contrast off, as a desktop may set
    // them by hand: each caption the readability rule changes shows in its
    // changed colour, at 4.5 to 1 on the face or more.
    for (const ContrastScheme& scheme : kContrastSchemes) {
        const std::string name = std::string(scheme.name) + " with high contrast off";
        Write(kColours, SchemeSettings(scheme.colours));
        Write(kHighContrast, {{L"Flags", L"126"}});
        Program program(path);
        const SystemColours& s = scheme.colours;
        const Look look{{s.face, s.windowText, s.highlight}};
        for (const Control& c : layout::kControls) {
            if (c.kind != ControlKind::SpeedButton && c.kind != ControlKind::BitBtn)
                continue;
            // probeer, the chosen mode, on its own face where the look marks it.
            const auto [caption, face] = CaptionOf(c, look, {}, c.name == "playBtn");
            if (caption == c.font.color)
                continue; // the program's own colour reads as it is
            if (Contrast(caption, face) < kMoreCaptionContrast)
                Fail(name + ": " + std::string(c.name) + "'s changed caption reads at " + std::to_string(Contrast(caption, face)));
            if (!Within(3000, [&] { return Shows(program, c.bounds, caption); }))
                Fail(name + ": " + std::string(c.name) + ": no pixel in its changed caption's colour");
            std::printf("%s: %s in %06x, %.1f to 1\n", name.c_str(), std::string(c.name).c_str(), caption,
                        Contrast(caption, face));
        }
    }
    Write(kColours, colours);
    Write(kHighContrast, contrast.empty() ? Settings{{L"Flags", L"126"}} : contrast);
}

// With a visual style active (under_wine.sh turns on Wine's own), every
// button is the style's push button: its edge, pixel for pixel, as the
// style draws one of its size, pressed for the chosen mode.
void Themed(const std::wstring& path)
{
    Program program(path);
    // The style as the program has it: with the common controls its
    // manifest asks for, which a style is drawn for.
    ACTCTXW context{};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = path.c_str();
    context.lpResourceName = MAKEINTRESOURCEW(1);
    const HANDLE activation = CreateActCtxW(&context);
    ULONG_PTR cookie = 0;
    if (activation == INVALID_HANDLE_VALUE || !ActivateActCtx(activation, &cookie))
        Fail("the program's manifest does not load");
    const HTHEME theme = OpenThemeData(program.form(), L"BUTTON");
    if (!theme)
        Fail("no visual style is active (" + std::to_string(IsThemeActive()) + ", error " + std::to_string(GetLastError()) + ")");
    program.Idle();
    for (const Control& c : layout::kControls) {
        if (c.kind != ControlKind::SpeedButton && c.kind != ControlKind::BitBtn)
            continue;
        const POINT corner = program.OnScreen(c.bounds.left, c.bounds.top);
        const int width = program.Scaled(c.bounds.width), height = program.Scaled(c.bounds.height);
        // The style's button of that size on the form's face, drawn here.
        const HDC screen = GetDC(nullptr), drawn = CreateCompatibleDC(screen);
        const HBITMAP image = CreateCompatibleBitmap(screen, width, height);
        const HGDIOBJ before = SelectObject(drawn, image);
        RECT area{0, 0, width, height};
        SetDCBrushColor(drawn, GetSysColor(COLOR_BTNFACE));
        FillRect(drawn, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        const bool chosen = c.name == "playBtn";
        DrawThemeBackground(theme, drawn, BP_PUSHBUTTON, chosen ? PBS_PRESSED : PBS_NORMAL, &area, nullptr);
        // Its edge: the outer three pixels all round, where no caption stands.
        int differ = 0, edge = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                if (x >= 3 && y >= 3 && x < width - 3 && y < height - 3)
                    continue;
                // Not where a neighbour overlaps it: the table's buttons share a column.
                const POINT at{corner.x + x, corner.y + y};
                if (std::any_of(std::begin(layout::kControls), std::end(layout::kControls), [&](const Control& other) {
                        RECT r{};
                        return other.name != c.name && GetWindowRect(program.At(other.name), &r) && PtInRect(&r, at);
                    }))
                    continue;
                ++edge;
                if (GetPixel(drawn, x, y) != ScreenPixel(at))
                    ++differ;
            }
        // The caption readable on the style's face, pressed too.
        const Look onStyle{{GetPixel(drawn, width / 2, height / 2), GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_HIGHLIGHT)}};
        const TColor caption = CaptionColour(c.font.color, onStyle, {});
        if (Contrast(caption, onStyle.palette.face) < kCaptionContrast || !Shows(program, c.bounds, caption))
            Fail(std::string(c.name) + ": its caption is not in " + std::to_string(caption) + ", readable on the style's face");
        SelectObject(drawn, before);
        DeleteObject(image);
        DeleteDC(drawn);
        ReleaseDC(nullptr, screen);
        std::printf("%s: %d of its edge's %d pixels as the style draws them%s\n", std::string(c.name).c_str(), edge - differ,
                    edge, chosen ? " pressed" : "");
        if (differ > 0)
            Fail(std::string(c.name) + ": " + std::to_string(differ) + " pixels of its edge are not the style's");
    }
    CloseThemeData(theme);
    DeactivateActCtx(0, cookie);
    ReleaseActCtx(activation);
}

} // namespace wine
