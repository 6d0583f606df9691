#include "Accessible.h"

#include <uiautomationcore.h> // its API header does not compile as C++; the functions are looked up

namespace win {

namespace {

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
    Object(IAccessible* standard, const Accessibility& accessibility) : standard_(standard), say_(accessibility) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override
    {
        if (id != __uuidof(IUnknown) && id != __uuidof(IDispatch) && id != __uuidof(IAccessible))
            return *out = nullptr, E_NOINTERFACE;
        *out = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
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
        *name = SysAllocString(say_.name.c_str());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        if (!Self(child) || !say_.value)
            return standard_->get_accValue(child, value);
        *value = SysAllocString(say_.value().c_str());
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
        const HRESULT got = standard_->get_accState(child, state);
        if (SUCCEEDED(got) && Self(child) && say_.checked && say_.checked())
            state->lVal |= STATE_SYSTEM_CHECKED;
        return got;
    }

    // The rest is Windows' own.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return standard_->GetTypeInfoCount(n); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return standard_->GetTypeInfo(i, l, t); }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d) override
    {
        return standard_->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e,
                                     UINT* a) override
    {
        return standard_->Invoke(d, r, l, f, p, v, e, a);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return standard_->get_accParent(p); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { return standard_->get_accChildCount(n); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override { return standard_->get_accChild(c, d); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT c, BSTR* d) override { return standard_->get_accDescription(c, d); }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override { return standard_->get_accHelp(c, h); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override
    {
        return standard_->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override
    {
        return standard_->get_accKeyboardShortcut(c, k);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* c) override { return standard_->get_accFocus(c); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* c) override { return standard_->get_accSelection(c); }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override
    {
        return standard_->get_accDefaultAction(c, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override { return standard_->accSelect(f, c); }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override
    {
        return standard_->accLocation(x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT s, VARIANT* e) override { return standard_->accNavigate(d, s, e); }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override { return standard_->accHitTest(x, y, c); }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override { return standard_->accDoDefaultAction(c); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override { return standard_->put_accName(c, n); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override { return standard_->put_accValue(c, v); }

private:
    ~Object() = default;
    IAccessible* standard_;
    Accessibility say_;
    ULONG references_ = 1;
};

} // namespace

LRESULT AnswerGetObject(HWND control, WPARAM wParam, LPARAM lParam, const Accessibility& accessibility)
{
    if (DWORD(lParam) != DWORD(OBJID_CLIENT))
        return 0;
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))))
        return 0;
    auto* object = new Object(standard, accessibility);
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return answer;
}

void Announce(HWND window, const std::wstring& text)
{
    // Looked up at run time: Windows before 10 1709 has no notifications.
    // Their kind "other" (4), to be said in full however many come (0).
    using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
    using Notify = HRESULT(WINAPI*)(IRawElementProviderSimple*, int kind, int processing, BSTR, BSTR);
    constexpr int kOther = 4, kImportantAll = 0;
    static const HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    const auto function = [](const char* name) {
        return automation ? reinterpret_cast<void*>(GetProcAddress(automation, name)) : nullptr;
    };
    static const auto host = reinterpret_cast<HostProvider>(function("UiaHostProviderFromHwnd"));
    static const auto notify = reinterpret_cast<Notify>(function("UiaRaiseNotificationEvent"));
    IRawElementProviderSimple* provider = nullptr;
    if (!host || !notify || FAILED(host(window, &provider)))
        return;
    BSTR said = SysAllocString(text.c_str()), activity = SysAllocString(L"plompwissel");
    notify(provider, kOther, kImportantAll, said, activity);
    SysFreeString(said);
    SysFreeString(activity);
    provider->Release();
}

} // namespace win
