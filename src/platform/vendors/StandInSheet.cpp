/*
 * Builds a sheet from embedded templates, adds a button for each choice and suspends until one is
 * tapped. The tap completes a task with the button's name; the sheet is then destroyed and the
 * name returned.
 */
#include "platform/vendors/StandInSheet.h"

#include "platform/scene/Asset.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

Task<QString> StandInSheet::Ask(Question question) {
    const Ref<SceneObject> sheet = ObjectTemplate::FindEmbedded("pfStandInSheet")->Instantiate();
    sheet->View().Write("title", question.Title);
    sheet->View().Write("heading", question.Heading);
    sheet->View().Write("text", question.Text);

    const TaskSource<QString> answer;
    for (const Choice& choice : question.Buttons) {
        const auto button =
            ObjectTemplate::FindEmbedded("pfStandInSheetButton")->Instantiate(sheet->FindDescendant("Buttons"));
        button->SetName(choice.Name);
        button->View().Write("caption", choice.Caption);
        // Compares addresses, which works because `choice` refers to the element itself; a copy
        // would never be the first.
        button->View().Write("main", &choice == &question.Buttons.front());
        // Try, because a second tap may come before the sheet is gone; the first answer stands.
        button->GetComponent<Button>()->OnClick.Subscribe(sheet,
                                                          [answer, name = choice.Name] { answer.TrySetResult(name); });
    }
    const QString tapped = co_await answer.GetTask();
    sheet->Destroy();
    co_return tapped;
}

} // namespace Taleon
