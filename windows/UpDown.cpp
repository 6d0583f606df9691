// The number's arrows: Windows' up-down, its arrows drawn by the form and
// stepping N as the game says.
#include "Win32Form.h"
#include "Win32FormParts.h"

using namespace win32form;

LRESULT TForm1::UpDown(HWND arrows, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The up-down draws its arrows, pressed while held, and steps nothing
    // itself; the game steps N as on every face, as a spin box does: the
    // mouse at the press and on while held over the arrow, a finger at the
    // lift or held (Windows marks the mouse messages a touch makes).
    const Control& c = layout::Named("kikkersUpDown");
    const auto arrowRect = [&](int step) {
        frogs::Bounds b = step > 0 ? layout::UpArrow() : layout::DownArrow();
        b.left -= c.bounds.left;
        b.top -= c.bounds.top;
        return scale_(b);
    };
    switch (message) {
    case WM_PAINT:
        if (look_.system || look_.palette != frogs::kDarkPalette)
            break;
        // The dark look: no style has dark arrows, so they are drawn as the
        // dark look's buttons are, on its face, their triangles in its text.
        {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(arrows, &paint);
            const COLORREF face = win::ToColorRef(frogs::clBtnFace, look_);
            const COLORREF ink = win::ToColorRef(frogs::clWindowText, look_);
            for (const int step : {+1, -1}) {
                RECT r = arrowRect(step);
                win::Fill(dc, r, face);
                DrawEdge(dc, &r, repeat_.held() && heldStep_ == step ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
                const int half = std::max(2, int(std::min(r.right - r.left, r.bottom - r.top)) / 3);
                const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
                const int tip = step > 0 ? y - half / 2 : y + half / 2, base = step > 0 ? tip + half : tip - half;
                const POINT triangle[] = {{x - half, base}, {x + half, base}, {x, tip}};
                SelectObject(dc, GetStockObject(DC_BRUSH));
                SelectObject(dc, GetStockObject(DC_PEN));
                SetDCBrushColor(dc, ink);
                SetDCPenColor(dc, ink);
                Polygon(dc, triangle, 3);
            }
            EndPaint(arrows, &paint);
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        SetFocus(arrows);
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const RECT up = arrowRect(+1);
        heldStep_ = PtInRect(&up, p) ? +1 : -1;
        constexpr LPARAM kTouchSignature = 0xFF515700, kSignatureMask = 0xFFFFFF00;
        const bool finger = (GetMessageExtraInfo() & kSignatureMask) == kTouchSignature;
        const frogs::ArrowRepeat::Tick tick = repeat_.Press(finger ? frogs::ArrowRepeat::By::Finger : frogs::ArrowRepeat::By::Mouse);
        SetTimer(arrows, kRepeatTimer, UINT(tick.nextMs), nullptr);
        const LRESULT result = DefSubclassProc(arrows, message, wParam, lParam); // the arrow shown pressed
        if (GetCapture() != arrows)
            SetCapture(arrows);
        if (tick.step)
            Perform(StepOf(arrows, heldStep_));
        return result;
    }
    case WM_MOUSEMOVE:
        // Held off the arrow the repeat pauses; back on it, it goes on.
        if (GetCapture() == arrows) {
            const RECT held = arrowRect(heldStep_);
            const bool pressed = repeat_.held();
            repeat_.Moved(PtInRect(&held, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
            if (repeat_.held() != pressed) // the dark look's arrow drawn up or down again
                InvalidateRect(arrows, nullptr, FALSE);
        }
        break;
    case WM_TIMER: {
        if (wParam != kRepeatTimer)
            break;
        const frogs::ArrowRepeat::Tick tick = repeat_.Ticked();
        if (tick.step)
            Perform(StepOf(arrows, heldStep_));
        if (tick.nextMs > 0)
            SetTimer(arrows, kRepeatTimer, UINT(tick.nextMs), nullptr);
        else
            KillTimer(arrows, kRepeatTimer);
        return 0;
    }
    case WM_LBUTTONUP: {
        KillTimer(arrows, kRepeatTimer);
        const RECT held = arrowRect(heldStep_);
        repeat_.Moved(PtInRect(&held, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        const bool step = repeat_.Release();
        DefSubclassProc(arrows, message, wParam, lParam); // the arrow let go
        if (GetCapture() == arrows)
            ReleaseCapture();
        if (step)
            Perform(StepOf(arrows, heldStep_));
        return 0;
    }
    case WM_CAPTURECHANGED:
        KillTimer(arrows, kRepeatTimer);
        repeat_.Cancel();
        break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS: lastFocus_ = arrows; [[fallthrough]];
    case WM_KILLFOCUS: InvalidateRect(window_, nullptr, TRUE); break; // the ring round it
    }
    return DefSubclassProc(arrows, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::ArrowsProc(HWND arrows, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR form)
{
    return reinterpret_cast<TForm1*>(form)->UpDown(arrows, message, wParam, lParam);
}
