/*
 * Offers a set of options and keeps which one was taken. `Execute` builds a model of the options
 * that can be shown and gives it to the listener, if there is one; `Choose` then records the
 * answer. When nothing can be offered, the choice drops its wait and its chosen option. Keys made
 * from the texts are kept between builds.
 */
#include "engine/instruction/ChoiceInstruction.h"

#include "core/util/StringExtensions.h"
#include "engine/IStoryEngineListener.h"
#include "engine/StoryEngine.h"
#include "engine/model/ChoiceModel.h"
#include "platform/base/Exception.h"

namespace Taleon {
namespace {

const QString SHOW = QStringLiteral("show");
const QString ID = QStringLiteral("id");
const QString CHOICE_ID = QStringLiteral("choiceId");

} // namespace

// An option's id is its index in `_options`, which `RequireOption`, `RestoreRun` and `OptionKey`
// rely on. That list holds plain pointers, noted before the move; the base class's list owns the
// options.
void ChoiceInstruction::AddOption(std::unique_ptr<ChoiceOptionInstruction> option) {
    option->Id = static_cast<int>(_options.size());
    _options.push_back(option.get());
    Add(std::move(option));
}

ChoiceOptionInstruction& ChoiceInstruction::RequireOption(int optionId) const {
    if (optionId < 0 || optionId >= std::ssize(_options)) {
        throw ArgumentException(QString("undefined option: %1, line: %2").arg(optionId).arg(Line));
    }
    return *_options[optionId];
}

bool ChoiceInstruction::CanShow(const IEvalContext& engine) const {
    const ExpressionPtr* show = Parameters.Find(SHOW);
    return !show || (*show)->Evaluate(engine).AsBoolean();
}

int ChoiceInstruction::GetId(const IEvalContext& engine, int defaultId) const {
    const ExpressionPtr* id = Parameters.Find(ID);
    return id ? (*id)->Evaluate(engine).AsInt() : defaultId;
}

QString ChoiceInstruction::GetChoiceId(const IEvalContext& engine) const {
    const ExpressionPtr* choiceId = Parameters.Find(CHOICE_ID);
    return choiceId ? (*choiceId)->Evaluate(engine).AsString() : QLatin1String("");
}

void ChoiceInstruction::Choose(int optionId, const IEvalContext& engine) {
    ChoiceOptionInstruction& option = RequireOption(optionId);
    if (option.IsOnce(engine)) {
        option.CanBeChoose = false;
        // `CanBeChoose` is written directly and not through the cursor, so the change has to be
        // reported by hand.
        option.RunChanged();
    }
    SetChosen(&option);
    option.Rewind();
}

void ChoiceInstruction::Rewind() {
    if (_chosen) {
        _chosen->Rewind();
    }
}

// Option 1 taken and waiting gives the marks 1, 1; nothing taken and no wait gives -1, 0.
// `RestoreRun` must read as many in the same order, since it leaves the pointer where the next
// reader goes on.
void ChoiceInstruction::SaveRun(std::vector<int>& marks) const {
    marks.push_back(_chosen ? _chosen->Id : -1);
    marks.push_back(int(WaitTap));
}

void ChoiceInstruction::RestoreRun(const int*& marks) {
    const int chosen = *marks++;
    // A number with no option behind it, such as -1, means none chosen.
    SetChosen(chosen >= 0 && chosen < std::ssize(_options) ? _options[std::size_t(chosen)] : nullptr);
    WaitTap = *marks++ != 0;
}

// Once transliterated, `Da, idu!` becomes Da_idu: the space turns into an underscore and the marks
// go.
QString ChoiceInstruction::PrepareTranslit(const QString& text) {
    QString key = StringExtenstions::Transliterate(text);
    std::ranges::replace(key, QChar(u' '), QChar(u'_'));
    key.removeIf([](QChar c) { return c == u'.' || c == u'?' || c == u'!' || c == u','; });
    return key;
}

// A text choice is keyed by its words, any other by the name of its type; `Da, idu!` with id 7
// gives Da_idu_7.
QString ChoiceInstruction::PrepareChoiceKey(int id, ChoiceType type, const QString& text) {
    QString key = type == ChoiceType::TEXT ? PrepareTranslit(text) : ChoiceTypeExtensions::GetName(type);
    key.append(u'_').append(QString::number(id));
    return key;
}

QString ChoiceInstruction::PrepareOptionKey(ChoiceType type, const QString& text) {
    return type == ChoiceType::TEXT ? PrepareTranslit(text) : text;
}

// Remakes the key when an input differs from the last time. `withId` is not compared, so one
// `MadeKey` must keep to one value of it: `_key` has true, `_optionKeys` false. The reference
// points into `made`, whose key changes with the next remake.
const QString& ChoiceInstruction::KeyOf(MadeKey& made, ChoiceType type, int id, const QString& text, bool withId) {
    if (!made.Made || made.Type != type || made.Id != id || made.Text != text) {
        made = {.Made = true,
                .Type = type,
                .Id = id,
                .Text = text,
                .Key = withId ? PrepareChoiceKey(id, type, text) : PrepareOptionKey(type, text)};
    }
    return made.Key;
}

void ChoiceInstruction::Execute(StoryEngine& engine) {
    WaitTap = true; // Also when a parameter fails to evaluate.
    engine.NoteBranching();
    // The wait is one of the saved marks. The report names the block and not the values, so it is
    // not repeated where the wait is dropped below.
    RunChanged();
    const Ref<IStoryEngineListener> listener = engine.StoryController;
    const Ref<ChoiceModel> model =
        CanShow(engine) ? BuildModel(engine, !listener || listener->ShowsChoices()) : nullptr;
    if (!model || model->Options.empty()) {
        // There is nothing to answer, so the engine must not stand still here.
        WaitTap = false;
        SetChosen(nullptr);
    } else if (listener) {
        listener->CreateChoice(model, false);
    }
}

Ref<ChoiceModel> ChoiceInstruction::BuildModel(const IEvalContext& engine, bool shown) const {
    auto model = New<ChoiceModel>();
    model->Id = GetId(engine, Id);
    model->ChoiceId = GetChoiceId(engine);
    model->Type = Type;
    if (shown) {
        model->Text = Text;
        model->Key = KeyOf(_key, Type, model->Id, Text, true);
    }
    model->Options.reserve(_options.size());
    for (const ChoiceOptionInstruction* option : _options) {
        // A spent option is passed over before `CanShow` is asked. Ids stay those of the full
        // list: with option 0 spent, the first one offered can have id 1.
        if (option->CanBeChoose && option->CanShow(engine)) {
            model->AddOption(BuildOptionModel(*option, engine, shown));
        }
    }
    return model;
}

const QString& ChoiceInstruction::OptionKey(const ChoiceOptionInstruction& option) const {
    // Kept only where keys are asked for: the check, which takes the answers' numbers, does not.
    _optionKeys.resize(_options.size());
    // The slot goes by the option's id, so `option` must belong to this choice. Option keys carry
    // no number, hence the 0 and false.
    return KeyOf(_optionKeys[std::size_t(option.Id)], Type, 0, option.Text, false);
}

Ref<ChoiceOptionModel> ChoiceInstruction::BuildOptionModel(const ChoiceOptionInstruction& option,
                                                           const IEvalContext& engine, bool shown) const {
    // This path leaves the model's own defaults in place of the getters' results, so the two have
    // to agree.
    if (option.Parameters.IsEmpty()) {
        // What each getter gives for a parameter that is absent: most answers have none.
        if (!shown) {
            return New<ChoiceOptionModel>(ChoiceOptionModel{.Id = option.Id, .Type = Type});
        }
        return New<ChoiceOptionModel>(
            ChoiceOptionModel{.Id = option.Id, .Text = option.Text, .Type = Type, .Key = OptionKey(option)});
    }
    // An answer's parameters are evaluated whether its texts are shown or not: the check counts what they read.
    const QString& key = OptionKey(option);
    return New<ChoiceOptionModel>(ChoiceOptionModel{
        .Id = option.Id,
        .Text = option.Text,
        .Appearance = option.GetAppearance(engine),
        .Clothes = option.GetClothes(engine),
        .Price = option.GetPrice(engine),
        .Product = option.GetProduct(engine),
        .Title = option.GetTitle(engine),
        .Description = option.GetDescription(engine),
        .Actor = option.GetActor(engine),
        .Pan = option.GetPan(engine),
        .IsAd = option.IsAd(engine),
        .Type = Type,
        .Key = key,
        .RelationActive = option.CanShowRelation(engine),
        .RelationActor = option.GetRelationActor(engine),
        .RelationType = option.GetRelationType(engine),
        .PropActive = option.CanShowProp(engine),
        .PropType = option.GetPropType(engine),
        .PropCount = option.GetPropCount(engine),
    });
}

std::vector<XliffNode> ChoiceInstruction::GetXliff(const StoryEngine&, XliffContext&) const {
    if (IsBlankText(Text)) {
        return {};
    }
    return {{.Id = "choice_title_" + QString::number(Line), .Line = Line, .Source = Text, .Note = "choice text"}};
}

} // namespace Taleon
