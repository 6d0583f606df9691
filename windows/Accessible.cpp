#include "Accessible.h"

#include "Gdi.h"

#include <objbase.h>
#include <uiautomationcore.h> // its API header does not compile as C++; the functions are looked up

namespace win {

namespace {

// The accessibility DLLs are looked up when first needed (Lookup): a
// program that no screen reader asks starts without COM and them.

// The strings a screen reader is handed.
BSTR String(const wchar_t* text)
{
    static const auto allocate = win::Lookup<decltype(&SysAllocString)>(L"oleaut32.dll", "SysAllocString");
    return allocate(text);
}

void Free(BSTR text)
{
    static const auto free = win::Lookup<decltype(&SysFreeString)>(L"oleaut32.dll", "SysFreeString");
    free(text);
}

// False for a child element's id, so that the form's answers are given for the control as a whole
// and not for its parts.
bool Self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

VARIANT Number(long value)
{
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

// Windows' own object for the control, with the form's answers in front.
class Object final : public IAccessible {
public:
    // Takes over the caller's reference to the standard object, without an AddRef; Release gives
    // it up. The form's answers are copied, but what their functions capture must live as long as
    // this object.
    Object(IAccessible* standard, const Accessibility& accessibility) : standard_(standard), say_(accessibility) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override
    {
        // The out pointer is cleared on refusal too, as COM requires.
        if (id != __uuidof(IUnknown) && id != __uuidof(IDispatch) && id != __uuidof(IAccessible))
            return *out = nullptr, E_NOINTERFACE;
        *out = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // Kept in a local, as the member is gone after "delete this".
        const ULONG left = --references_;
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return left;
    }

    // What the form says of the control itself.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!Self(child) || say_.name.empty())
            return standard_->get_accName(child, name);
        *name = String(say_.name.c_str());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        // The function is called at each request, so the value is the one of that moment, not of
        // when the object was made.
        if (!Self(child) || !say_.value)
            return standard_->get_accValue(child, value);
        *value = String(say_.value().c_str());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (!Self(child) || say_.role == 0)
            return standard_->get_accRole(child, role);
        *role = Number(say_.role);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        // Windows fills the state first, and the checked bit is added to it: focusable, 0x100000,
        // becomes 0x100010. On failure the state is left alone, as it may hold no number.
        const HRESULT got = standard_->get_accState(child, state);
        if (SUCCEEDED(got) && Self(child) && say_.checked && say_.checked())
            state->lVal |= STATE_SYSTEM_CHECKED;
        return got;
    }

    // The rest is Windows' own.
#define WINDOWS_OWN(method, parameters, arguments) \
    HRESULT STDMETHODCALLTYPE method parameters override { return standard_->method arguments; }
    // Parameters and arguments each stand in their own brackets, so that their commas do not split
    // them into more macro arguments.
    WINDOWS_OWN(GetTypeInfoCount, (UINT * n), (n))
    WINDOWS_OWN(GetTypeInfo, (UINT i, LCID l, ITypeInfo** t), (i, l, t))
    WINDOWS_OWN(GetIDsOfNames, (REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d), (r, n, c, l, d))
    WINDOWS_OWN(Invoke, (DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e, UINT* a),
                (d, r, l, f, p, v, e, a))
    WINDOWS_OWN(get_accParent, (IDispatch * *p), (p))
    WINDOWS_OWN(get_accChildCount, (long* n), (n))
    WINDOWS_OWN(get_accChild, (VARIANT c, IDispatch** d), (c, d))
    WINDOWS_OWN(get_accDescription, (VARIANT c, BSTR* d), (c, d))
    WINDOWS_OWN(get_accHelp, (VARIANT c, BSTR* h), (c, h))
    WINDOWS_OWN(get_accHelpTopic, (BSTR * f, VARIANT c, long* t), (f, c, t))
    WINDOWS_OWN(get_accKeyboardShortcut, (VARIANT c, BSTR* k), (c, k))
    WINDOWS_OWN(get_accFocus, (VARIANT * c), (c))
    WINDOWS_OWN(get_accSelection, (VARIANT * c), (c))
    WINDOWS_OWN(get_accDefaultAction, (VARIANT c, BSTR* a), (c, a))
    WINDOWS_OWN(accSelect, (long f, VARIANT c), (f, c))
    WINDOWS_OWN(accLocation, (long* x, long* y, long* w, long* h, VARIANT c), (x, y, w, h, c))
    WINDOWS_OWN(accNavigate, (long d, VARIANT s, VARIANT* e), (d, s, e))
    WINDOWS_OWN(accHitTest, (long x, long y, VARIANT* c), (x, y, c))
    WINDOWS_OWN(accDoDefaultAction, (VARIANT c), (c))
    WINDOWS_OWN(put_accName, (VARIANT c, BSTR n), (c, n))
    WINDOWS_OWN(put_accValue, (VARIANT c, BSTR v), (c, v))
#undef WINDOWS_OWN

private:
    // Private, so that the object can only end through Release.
    ~Object() = default;
    IAccessible* standard_;
    Accessibility say_;
    // The maker's own reference, which AnswerGetObject gives up once the answer is made.
    ULONG references_ = 1;
};

} // namespace

LRESULT AnswerGetObject(HWND control, WPARAM wParam, LPARAM lParam, const Accessibility& accessibility)
{
    using Standard = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using Answer = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    static const auto initialize = win::Lookup<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    static const bool com = initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
    static const auto standardObject = win::Lookup<Standard>(L"oleacc.dll", "CreateStdAccessibleObject");
    static const auto answerWith = win::Lookup<Answer>(L"oleacc.dll", "LresultFromObject");
    IAccessible* standard = nullptr;
    if (DWORD(lParam) != DWORD(OBJID_CLIENT) || !com || !standardObject || !answerWith ||
        FAILED(standardObject(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
        return 0;
    auto* object = new Object(standard, accessibility);
    const LRESULT answer = answerWith(__uuidof(IAccessible), wParam, object);
    object->Release();
    return answer;
}

void Announce(HWND window, const std::wstring& text)
{
    // Windows before 10 1709 has no notifications. Their kind "other" (4),
    // to be said in full however many come (0).
    using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    using Notify = HRESULT(WINAPI*)(IRawElementProviderSimple*, int kind, int processing, BSTR, BSTR);
    constexpr int kOther = 4, kImportantAll = 0;
    static const auto host = win::Lookup<HostProvider>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
    static const auto notify = win::Lookup<Notify>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
    IRawElementProviderSimple* provider = nullptr;
    if (!host || !notify || FAILED(host(window, &provider)))
        return;
    BSTR said = String(text.c_str()), activity = String(L"plompwissel");
    notify(provider, kOther, kImportantAll, said, activity);
    Free(said);
    Free(activity);
    provider->Release();
}

} // namespace win
