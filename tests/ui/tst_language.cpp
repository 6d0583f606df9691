// The window in each language: every text it shows or says comes through
// the catalogue, and every caption fits its control.
#include "FormFixture.h"

#include "ThroughCatalogue.h"

#include <QAccessible>
#include <QMenu>

using namespace fixture;

namespace {

// Every text of the window's: what each widget shows, its tool tip and
// what a screen reader hears of it, and the teaching menu's items.
QStringList TextsOf(TForm1& form)
{
    QStringList texts{form.windowTitle()};
    QList<QObject*> objects{&form};
    for (QObject* child : form.findChildren<QObject*>())
        objects.push_back(child);
    for (QObject* object : objects) {
        for (const char* property : {"text", "toolTip", "accessibleName", "accessibleDescription"})
            if (const QVariant value = object->property(property); value.canConvert<QString>())
                texts << value.toString();
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object))
            for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                texts << accessible->text(kind);
    }
    for (QAction* item : form.teachingMenu->actions())
        texts << item->text() << item->toolTip();
    texts.removeAll(QString());
    return texts;
}

// The first text of the window with a word that only Dutch has, and that word.
QString DutchIn(TForm1& form)
{
    static const std::set<std::string> dutch = frogs::scenario::DutchOnlyWords(frogs::LanguageOfCode("en"));
    for (const QString& text : TextsOf(form))
        if (const std::string word = frogs::scenario::FirstOf(dutch, text.toStdString()); !word.empty())
            return QString::fromStdString(word) + " in \"" + text + "\"";
    return {};
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsEnglishInEnglish();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
};

void TestLanguage::everyTextIsEnglishInEnglish()
{
    // Through a game: moves, the values, the record, the cursor's reports,
    // each mode's caption and messages.
    const auto play = [](TForm1& form) {
        Hover(form, 3);
        QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, CellCentre(3));
        AltKey(form, Qt::Key_W);
        AltKey(form, Qt::Key_L);
        form.PaintBox1->setFocus();
        QTest::keyClick(form.PaintBox1, Qt::Key_Right);
        QStringList said = TextsOf(form);
        for (QAbstractButton* mode : {static_cast<QAbstractButton*>(form.analyseBtn), static_cast<QAbstractButton*>(form.replayBtn)}) {
            Click(mode);
            Click(form.goBtn);
        }
        return said;
    };
    const std::unique_ptr<TForm1> english = ShowForm(frogs::LanguageOfCode("en"));
    const QStringList said = play(*english);
    QVERIFY2(said.contains(QStringLiteral("cell 1: X, can jump, dead end")), qPrintable(said.join(" | ")));
    QVERIFY2(DutchIn(*english).isEmpty(), qPrintable(DutchIn(*english)));
    QCOMPARE(english->playBtn->text(), QStringLiteral("play"));
    QCOMPARE(english->Label1->text(), QStringLiteral("frogs per kind"));
    QCOMPARE(english->goBtn->text(), QStringLiteral("step"));
    QCOMPARE(english->locale().language(), QLocale::English);
    // The same words in Dutch find the Dutch: the check can fail.
    const std::unique_ptr<TForm1> dutch = ShowForm(frogs::Language::Dutch);
    play(*dutch);
    QVERIFY(!DutchIn(*dutch).isEmpty());
    QCOMPARE(dutch->playBtn->text(), QStringLiteral("probeer"));
    QCOMPARE(dutch->locale().language(), QLocale::Dutch);
}

void TestLanguage::everyCaptionFitsItsControl_data()
{
    QTest::addColumn<QString>("language");
    for (const frogs::Language language : frogs::Languages()) {
        const std::string code(frogs::CodeOf(language));
        QTest::newRow(code.c_str()) << QString::fromStdString(code);
    }
}

void TestLanguage::everyCaptionFitsItsControl()
{
    QFETCH(QString, language);
    const frogs::Language l = frogs::LanguageOfCode(language.toStdString());
    const std::unique_ptr<TForm1> form = ShowForm(l);
    // A button's caption keeps clear of its raised edge.
    constexpr int kEdge = 3;
    const auto fits = [&](QWidget* control, const QString& text, int edge) {
        const int width = QFontMetrics(control->font()).horizontalAdvance(text);
        return width <= control->width() - 2 * edge
                   ? QString()
                   : QStringLiteral("%1: \"%2\" is %3 px wide in %4 px").arg(control->objectName(), text).arg(width).arg(control->width());
    };
    QStringList wrong;
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(form->playBtn), static_cast<QAbstractButton*>(form->analyseBtn),
                                    static_cast<QAbstractButton*>(form->replayBtn), static_cast<QAbstractButton*>(form->clearBtn)})
        wrong << fits(button, button->text(), kEdge);
    for (const frogs::Mode mode : frogs::kModes)
        wrong << fits(form->goBtn, QString::fromUtf8(frogs::Tr(l, frogs::Game::CaptionFor(mode)).data()), kEdge);
    wrong << fits(form->Label1, form->Label1->text(), 0);
    // The longest messages the game writes.
    for (const std::string& message : {frogs::message::Solution(120, l), frogs::message::SolvedIn(120, 10, l),
                                       std::string(frogs::Tr(l, frogs::message::kLastJumpReached)),
                                       std::string(frogs::Tr(l, frogs::message::kStartReached)),
                                       std::string(frogs::Tr(l, frogs::message::kValuesOff))})
        wrong << fits(form->msgLabel, QString::fromStdString(message), 0);
    // With unequal counts the label over the two numbers, wider, names both.
    AltKey(*form, Qt::Key_N);
    QCOMPARE(form->Label1->text(), QString::fromUtf8(frogs::Tr(l, frogs::layout::WindowControl("Label1", true).caption).data()));
    wrong << fits(form->Label1, form->Label1->text(), 0);
    wrong.removeAll(QString());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
