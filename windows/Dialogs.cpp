// The help and the About box, as Windows' own dialogs.
#include "Win32Form.h"
#include "Win32FormParts.h"

#include "Help.h"
#include "HelpBox.h"

using namespace win32form;

namespace {

// A dialog of Windows' own with the text and buttons, centred on the
// window, with the icon when there is one; the button pressed.
int Dialog(HWND owner, const std::wstring& caption, const std::string& text, std::initializer_list<TASKDIALOG_BUTTON> buttons,
           HICON icon = nullptr)
{
    const std::wstring content = win::Wide(text);
    TASKDIALOGCONFIG dialog = Sized<TASKDIALOGCONFIG>();
    dialog.hwndParent = owner;
    dialog.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_SIZE_TO_CONTENT | TDF_POSITION_RELATIVE_TO_WINDOW;
    if (icon) {
        dialog.dwFlags |= TDF_USE_HICON_MAIN;
        dialog.hMainIcon = icon;
    }
    dialog.pszWindowTitle = caption.c_str();
    dialog.pszContent = content.c_str();
    dialog.pButtons = buttons.begin();
    dialog.cButtons = UINT(buttons.size());
    dialog.nDefaultButton = buttons.begin()->nButtonID;
    int pressed = 0;
    TaskDialogIndirect(&dialog, &pressed, nullptr, nullptr);
    return pressed;
}

} // namespace

// The help; its "Over plompwissel" opens the About box, which goes back to
// the help when it closes. The About box's one button is its cancel button,
// so that Escape closes it (Wine's task dialog takes Escape only for one).
void TForm1::ShowHelp()
{
    while (win::ShowHelpBox(window_, game_.language(), look_) == IDHELP) {
        const std::wstring close = Text(frogs::kCloseCaption);
        const auto icon = HICON(GetClassLongPtrW(window_, GCLP_HICON));
        Dialog(window_, Text(frogs::kAboutTitle), frogs::PlainText(frogs::AboutHtml(game_.language())),
               {{IDCANCEL, close.c_str()}}, icon);
    }
}
