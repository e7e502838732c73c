/*
 * Measures text by putting it into a hidden label and dividing the label's preferred height by a
 * fixed line height.
 */
#include "editor/script/ui/TextSizePanel.h"

#include "platform/scene/SceneObject.h"

namespace Taleon::Editor {

void TextSizePanel::Describe(Describer<TextSizePanel>& d) {
    d.Bind("Text", &TextSizePanel::_text);
}

void TextSizePanel::Start() {
    Owner()->SetActive(false);
}

int TextSizePanel::TextCountLines(const QString& text) {
    _text->SetText(text);
    // The fraction and any partial line are dropped: a height of 190.5 becomes 190, and 190 / 67
    // gives 2 lines.
    return int(_text->PreferredHeight()) / TEXT_LINE_HEIGHT;
}

bool TextSizePanel::IsTextFitSize(const QString& text, int countLines) {
    return countLines >= TextCountLines(text);
}

void CheckPhrases::Describe(Describer<CheckPhrases>& d) {
    d.Template("UI/ChapterEditor/TextAndPhrases/pfCheckPhrases@main");
    d.Base<TextSizePanel>();
}

int CheckPhrases::TextCountLines(bool isThinking, const QString& text) {
    // The style is set on every call, before measuring, so an earlier thought does not leave its
    // italic on the next phrase.
    _text->SetItalic(isThinking);
    return TextSizePanel::TextCountLines(text);
}

bool CheckPhrases::IsTextFitSize(bool isThinking, const QString& text, int countLines) {
    return countLines >= TextCountLines(isThinking, text);
}

void CheckSystemText::Describe(Describer<CheckSystemText>& d) {
    d.Template("UI/ChapterEditor/TextAndPhrases/pfCheckSystemText@main");
    d.Base<TextSizePanel>();
}

} // namespace Taleon::Editor
