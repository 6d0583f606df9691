// The language the page shows, chosen before its first frame: the one its
// address asks for (?lang=en, ?lang=nl-BE, any tag a browser sends, in
// any case), or else the first of the
// browser's languages that the program speaks, or else Dutch, the program's
// own. The page is written in Dutch; in another language its form, the
// buttons under it and the help are that language's, put in place of the
// Dutch before anything is shown. kTexts: { en: { title, description,
// form, teaching, help } }, written when the page is built.
const kTexts = /*@TEXTS@*/null;
const pageLanguage = (() => {
    // A language as a browser names it ("en-GB", "nl", "zh-Hant-TW"), or as
    // a system names a locale ("en_GB.UTF-8"): its language's code, when it
    // is well formed.
    const codeOf = (name) =>
        /^([a-z]{2,3})(?:[-_][a-z0-9]{1,8})*(?:\.[a-z0-9_-]{1,32})?(?:@.*)?$/i.exec(String(name))?.[1].toLowerCase();
    // Only the page's own languages count, never a property every object has.
    const spoken = (code) => code === "nl" || Object.hasOwn(kTexts, code);
    const asked = codeOf(new URLSearchParams(location.search).get("lang") ?? "");
    const language = spoken(asked) ? asked
        : (navigator.languages?.length ? navigator.languages : [navigator.language]).map(codeOf).find(spoken) ?? "nl";
    if (language === "nl") return language;
    const texts = kTexts[language];
    document.documentElement.lang = language;
    document.title = texts.title;
    document.querySelector('meta[name="description"]').content = texts.description;
    // The form and the record under it, one after the other.
    const form = document.getElementById("Form1"), record = form.nextElementSibling;
    form.insertAdjacentHTML("beforebegin", texts.form);
    form.remove();
    record.remove();
    document.getElementById("underForm").innerHTML = texts.teaching;
    document.getElementById("help").innerHTML = texts.help;
    return language;
})();
