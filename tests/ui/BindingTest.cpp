/*
 * Checks how declared bindings connect a controller to its template, and how broken declarations
 * are reported. A sample form writes each handler's call into one list, so a single comparison
 * shows both what ran and in which order. Further tests change the language under open labels,
 * pass untyped parameters to a controller, and give CheckTemplate declarations with one wrong name
 * each.
 */
#include "core/l10n/TranslationRepository.h"
#include "support/ui/TemplateCheck.h"
#include "support/ui/UiTest.h"
#include "ui/Samples.h"

namespace Taleon {

namespace {

constexpr auto FORM = "UI/pfTestForm@embededsync";

class Inner : public Component {
public:
    static void Describe(Describer<Inner>& d) { d.Bind("Summ.ry", &Inner::Summary); }

    Ref<UILabel> Summary;
};

class FormBase : public Component {
public:
    static void Describe(Describer<FormBase>& d) {
        d.Template(FORM);
        // Form hooks the same button again; neither handler replaces the other.
        d.OnClick("Save", &FormBase::OnBaseSave);
    }

    QStringList Calls;

private:
    void OnBaseSave() { Calls += "base save"; }
};

class Form : public FormBase {
public:
    static void Describe(Describer<Form>& d) {
        // Brings in the base's template, as Form names none, and its Save handler. Although the
        // base is declared first, its handler runs after Form's.
        d.Base<FormBase>();
        d.Bind("Code", &Form::Code);
        d.Bind("Hint", &Form::Hint);
        d.BindController("Inner", &Form::Child);
        d.OnClick("Save", &Form::OnSave);
        // "Inner" serves twice: BindController fills Child from it, and here the same object takes
        // clicks.
        d.OnClick("Inner", &Form::OnCard);
        d.OnToggle("Music", &Form::OnMusic);
        d.OnChange("Code", &Form::OnCode);
        d.OnDropdown("Language", &Form::OnLanguage);
    }

    Ref<TextBinding> Code;
    Ref<UILabel> Hint;
    Ref<Inner> Child;

private:
    Task<> OnSave() {
        Calls += "save";
        // Makes this a coroutine though it awaits nothing, so that OnClick is tried with a Task as
        // well as with the plain void handlers.
        co_return;
    }
    void OnCard() { Calls += "card"; }
    void OnMusic(bool on) { Calls += on ? "music on" : "music off"; }
    // The field already holds the new text when the handler runs: typing "x" gives "code x".
    void OnCode() { Calls += "code " + Code->Text(); }
    void OnLanguage(int index) { Calls += "language " + QString::number(index); }
};

class Binding : public UiTest {
protected:
    Binding() {
        // Keys are stored without the "#" that a label's text puts before them.
        Service<TranslationRepository>()->AddTranslation(Lang::EN, {{Lang::EN, "testGreeting", {"Hello"}}});
        Service<TranslationRepository>()->AddTranslation(Lang::RU, {{Lang::RU, "testGreeting", {"Привет"}}});
        Service<IL10nService>()->SetLang(Lang::EN);
    }

    Ref<Form> OpenForm() { return Await(Ui()->CreateAsync<Form>(ContainerType::SAFE_AREA)); }
};

TEST_F(Binding, HooksEveryKindOfControlWithTheClassBeforeItsBase) {
    const Ref<Form> form = OpenForm();
    Tap("Save");
    Tap("Inner");
    Tap("Music");
    Tap("Code");
    Type("x");
    Find("Language")->GetComponent<DropdownField>()->SetValue(1);
    // The toggle starts switched on, so one tap gives "music off". The dropdown's value is set
    // from code and still calls its handler.
    EXPECT_EQ(form->Calls, QStringList({"save", "base save", "card", "music off", "code x", "language 1"}));
    EXPECT_EQ(form->Child->Summary->Text(), "A card");
}

TEST_F(Binding, AChangeOfLanguageTranslatesOpenLabelsAtOnce) {
    const Ref<Form> form = OpenForm();
    const Ref<UILabel> summary = form->Child->Summary;
    // Switched off before it gets its key, to show that an inactive label is translated too.
    summary->Owner()->SetActive(false);
    summary->SetText("#testGreeting");
    Step(0.5);
    // No code sets Hint's text, so its key comes from the template. The translation is "Hello", so
    // the capitals are applied after translating, and again after the switch to Russian.
    EXPECT_EQ(form->Hint->Text(), "HELLO");
    EXPECT_EQ(summary->Text(), "Hello");

    Service<IL10nService>()->SetLang(Lang::RU);
    EXPECT_EQ(form->Hint->Text(), "ПРИВЕТ");
    EXPECT_EQ(summary->Text(), "Привет");
    // Summary is inactive and Hint is in capitals, so this match has to come from a third label.
    EXPECT_TRUE(VisibleTexts().contains("Привет")) << "the caption without a name";

    // Text that leads to no translation stays as it was given, "#" included, both when set and
    // after a language is set.
    for (const QString text : {"Plain", "#unknownKey", ""}) {
        summary->SetText(text);
        EXPECT_EQ(summary->Text(), text);
        Service<IL10nService>()->SetLang(Lang::EN);
        EXPECT_EQ(summary->Text(), text);
    }
}

TEST_F(Binding, ALabelEndsAtItsLimitOfLinesOrCharacters) {
    const Ref<UILabel> summary = OpenForm()->Child->Summary;
    Step();
    // 60 times 5 characters make 300, far more than two lines hold, so the count of 2 below is the
    // label's limit at work.
    const QString text = QString("word ").repeated(60);
    summary->SetText(text);
    Step();
    EXPECT_EQ(summary->GetLabel()->LineCount(), 2);
    summary->MaxVisibleCharacters = 10;
    // The text is set again under the new limit; its first ten characters, "word word ", fit on
    // one line.
    summary->SetText(text);
    Step();
    EXPECT_EQ(summary->GetLabel()->LineCount(), 1);
}

class Untyped : public Component {
public:
    static void Describe(Describer<Untyped>& d) { d.Created(&Untyped::Receive); }

