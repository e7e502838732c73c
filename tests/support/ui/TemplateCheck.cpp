#include "support/ui/TemplateCheck.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Asset.h"
#include "ui/binding/TemplateBinding.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/UIDialog.h"

namespace Taleon {

namespace {

void BindWithoutInit(const Ref<SceneObject>& object, ControllerType type) {
    const Ref<Component> controller = type.CreateInstance();
    object->Attach(controller);
    type.Binding().BindMembers(type, *controller, BindWithoutInit);
}

Ref<ObjectTemplate> RequireTemplate(const QString& name, const TemplateFinder& find) {
    const Ref<ObjectTemplate> found = find ? find(name) : ObjectTemplate::FindEmbedded(name);
    if (!found) {
        throw FileNotFoundException("No template " + name);
    }
    return found;
}

/// The dialog manager sets these triggers and then waits for these states, with the input locked.
QStringList CheckDialogStates(const SceneObject& root, const ControllerDeclaration& declaration) {
    QStringList faults;
    const Ref<Animator> animator = root.GetComponent<Animator>();
    for (const auto& [trigger, state] : {std::pair(UIDialog::OPEN_ANIMATION, declaration.OpenState),
                                         std::pair(UIDialog::CLOSE_ANIMATION, declaration.CloseState)}) {
        if (animator && animator->HasParameter(trigger) && !animator->HasState(state)) {
            faults += QString("The trigger '%1' has no state '%2' to end in").arg(trigger, state);
        }
    }
    return faults;
}

} // namespace

QStringList CheckTemplate(ControllerType type, const TemplateFinder& find) {
    const ControllerDeclaration& declaration = type.Binding().Declaration;
    const Ref<SceneObject> asleep = SceneObject::Create("TemplateCheck");
    asleep->SetActive(false);
    QStringList faults;
    try {
        const Ref<SceneObject> root = RequireTemplate(declaration.TemplateName, find)->Instantiate(asleep);
        BindWithoutInit(root, type);
        // Only a class that names a fog is known to be a dialog; a panel's triggers may lead anywhere.
        if (!declaration.FogTemplate.isEmpty() || declaration.FogController) {
            RequireTemplate(DialogController::FogTemplateOf(type), find)->Instantiate(asleep);
            faults += CheckDialogStates(*root, declaration);
        }
    } catch (const std::exception&) {
        faults += DescribeException(std::current_exception());
    }
    asleep->DestroyImmediate();
    return faults;
}

QStringList FindTextKeys(const QString& source) {
    static const QRegularExpression COMMENT("^\\s*//.*$", QRegularExpression::MultilineOption);
    // A literal that is added to, or filled in, is only the beginning of a key.
    static const QRegularExpression KEY("\"#([A-Za-z]\\w*)\"(?!\\s*\\+|\\)\\s*(\\+|\\.arg))");
    // Colours of six or eight hex digits, three for short ones, and twelve for a screenplay's sixteen bits a channel.
    static const QRegularExpression COLOUR("^([[:xdigit:]]{6}|[[:xdigit:]]{8}|[[:xdigit:]]{12}|[0-9A-F]{3})$");
    QStringList keys;
    for (const QRegularExpressionMatch& match : KEY.globalMatch(QString(source).remove(COMMENT))) {
        if (!COLOUR.match(match.captured(1)).hasMatch()) {
            keys += match.captured(1);
        }
    }
    return keys;
}

} // namespace Taleon
