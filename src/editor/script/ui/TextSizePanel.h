#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

/// A hidden label laid out as a story bubble lays out its text, which counts the lines that a text needs there.
class TextSizePanel : public Component {
public:
    static constexpr int TEXT_LINE_HEIGHT = 67;
    static constexpr int OVER_TEXT_LINES = 9;

    static void Describe(Describer<TextSizePanel>& d);

    int TextCountLines(const QString& text);
    /// With 9 lines a text fits while its height stays below 670.
    bool IsTextFitSize(const QString& text, int countLines);

protected:
    void Start() override;

    Ref<Label> _text;
};

/// The ruler of an actor's phrase; a thought is measured in italic.
class CheckPhrases final : public TextSizePanel {
public:
    static void Describe(Describer<CheckPhrases>& d);

    int TextCountLines(bool isThinking, const QString& text);
    bool IsTextFitSize(bool isThinking, const QString& text, int countLines);
};

/// The ruler of a system window's text.
class CheckSystemText final : public TextSizePanel {
public:
    static void Describe(Describer<CheckSystemText>& d);
};

} // namespace Taleon::Editor