    bool Received = false;

private:
    void Receive(const QString& text, float number, std::optional<int> count, Ref<Component> derived, Ref<Sprite> none,
                 Action<int> callback) {
        // The int 2 arrives as a float, 3 as a filled optional, the UI service as its base
        // Component and nullptr as an empty Ref. Calling the callback shows that the lambda came
        // through as a usable Action.
        Received = text == "text" && number == 2 && count == 3 && derived && !none;
        callback(0);
    }
};

TEST_F(Binding, UntypedParametersConvertAsAReaderExpectsOrAreLogged) {
    const auto attach = [](const InitParameters& parameters) {
        return Ui()->AttachController<Untyped>(SceneObject::Create("Plain"), parameters)->Received;
    };
    EXPECT_TRUE(attach({"text", 2, 3, Ui(), nullptr, [](int) {}}));

    Allow("Incorrect parameters");
    // One parameter instead of six fails on the count; the next call has six but an int where a
    // QString is due, so it fails on the type. Either way the controller is still attached and
    // returned, with Received left false.
    EXPECT_FALSE(attach({"text"}));
    EXPECT_FALSE(attach({1, 2, 3, Ui(), nullptr, nullptr}));
    ASSERT_EQ(AllowedProblems().size(), 2);
    EXPECT_TRUE(AllowedProblems()[0].contains("count at init method call for object 'Plain' with class 'Untyped'"));
    EXPECT_TRUE(AllowedProblems()[1].contains("type wait :QString, float, "));
}

// Each FAULT from 0 to 6 spoils exactly one name of an otherwise working declaration. With 7 no
// condition holds, so the declaration is whole.
template <int FAULT>
struct Faulty : Component {
    static void Describe(Describer<Faulty>& d) {
        d.Template(FAULT == 0 ? "pfNowhere@embededsync" : FORM)
            .Fog(FAULT == 1 ? "pfNoFog@embededsync" : DARK_FOG)
            .States("open", FAULT == 2 ? "gone" : "close");
        d.Bind(FAULT == 3 ? "Nobody" : "Save", &Faulty::Part);
        // Save exists but carries no Toggle, which is reported differently from a child that is
        // missing.
        d.Bind(FAULT == 4 ? "Save" : "Music", &Faulty::Switch);
        // Any member will do as the handler, since the check binds the button but never clicks it.
        d.OnClick(FAULT == 5 ? "Nobody" : "Save", &Faulty::DestroyComponent);
        d.Awaits(FAULT == 6 ? "anOpen" : "open");
    }

    Ref<SceneObject> Part;
    Ref<Toggle> Switch;
};

TEST_F(Binding, TheTemplateCheckNamesEachKindOfFault) {
    const std::pair<ControllerType, const char*> cases[] = {
        {ControllerType::Of<Faulty<0>>(), "No template pfNowhere"},
        {ControllerType::Of<Faulty<1>>(), "No template pfNoFog"},
        {ControllerType::Of<Faulty<2>>(), "no state 'gone'"},
        {ControllerType::Of<Faulty<3>>(), "Child with name 'Nobody' not found"},
        {ControllerType::Of<Faulty<4>>(), "Not found component for child name='Save' and type='Toggle'"},
        {ControllerType::Of<Faulty<5>>(), "target not found = Nobody"},
        {ControllerType::Of<Faulty<6>>(), "Animator state 'anOpen' not found"},
    };
    for (const auto& [type, fault] : cases) {
        // CheckTemplate stops at the first exception, so the fog of case 1 is only looked up once
        // the template has been found and bound.
        EXPECT_TRUE(CheckTemplate(type).join(' ').contains(fault)) << fault;
        // Each controller type must be listed exactly once among all of them.
        EXPECT_EQ(std::ranges::count(ControllerType::All(), type), 1);
    }
    EXPECT_EQ(CheckTemplate(ControllerType::Of<Faulty<7>>()), QStringList());
    // "#FFAA00" and "#fbf3df" are colours of six hex digits, and "#tag" is only the start of a key
    // because something is added to it. "#add" is made of hex digits too, but three count as a
    // colour only in capitals, so it stays a key.
    EXPECT_EQ(FindTextKeys(R"(a("#play", "#FFAA00", "#tag" + id, "#add"); color: "#fbf3df")"),
              QStringList({"play", "add"}));
}

} // namespace

} // namespace Taleon
